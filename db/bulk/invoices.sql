-- A long history at the head office: one complete sale for each N of #NUMERO (0, 1, 2...), with an invoice of two
-- items at 18% ICMS. Even sales were paid in cash; odd ones by a duplicata that was settled after 30 days.
-- They lie in the 1000 days from March 2022, and the stock on hand is what they left.

declare @vendas int, @artigos int, @numord int, @numnota int, @oid int, @ato int, @contador int;
select @vendas = count(*) from #NUMERO;
select @numord = NUMORD from VAVED.dbo.PARAMETCAD;
select @oid = ULTIMO from REDIZUVA.dbo.CONTROLAOID;
select @ato = isnull(max(cast(NOME as int)), 0) from REDIZUVA.dbo.ATOFINANCEIRO_R where OID > 7;
select @contador = a.OID, @numnota = cast(a.SVALOR as int)
from REDIZUVA.dbo.ADITIVO a
join REDIZUVA.dbo.DADOADICIONAL d on d.OID = a.RDEFINICAO
join REDIZUVA.dbo.CATEGORIA c on c.OID = d.RTIPO
where c.NOMEINTERNO = 'NUMATUALNF' and a.RITEM = 50011;

create table #ARTIGO (N int identity(1,1) primary key, CODPRO char(5), DV char(1), UNID1 char(3), PRECO numeric(15,2));
insert into #ARTIGO (CODPRO, DV, UNID1, PRECO)
select CODPRO, DV, UNID1, PRECOVEN from PRODUTOCAD where CODPRO in ('00011', '00012') or CODINTERNO like 'REF-%'
order by CODPRO; -- numbered in code order: a server reads rows in no order of its own
select @artigos = count(*) from #ARTIGO;

create table #ITEM (N int, ITEM char(5), CODPRO char(5), DV char(1), UNID1 char(3), QUANT int, PRECO numeric(15,2));
insert into #ITEM (N, ITEM, CODPRO, DV, UNID1, QUANT, PRECO)
select n.N, '00001', a.CODPRO, a.DV, a.UNID1, 1 + n.N % 5, a.PRECO
from #NUMERO n join #ARTIGO a on a.N = 1 + n.N * 7 % @artigos;
insert into #ITEM (N, ITEM, CODPRO, DV, UNID1, QUANT, PRECO)
select n.N, '00002', a.CODPRO, a.DV, a.UNID1, 1 + n.N % 3, a.PRECO
from #NUMERO n join #ARTIGO a on a.N = 1 + (n.N * 7 + 1) % @artigos;

-- A sale takes eight OIDs: OID is its origin document, +1 and +2 its registered numbers, +3 its title, +4 the act
-- that settled the title, +5 to +7 the act's action, payment and fact.
create table #VENDA (
    N int primary key, NUMORD int, NUMNOTA char(13), OID int, DIA datetime, TOTAL numeric(15,2),
    CLIENTE int, APRAZO int, TPO char(3), RTPO int, CONDPAG int
);
insert into #VENDA (N, NUMORD, NUMNOTA, OID, DIA, TOTAL, CLIENTE, APRAZO, TPO, RTPO, CONDPAG)
select N, @numord + 1 + N, right(cast(1000001 + @numnota + N as char(7)), 6), @oid + 1 + N * 8,
       dateadd(day, N * 1000 / @vendas, '20220301'), sum(QUANT * PRECO), 50101 + N / 2 % 2, N % 2,
       case N % 2 when 0 then '201' else '202' end, 50401 + N % 2, 50501 + N % 2 * 2
from #ITEM
group by N;

-- The company's side.
insert into VENDASSCAD (NUMORD, FILIAL, LOCALPORTA, DTVEN, USUVEN, TOTVEN, OIDDOCDEORIGEM, SITUACAO)
select NUMORD, '01', 50031, DIA, 'CAIXA', TOTAL, OID, '5' from #VENDA;

insert into NFSAIDACAD (NUMORD, NORDVEN, FILIAL, NUMNOTA, SERIE, DTEMIS, TPO, CFO, ESPDOC, TIPONF, CODCLIE, ESTADO,
                        CODVEND, CONDPAG, LOCALPORTA, OIDDOCDEORIGEM, FLAGEMIT, ATUALIZ, EST, FAT, LIF,
                        VALCONTAB, ALQICM, BASEICM, VALICM, VALSEMIPI)
select NUMORD, NUMORD, '01', NUMNOTA, '1', DIA, TPO, '5102', 'NF', '23', CLIENTE, 'MG',
       '00001', CONDPAG, 50031, OID, 1, 1, '3', 1, 1,
       TOTAL, 18, TOTAL, round(TOTAL * 0.18, 2), TOTAL
from #VENDA;

insert into ITNFSAICAD (NUMORD, ITEM, FILIAL, NUMNOTA, SERIE, DTEMIS, CODPRO, DV, UNIDADE, QUANT, PRECO, PRECOTAB,
                        CFO, CT, ALIQICMS, BASEICMS, ATUAITEM)
select v.NUMORD, i.ITEM, '01', v.NUMNOTA, '1', v.DIA, i.CODPRO, i.DV, i.UNID1, i.QUANT, i.PRECO, i.PRECO,
       '5102', '000', 18, 100, 1
from #ITEM i join #VENDA v on v.N = i.N
order by i.N, i.ITEM;

insert into CFOSAIDCAD (NUMORD, CFO, NUMNOTA, SERIE, CODCLIE, ALQICM, BASEICM, VALICM, VALSEMIPI)
select NUMORD, '5102', NUMNOTA, '1', CLIENTE, 18, TOTAL, round(TOTAL * 0.18, 2), TOTAL from #VENDA;

