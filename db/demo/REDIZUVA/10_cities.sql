-- The cities in which the demo store trades.

create table #CIDADE (OID int, NOME varchar(40), UF char(2), DDD varchar(4));
insert into #CIDADE (OID, NOME, UF, DDD) values
    (50801, 'Belo Horizonte', 'MG', '31'),
    (50802, 'Contagem',       'MG', '31'),
    (50803, 'Betim',          'MG', '31'),
    (50804, 'Campinas',       'SP', '19'),
    (50805, 'São Paulo',      'SP', '11'),
    (50806, 'Manaus',         'AM', '92'),
    (50807, 'Rio de Janeiro', 'RJ', '21'),
    (50808, 'Salvador',       'BA', '71'),
    (50809, 'Joinville',      'SC', '47');

insert into ITEM (OID, CID, NOME) select OID, 19, NOME from #CIDADE;
insert into CIDADE (OID, RPROVINCIA, DDD)
select c.OID, p.OID, c.DDD from #CIDADE c join PROVINCIA p on p.SIGLA = c.UF;
drop table #CIDADE;

-- Manaus lies in the free-trade zone.
insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values (61001, 50806, 19566, 'S');
