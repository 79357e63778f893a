-- A long history of management movements: one for each N of #NUMERO, of a sale's payment, with its one fact on the
-- sales channels, numbered after those there are.

declare @oid int, @numero int;
select @oid = ULTIMO from REDIZUVA.dbo.CONTROLAOID;
select @numero = isnull(max(NUMERO), 0) from REDIZUVA.dbo.MOVIMENTOGERENCIAL;

-- A movement takes three OIDs: OID itself, +1 its fact and +2 the fact's path.
create table #MOVIMENTO (N int primary key, OID int, NUMERO int, DIA datetime, VALOR numeric(15,2), CONTA int);
insert into #MOVIMENTO (N, OID, NUMERO, DIA, VALOR, CONTA)
select N, @oid + 1 + N * 3, @numero + 1 + N, dateadd(day, N % 1000, '20220301'), 10 + N % 990, 57301 + N % 2
from #NUMERO;

insert into REDIZUVA.dbo.ITEM (OID, CID, NOME, CRIADOPOR, CRIADOEM)
select OID, 182, cast(NUMERO as varchar(10)), 50021, DIA from #MOVIMENTO;
insert into REDIZUVA.dbo.MOVIMENTOGERENCIAL (OID, RORIGEM, RFONTEDOVALOR, RFILIAL, RMOEDA, DOCUMENTO, DATA, VALOR,
                                             PERCENTUAL, SINAL, CONFIRMACAO, NUMERO)
select OID, 7, 2888, 50011, 50701, cast(N as varchar(10)), DIA, VALOR, 100, -1, 1, NUMERO from #MOVIMENTO;
insert into REDIZUVA.dbo.FATOGERENCIAL (OID, RPLANODECONTAS, RMOVIMENTOGERENCIAL, VALOR)
select OID + 1, 57300, OID, VALOR from #MOVIMENTO;
insert into REDIZUVA.dbo.FILTRODERATEIO (OID, RFILTROPAI, RCONTACONTABIL, RPLANODECONTAS, RFATOGERENCIAL, PERCENTUAL,
                                         CHAVE)
select OID + 2, 7, CONTA, 57300, OID + 1, 100, 1 from #MOVIMENTO;

update REDIZUVA.dbo.CONTROLAOID set ULTIMO = @oid + 1 + (select count(*) from #NUMERO) * 3;

drop table #MOVIMENTO;
