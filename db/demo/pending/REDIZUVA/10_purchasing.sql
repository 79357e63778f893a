-- Purchase order 502 as purchasing keeps it, "OC-502", bought for stock: what it buys of each input, in which unit,
-- and the cost components of each: the freight of the cement and of the mortar, and the IPI of the grout.
insert into ITEM (OID, NOME) values (58001, 'OC-502');
insert into ORDEMDECOMPRA (OID, RSOLICITANTE, DATADEENTREGA, ESTOQUE) values (58001, 7, '2025-03-17', 1);
insert into INSUMO (OID, CODIGOEXTERNO) values (58101, '00022'), (58102, '00011'), (58103, '00012');
insert into DETALHESOLICITACAO (OID, RINSUMO, RUNIDADE) values
    (58201, 58101, 42104), (58202, 58102, 42104), (58203, 58103, 42101);
insert into DETALHEORDEM (OID, RORDEMDECOMPRA, RDETALHESOLICITACAO, QUANTIDADE) values
    (58301, 58001, 58201, 20), (58302, 58001, 58202, 10), (58303, 58001, 58203, 24);
insert into COMPOSICAO (OID, RDETALHEORDEM, RTIPOPESQUISA, RCALCULO, VALOR) values
    (58401, 58301, 42003, 23050, 1.50),
    (58402, 58302, 42003, 23050, 0.80),
    (58403, 58303, 42002, 23045, 5);
