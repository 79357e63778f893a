-- The store's chart of accounts, its fixed-asset accounts, and the promotions.

insert into ITEM (OID, NOME) values (51000, 'Plano de contas da loja');
insert into PLANODECONTAS (OID) values (51000);

create table #CONTA (OID int, MASCARA varchar(20), NOME varchar(40), ANALITICA smallint);
insert into #CONTA (OID, MASCARA, NOME, ANALITICA) values
    (51001, '1',          'Ativo',                          0),
    (51002, '1.1',        'Ativo circulante',               0),
    (51003, '1.1.01',     'Caixa',                          1),
    (51004, '1.2',        'Ativo permanente',               0),
    (51005, '1.2.01',     'Imobilizado',                    0),
    (51006, '1.2.01.001', 'Máquinas e equipamentos',        1),
    (51007, '1.2.01.002', 'Veículos',                       1),
    (51008, '1.2.01.003', 'Depreciação de veículos',        1),
    (51009, '1.2.01.004', 'Correção de máquinas',           1),
    (51010, '2',          'Passivo',                        0),
    (51011, '2.1',        'Fornecedores',                   1);

insert into ITEM (OID, NOME) select OID, NOME from #CONTA;
insert into CONTACONTABIL (OID, RPLANODECONTAS, HIERARQUIANUMERO, HIERARQUIAMASCARA, NIVEL, ANALITICA)
select OID, 51000, replace(MASCARA, '.', ''), MASCARA, len(MASCARA) - len(replace(MASCARA, '.', '')) + 1, ANALITICA
from #CONTA;
drop table #CONTA;

insert into CONTAATIVOFIXO (OID, RCONTACONTABIL, TIPO) values
    (51012, 51006, 1),
    (51013, 51007, 1),
    (51014, 51008, 2),
    (51015, 51009, 3);

insert into ITEM (OID, NOME) values (51016, 'Queima de verão'), (51017, 'Semana do pedreiro');
insert into PROMOCAO (OID, RTIPOPROMOCAO) values (51016, 21044), (51017, 21044);
