-- The stock of both branches, the deposit, the lots and one purchase on its way.

insert into ITEMFILEST (CODPRO, FILIAL, QUANT) values
    ('00011', '01',  100), ('00011', '02',  100), ('00012', '01',  100), ('00012', '02',  100),
    ('00013', '01', 9000), ('00013', '02', 4000), ('00014', '01',  300), ('00014', '02',  120),
    ('00015', '01',   40), ('00015', '02',   20), ('00016', '01',  200), ('00016', '02',   80),
    ('00017', '01',  250), ('00017', '02',  150), ('00018', '01', 6000), ('00018', '02', 2500),
    ('00019', '01',  800), ('00019', '02',  500), ('00020', '01',  180), ('00020', '02',   90),
    ('00021', '01',   60), ('00021', '02',   30), ('00022', '01',  400), ('00022', '02',  200),
    ('00023', '01',   50), ('00023', '02',   35), ('00024', '01',   80), ('00024', '02',   40),
    ('00025', '01',  150), ('00025', '02',   60), ('00026', '01',   45), ('00026', '02',   25),
    ('00027', '01',   15), ('00027', '02',    8), ('00028', '01',  300), ('00028', '02',   60),
    ('00029', '01',  480), ('00029', '02',  240), ('00030', '01',    6), ('00030', '02',    3),
    ('00031', '01',   30), ('00031', '02',   12), ('00032', '01',   30), ('00032', '02',   12),
    ('00033', '01',   40), ('00033', '02',   20), ('00034', '01',   90), ('00034', '02',   40),
    ('00035', '01',  400), ('00035', '02',  200), ('00036', '01',    0), ('00036', '02',    0),
    ('00037', '01',    0), ('00037', '02',    0), ('00038', '01',   25), ('00038', '02',   10),
    ('00039', '01',   18), ('00039', '02',   10), ('00040', '01',    0), ('00040', '02',    4);

update ITEMFILEST set
    ESTESTRATE = QUANT,
    DV = (select p.DV from PRODUTOCAD p where p.CODPRO = ITEMFILEST.CODPRO),
    PRECOCOMP = (select p.PRECOCOMP from PRODUTOCAD p where p.CODPRO = ITEMFILEST.CODPRO);
update PRODUTOCAD set QTFISCAL = (select sum(s.QUANT) from ITEMFILEST s where s.CODPRO = PRODUTOCAD.CODPRO);
update PRODUTOCAD set QTREAL = QTFISCAL;

insert into TABLOCACAD (CLASLOC, FILIAL, DESCR) values
    ('01',     '01', 'Loja'),
    ('0101',   '01', 'Corredor 1'),
    ('010101', '01', 'Prateleira 1'),
    ('02',     '01', 'Pátio'),
    ('0201',   '01', 'Galpão'),
    ('020101', '01', 'Baia 1');
update ITEMFILEST set LOCALIZ = '010101' where FILIAL = '01';
update ITEMFILEST set LOCALIZ = '020101' where FILIAL = '01' and CODPRO in ('00013', '00014', '00022', '00024');

insert into PARAMETEST (DIGREF) values ('N');

insert into ITEMDEPEST (CODPRO, FILIAL, DEPOSITO, QUANT, ESTESTRATE) values
    ('00013', '01', 'DA', 3000, 3000),
    ('00022', '01', 'DA',  150,  150);

-- The porcelain tiles are kept by lot; the lots of a branch add up to its stock.
update ITEMFILEST set CONTROLELOTE = 1 where CODPRO = '00028';
insert into LOTE (CODPRO, LOTEINTERNO, FILIAL, LOTE, QUANTIDADE, VALIDADE, NUMORD, USUARIO, DATA) values
    ('00028', '000001', '01', 'PB2411A', 180, '20341130', 9001, 1, '20241205'),
    ('00028', '000002', '01', 'PB2501C', 120, '20350131', 9002, 1, '20250207'),
    ('00028', '000003', '02', 'PB2501C',  60, '20350131', 9003, 1, '20250210');
insert into SAIDALOTE (FILIAL, NUMORD, RITEM, CODPRO, LOTEINTERNO, QUANT, ATUALIZADO)
select FILIAL, NUMORD, '00001', CODPRO, LOTEINTERNO, QUANTIDADE, 1 from LOTE;

-- The hammer that is sold out at the head office is on order.
insert into PEDIFORCAD (FILIAL, NUMPED, CODFOR, TPO, DTPEDIDO, DTPREVREC, LIBERA, CONDPAG, VALPED) values
    ('01', 501, 50204, '101', '20250305', '20250320', 'S', 50503, 420.00);
insert into ITEMFORCAD (FILIAL, NUMPED, CODPRO, QUANT, PRECO) values ('01', 501, '00040', 12, 35.00);
insert into PREVFORCAD (FILIAL, NUMPED, DTPREV, VALPREV) values ('01', 501, '20250421', 420.00);
update ITEMFILEST set QTDEPED = 12 where CODPRO = '00040' and FILIAL = '01';
