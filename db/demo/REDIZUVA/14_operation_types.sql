-- Operation types, their attributes and the standard histories.

create table #TPO (OID int, RESCOPO int, NUMERO varchar(3), MASCARA varchar(4), NOME varchar(30));
insert into #TPO (OID, RESCOPO, NUMERO, MASCARA, NOME) values
    (50451, 7,     '1',   '1',    'Compras'),
    (50405, 50451, '101', '1.01', 'Compra para revenda'),
    (50452, 7,     '2',   '2',    'Vendas'),
    (50401, 50452, '201', '2.01', 'Venda à vista'),
    (50402, 50452, '202', '2.02', 'Venda a prazo'),
    (50453, 7,     '3',   '3',    'Devoluções de compra'),
    (50409, 50453, '301', '3.01', 'Devolução de compra'),
    (50454, 7,     '4',   '4',    'Despesas'),
    (50415, 50454, '401', '4.01', 'Comissão de revenda'),
    (50455, 7,     '5',   '5',    'Transferências recebidas'),
    (50406, 50455, '501', '5.01', 'Entrada por transferência'),
    (50456, 7,     '6',   '6',    'Devoluções de venda'),
    (50408, 50456, '601', '6.01', 'Devolução de venda'),
    (50457, 7,     '7',   '7',    'Outras entradas'),
    (50407, 50457, '701', '7.01', 'Entrada diversa'),
    (50410, 50457, '702', '7.02', 'Entrada de conjunto montado'),
    (50411, 50457, '703', '7.03', 'Entrada por estorno montagem'),
    (50416, 50457, '715', '7.15', 'Entrada para conserto'),
    (50458, 7,     '8',   '8',    'Outras saídas'),
    (50404, 50458, '801', '8.01', 'Saída diversa'),
    (50412, 50458, '802', '8.02', 'Saída para montagem'),
    (50413, 50458, '803', '8.03', 'Saída por estorno de montagem'),
    (50414, 50458, '804', '8.04', 'Remessa de brinde'),
    (50459, 7,     '9',   '9',    'Transferências enviadas'),
    (50403, 50459, '901', '9.01', 'Saída por transferência');

insert into ITEM (OID, CODIGO, NOME, RESCOPO) select OID, NUMERO, NOME, RESCOPO from #TPO;
insert into TPO (OID, HIERARQUIANUMERO, HIERARQUIAMASCARA, NIVEL, ACEITALANCAMENTO)
select OID, NUMERO, MASCARA, case when RESCOPO = 7 then 1 else 2 end, case when RESCOPO = 7 then 0 else 1 end from #TPO;
drop table #TPO;

-- The headings whose types move goods, with their CFOP, their CFOP under tax substitution and their nature.
create table #GRUPO (RTPO int, CFOP char(4), CFOPSUBST char(4), NATUREZA char(5));
insert into #GRUPO (RTPO, CFOP, CFOPSUBST, NATUREZA) values
    (50451, '1102', '1403', '40122'),
    (50452, '5102', '5405', '40121'),
    (50453, '5202', '5411', '40124'),
    (50455, '1152', '1409', '40123'),
    (50456, '1202', '1411', '40124'),
    (50457, '1949', '1949', '40125'),
    (50458, '5949', '5949', '40126'),
    (50459, '5152', '5409', '40123');

-- What all of those have in common.
create table #COMUM (ATRIBUTO int, VALOR varchar(30));
insert into #COMUM (ATRIBUTO, VALOR) values
    (16099, 'S'),     -- moves stock
    (15884, 'S'),     -- the fiscal stock
    (15885, 'S'),     -- the real stock
    (15887, 'S'),     -- the month's accumulators
    (16101, 'S'),     -- goes into the fiscal books
    (17747, '17734'), -- a shortage of stock warns
    (17748, '17734'); -- so does a shortage against reservations

create table #ATRIBUTO (N int identity(1,1), RTPO int, ATRIBUTO int, VALOR varchar(30));
insert into #ATRIBUTO (RTPO, ATRIBUTO, VALOR) select RTPO, 15890, CFOP from #GRUPO;
insert into #ATRIBUTO (RTPO, ATRIBUTO, VALOR) select RTPO, 16593, CFOPSUBST from #GRUPO;
insert into #ATRIBUTO (RTPO, ATRIBUTO, VALOR) select RTPO, 19275, NATUREZA from #GRUPO;
insert into #ATRIBUTO (RTPO, ATRIBUTO, VALOR) select g.RTPO, c.ATRIBUTO, c.VALOR from #GRUPO g, #COMUM c;
insert into #ATRIBUTO (RTPO, ATRIBUTO, VALOR) values
    (50451, 15889, 'S'),     -- purchases update the average cost,
    (50451, 16130, 'S'),     -- give payables
    (50451, 11480, '50472'), -- under this history
    (50451, 14282, '40106'), -- and this cash-flow heading,
    (50451, 16585, '50409'), -- and are returned by this type
    (50452, 16100, 'S'),     -- sales are invoiced,
    (50452, 16131, 'S'),     -- give receivables
    (50452, 11480, '50471'), -- under this history,
    (50452, 16585, '50408'), -- and are returned by this type
    (50402, 14282, '40105'), -- only term sales enter the cash-flow forecast
    (50453, 16100, 'S'),     -- the other exits are invoiced too
    (50458, 16100, 'S'),
    (50459, 16100, 'S'),
    (50454, 16130, 'S'),     -- expenses give payables
    (50403, 19394, '50406'), -- the entry type that answers a transfer
    (50414, 15890, '5910'),  -- gifts have a CFOP and a nature of their own
    (50414, 16593, '5910'),
    (50414, 19275, '40127'),
    (50416, 16099, 'N');     -- goods of others that come for repair are not the store's stock

insert into TPOINTERFERENCIA (OID, RTPO, RTPOINTEGRACAO, VALOR) select 65000 + N, RTPO, ATRIBUTO, VALOR from #ATRIBUTO;
drop table #GRUPO;
drop table #COMUM;
drop table #ATRIBUTO;

insert into ITEM (OID, CODIGO, NOME) values
    (50471, '001', '001 Recebimento de venda'),
    (50472, '002', '002 Pagamento de compra');
insert into HISTORICO (OID, TEXTO) values
    (50471, 'Recebimento da nota { Documento } de { Destinatario }'),
    (50472, 'Pagamento da nota { Documento } a { Fornecedor }');
