-- The standard components of a price survey (RCALCULO 23045 a percentage, 23050 an amount) and the units.

create table #COMPONENTE (OID int, NOME varchar(30), RCALCULO int, VALOR numeric(17,4));
insert into #COMPONENTE (OID, NOME, RCALCULO, VALOR) values
    (23718, 'Desconto geral', 23050, 0),
    (42001, 'ICMS',           23045, 18),
    (42002, 'IPI',            23045, 5),
    (42003, 'Frete',          23050, 0);

insert into ITEM (OID, NOME) select OID, NOME from #COMPONENTE;
insert into TIPOPESQUISA (OID, RCALCULO, VALOR) select OID, RCALCULO, VALOR from #COMPONENTE;
drop table #COMPONENTE;

create table #UNIDADE (OID int, SIMBOLO varchar(20), NOME varchar(30));
insert into #UNIDADE (OID, SIMBOLO, NOME) values
    (42101, 'UN', 'Unidade'),
    (42102, 'PC', 'Peça'),
    (42103, 'CX', 'Caixa'),
    (42104, 'SC', 'Saco'),
    (42105, 'KG', 'Quilograma'),
    (42106, 'M',  'Metro'),
    (42107, 'M2', 'Metro quadrado'),
    (42108, 'M3', 'Metro cúbico'),
    (42109, 'LT', 'Lata'),
    (42110, 'RL', 'Rolo');

insert into ITEM (OID, NOME) select OID, NOME from #UNIDADE;
insert into UNIDADE (OID, SIMBOLO) select OID, SIMBOLO from #UNIDADE;
drop table #UNIDADE;
