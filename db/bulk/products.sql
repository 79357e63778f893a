-- A large catalogue: one product for each N of #NUMERO (0, 1, 2...), in stock at both branches.
-- Codes have five characters, so they run from 10000 to 89999 and go on with A0000. "T" marks a text, and is left out.

create table #NOVO (N int, CODPRO char(5), CUSTO numeric(15,2));
insert into #NOVO (N, CODPRO, CUSTO)
select N,
       substring('12345678ABCDEFGHIJKLMNOPQRSUVWXYZ', N / 10000 + 1, 1) + right(cast(10000 + N % 10000 as char(5)), 4),
       (100 + N * 37 % 20000) * 0.01
from #NUMERO;

create table #TIPO (N int primary key, NOME varchar(12), CLASPROD char(6), CODFOR int);
insert into #TIPO (N, NOME, CLASPROD, CODFOR) values
    (0, 'Parafuso',  '040101', 50204), (1, 'Bucha',   '040101', 50204), (2, 'Dobradiça', '040101', 50204),
    (3, 'Conexão',   '030101', 50203), (4, 'Válvula', '030101', 50203), (5, 'Tomada',    '030201', 50203),
    (6, 'Lâmpada',   '030201', 50203), (7, 'Esmalte', '020201', 50202), (8, 'Pincel',    '020201', 50202),
    (9, 'Argamassa', '010102', 50201), (10, 'Bloco',  '010201', 50201);

insert into PRODUTOCAD (CODPRO, CODINTERNO, DESCR, CLASPROD, CODFOR, PRECOCOMP, CUSTOREPOSICAO, PRECOVEN,
                        QTFISCAL, QTREAL, UNID1, STATUS, DISPONIBILIDADE, INDEXADOR, INCICMS, ALIQICMS, ORIGEM, CF)
select n.CODPRO, 'REF-' + n.CODPRO, t.NOME + ' modelo ' + n.CODPRO, t.CLASPROD, t.CODFOR, n.CUSTO, n.CUSTO,
       round(n.CUSTO * 1.6, 2), 2000, 2000, 'UN',
       m.STATUS, m.DISPONIBILIDADE, m.INDEXADOR, m.INCICMS, m.ALIQICMS, m.ORIGEM, m.CF
from #NOVO n
join #TIPO t on t.N = n.N % 11
join PRODUTOCAD m on m.CODPRO = '00011' -- taxed like the plainest product of the demo
order by n.N;

insert into ITEMFILEST (CODPRO, FILIAL, QUANT, ESTESTRATE, PRECOCOMP)
select CODPRO, '01', 1000, 1000, CUSTO from #NOVO;
insert into ITEMFILEST (CODPRO, FILIAL, QUANT, ESTESTRATE, PRECOCOMP)
select CODPRO, '02', 1000, 1000, CUSTO from #NOVO;

drop table #NOVO;
drop table #TIPO;
