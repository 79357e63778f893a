-- Management allocation: the value sources, two management charts and the templates of the sale types.

insert into ITEM (OID, NOME) values
    (2888, 'Pagamento à vista'), (2954, 'Pagamento a prazo'), (2895, 'ICMS'), (2896, 'IPI'), (18477, 'PIS'),
    (19518, 'COFINS'), (2897, 'ISS');
insert into FONTEDOVALOR (OID) values (2888), (2954), (2895), (2896), (18477), (19518), (2897);

-- "Gerencial" spreads over the result centres (with check digits), the product lines (by reduced code) and the sales
-- channels; "Canais de venda" is also a chart of one level of its own.
insert into ITEM (OID, NOME) values
    (57001, 'Gerencial'), (57100, 'Centros de resultado'), (57200, 'Linhas de produto'), (57300, 'Canais de venda');
insert into PLANODECONTAS (OID, DIGITODECONTROLE, CODIGOREDUZIDO) values
    (57001, '', ''), (57100, 'S', ''), (57200, '', 'S'), (57300, '', '');
insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (57002, 57001, 1915), (57301, 57300, 2085);
insert into AGRUPAMENTO (OID, RGRUPO, RITEM) values (57003, 57001, 57100), (57004, 57001, 57200), (57005, 57001, 57300);

create table #CONTA (OID int, PLANO int, NUMERO varchar(30), MASCARA varchar(40), NIVEL int, ANALITICA int,
                     REDUZIDO varchar(20), DIGITO char(1), NOME varchar(60));
insert into #CONTA (OID, PLANO, NUMERO, MASCARA, NIVEL, ANALITICA, REDUZIDO, DIGITO, NOME) values
    (57101, 57100, '1',  '1',   1, 0, '',    '7', 'Lojas'),
    (57102, 57100, '11', '1.1', 2, 1, '',    '3', 'Loja Centro'),
    (57103, 57100, '12', '1.2', 2, 1, '',    '5', 'Loja Bairro'),
    (57104, 57100, '2',  '2',   1, 1, '',    '9', 'Administração'),
    (57201, 57200, '1',  '1',   1, 1, 'R01', '',  'Materiais básicos'),
    (57202, 57200, '2',  '2',   1, 1, 'R02', '',  'Acabamentos'),
    (57203, 57200, '3',  '3',   1, 1, 'R03', '',  'Ferragens'),
    (57301, 57300, '1',  '1',   1, 1, '',    '',  'Balcão'),
    (57302, 57300, '2',  '2',   1, 1, '',    '',  'Obras');
insert into ITEM (OID, NOME, RESCOPO) select OID, NOME, PLANO from #CONTA;
insert into CONTACONTABIL (OID, RPLANODECONTAS, HIERARQUIANUMERO, HIERARQUIAMASCARA, NIVEL, ANALITICA,
                           CODIGOREDUZIDO, DIGITOVERIFICADOR)
select OID, PLANO, NUMERO, MASCARA, NIVEL, ANALITICA, REDUZIDO, DIGITO from #CONTA;
drop table #CONTA;

-- What the company allocates of its sales. A cash sale's payment and ICMS follow complete templates; a term sale's
-- payment leaves half of it and the channels to the user, and its ICMS must be allocated by hand.
insert into TPOCONTABILIZA (OID, RTPO, RFILIAL, RFONTEDOVALOR, RHISTORICODEBITO, RHISTORICOCREDITO, RGRUPOGERENCIAL,
                            CONTAGERENCIAL) values
    (57501, 50401, 50001, 2888, 7, 7, 7, 7),
    (57502, 50401, 50001, 2895, 7, 7, 7, 7),
    (57503, 50402, 50001, 2954, 7, 7, 7, 7),
    (57504, 50402, 50001, 2895, 7, 7, 7, 7);
insert into FILTRODERATEIO (OID, RFILTROPAI, RCONTACONTABIL, RPLANODECONTAS, RFATOGERENCIAL, RTPOCONTABILIZA,
                            PERCENTUAL) values
    (57601, 7,     57102, 57001, 7, 57501, 70),
    (57602, 57601, 57201, 57001, 7, 57501, 60),
    (57603, 57602, 57301, 57001, 7, 57501, 100),
    (57604, 57601, 57202, 57001, 7, 57501, 40),
    (57605, 57604, 57302, 57001, 7, 57501, 100),
    (57606, 7,     57103, 57001, 7, 57501, 30),
    (57607, 57606, 57203, 57001, 7, 57501, 100),
    (57608, 57607, 57301, 57001, 7, 57501, 100),
    (57611, 7,     57301, 57300, 7, 57502, 100),
    (57621, 7,     57102, 57001, 7, 57503, 50),
    (57622, 57621, 57201, 57001, 7, 57503, 100);
insert into RATEIOPRESCRICAO (OID, RCATEGORIA, RTPOCONTABILIZA, RPLANODECONTAS) values (57701, 2222, 57504, 57300);