insert into COMPLNFFAT (NUMORD, RAZSOC, ESTADO, TIPOFRETE)
select v.NUMORD, c.NOME, 'MG', '1' from #VENDA v join REDIZUVA.dbo.ITEM c on c.OID = v.CLIENTE;

insert into LANCHECCXA (NUMORD, FILIAL, CODIGO, TPO, LOCALPORTA, CONTA, DOCUMEN, DATALANC, DATADISP, TIPOLANC, MOEDA,
                        VALLANC, CUS, ATUALIZ)
select NUMORD, '01', CLIENTE, TPO, 50031, 7, 11056, DIA, DIA, 'C', '01', TOTAL, '0', 1 from #VENDA where APRAZO = 0;

-- The back office's side: origin documents, then titles.
insert into REDIZUVA.dbo.ITEM (OID, CID, CODIGO, CRIADOPOR, CRIADOEM)
select OID, 142, rtrim(NUMNOTA), 50021, DIA from #VENDA;
insert into REDIZUVA.dbo.DOCDEORIGEM (OID, RTPO, REMITENTE, RFORNECEDOR, RDESTINATARIO, RCLIENTE, RFORMADEPAGAR,
                                      RMOEDA1, VALORNAMOEDA1, SERIE, EMISSAO, CHEGADA)
select OID, RTPO, 50011, 50011, CLIENTE, CLIENTE, CONDPAG, 50701, TOTAL, '1', DIA, DIA from #VENDA;

insert into REDIZUVA.dbo.ITEM (OID, CID, CODIGO, CRIADOPOR, CRIADOEM)
select OID + 3, 153, rtrim(NUMNOTA), 50021, DIA from #VENDA where APRAZO = 1;
insert into REDIZUVA.dbo.DOCDEORIGEM (OID, RTIPO, RSITUACAO, RTPO, REMITENTE, RFORNECEDOR, RDESTINATARIO, RCLIENTE,
                                      RFORMADEPAGAR, RMOEDA1, VALORNAMOEDA1, SERIE, EMISSAO, CHEGADA)
select OID + 3, 11828, 2346, RTPO, 50011, 50011, CLIENTE, CLIENTE, CONDPAG, 50701, TOTAL, '1', DIA, DIA
from #VENDA where APRAZO = 1;
insert into REDIZUVA.dbo.CONTAARECEBER (OID, RDOCDEORIGEM, RTIPODEVENCIMENTO, RPORTADOR, RTIPODECOBRANCA,
                                        RCONTADECOBRANCA, VENCIMENTO, PAGAMENTO, CREDITOACUMULADO, SITUACAOPREVISAO)
select OID + 3, OID, 2311, 50031, 2485, 50031, dateadd(day, 30, DIA), dateadd(day, 30, DIA), TOTAL, 3
from #VENDA where APRAZO = 1;

-- The settlements.
insert into REDIZUVA.dbo.ITEM (OID, CID, NOME, CRIADOPOR, CRIADOEM)
select OID + 4, 149, cast(@ato + 1 + N / 2 as varchar(10)), 50021, dateadd(day, 30, DIA) from #VENDA where APRAZO = 1;
insert into REDIZUVA.dbo.ATOFINANCEIRO (OID, RTIPO, DATA, NUMERO)
select OID + 4, 2718, dateadd(day, 30, DIA), @ato + 1 + N / 2 from #VENDA where APRAZO = 1;
insert into REDIZUVA.dbo.ACAOFINANCEIRA (OID, RATOFINANCEIRO, RCONTA)
select OID + 5, OID + 4, OID + 3 from #VENDA where APRAZO = 1;
insert into REDIZUVA.dbo.PAGAMENTO (OID, RACAOFINANCEIRA, RDOCDEORIGEM, RTIPO, RSITUACAO, RMOEDA, VALOR)
select OID + 6, OID + 5, OID + 3, 2977, 2396, 50701, TOTAL from #VENDA where APRAZO = 1;
insert into REDIZUVA.dbo.ITEM (OID, CID, CODIGO, NOME, CRIADOPOR, CRIADOEM)
select OID + 7, 148, rtrim(NUMNOTA), rtrim(NUMNOTA), 50021, dateadd(day, 30, DIA) from #VENDA where APRAZO = 1;
insert into REDIZUVA.dbo.FATOFINANCEIRO (OID, RATOFINANCEIRO, RFONTEPAGADORA, RTIPO, RTPO, RMOEDA, VALOR, DATA,
                                         DISPONIBILIDADE, EMISSAO, SITUACAO)
select OID + 7, OID + 4, 50031, 11828, RTPO, 50701, TOTAL, dateadd(day, 30, DIA), dateadd(day, 30, DIA), 1, 1
from #VENDA where APRAZO = 1;

-- The numbers are registered, and the counters stand behind them.
insert into REDIZUVA.dbo.CHAVEUNICA (OID, DESCRICAO)
select OID + 1, '##NO##' + right('         ' + cast(NUMORD as varchar(10)), 10) from #VENDA;
insert into REDIZUVA.dbo.CHAVEUNICA (OID, DESCRICAO)
select OID + 2, '##NS##01' + NUMNOTA + '1' from #VENDA;

update VAVED.dbo.PARAMETCAD set NUMORD = @numord + @vendas;
update REDIZUVA.dbo.CONTROLAOID set ULTIMO = @oid + @vendas * 8;
update REDIZUVA.dbo.ADITIVO set SVALOR = right(cast(1000000 + @numnota + @vendas as char(7)), 6) where OID = @contador;

drop table #ARTIGO;
drop table #ITEM;
drop table #VENDA;
