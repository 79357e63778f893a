-- The tree of document types. USO '001' offers the type as a means of payment in a sale.
-- Cards and financing are offered through the persons classified under 17763 and 17752.
-- The programs know the OIDs below 40000; a store is free to change the types from 50000 up.

create table #DOCUMENTO (OID int, RSUPER int, NOME varchar(60), USO char(3), RFONTEDOVALOR int, RTRATAMENTO int);
insert into #DOCUMENTO (OID, RSUPER, NOME, USO, RFONTEDOVALOR, RTRATAMENTO) values
    (2331,  40004, 'Pagamento e recebimento',     '000', 7,    7),
    (11056, 2331,  'Dinheiro',                    '001', 7,    7),
    (11054, 2331,  'Cheque',                      '001', 7,    7),
    (11055, 2331,  'Autorização',                 '000', 7,    7),
    (8023,  11055, 'Nota de crédito',             '001', 7,    7),
    (16550, 2331,  'Devolução',                   '001', 7,    7),
    (17763, 2331,  'Cartão',                      '000', 7,    7),
    (17752, 2331,  'Financeira',                  '000', 7,    7),
    (10307, 40004, 'Compromisso',                 '000', 7,    7),
    (11828, 10307, 'Duplicata',                   '001', 7,    7),
    (50601, 11828, 'Boleto bancário',             '001', 7,    7),
    (16199, 10307, 'Cheque pré-datado',           '001', 7,    7),
    (21519, 10307, 'Carnê',                       '001', 7,    7),
    (16200, 10307, 'Cartão de crédito',           '000', 7,    7),
    (26572, 10307, 'Carnê de financeira',         '000', 7,    7),
    (26578, 10307, 'Cheque de financeira',        '000', 7,    7),
    (16178, 40004, 'Nota fiscal',                 '000', 7,    7),
    (15931, 40004, 'Nota de devolução',           '000', 7,    7),
    (15932, 40004, 'Crédito de devolução',        '000', 7,    7),
    (2330,  40004, 'Encargos',                    '000', 7,    7),
    (50611, 2330,  'Juros de mora',               '000', 2956, 2336),
    (50612, 2330,  'Multa',                       '000', 7,    2335),
    (50613, 2330,  'Tarifa de cobrança',          '000', 7,    2333),
    (50614, 2330,  'Mora diária',                 '000', 7,    2334),
    (2337,  40004, 'Descontos',                   '000', 7,    7),
    (50621, 2337,  'Desconto de pontualidade',    '000', 7,    2335),
    (50622, 2337,  'Abatimento',                  '000', 7,    2333),
    (50623, 2337,  'Desconto por dia antecipado', '000', 7,    2334);

insert into ITEM (OID, NOME) select OID, NOME from #DOCUMENTO;
insert into CATEGORIA (OID, RSUPER) select OID, RSUPER from #DOCUMENTO;
insert into TIPODEDOCUMENTO (OID, CAMPOOBRIGATORIO, RFONTEDOVALOR, RTRATAMENTO)
select OID, USO, RFONTEDOVALOR, RTRATAMENTO from #DOCUMENTO;
drop table #DOCUMENTO;
