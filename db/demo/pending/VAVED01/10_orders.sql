-- What waits for the note screens in the demo that a person works in, and which the tests' stores leave out.

-- Cement, mortar and grout are on order under purchasing, as OC-502: the entry note that receives the order numbers
-- its items as the order buys them, and gives each the cost components that purchasing set.
insert into PEDIFORCAD (FILIAL, NUMPED, CODORDC, CODFOR, TPO, DTPEDIDO, DTPREVREC, LIBERA, CONDPAG, VALPED) values
    ('01', 502, 'OC-502', 50201, '101', '20250306', '20250317', 'S', 50503, 819.00);
insert into ITEMFORCAD (FILIAL, NUMPED, CODPRO, QUANT, PRECO) values
    ('01', 502, '00022', 20, 29.00), ('01', 502, '00011', 10, 9.50), ('01', 502, '00012', 24, 6.00);
update ITEMFILEST set QTDEPED = QTDEPED + 20 where CODPRO = '00022' and FILIAL = '01';
update ITEMFILEST set QTDEPED = QTDEPED + 10 where CODPRO = '00011' and FILIAL = '01';
update ITEMFILEST set QTDEPED = QTDEPED + 24 where CODPRO = '00012' and FILIAL = '01';

-- A service order: Ipê Roxo Engenharia left two of its drills for repair under OS-1001, on an entry note of the
-- operation for others' goods. A return on the exit note takes them back to it.
insert into NFENTRACAD (NUMORD, FILIAL, NUMNOTA, SERIE, TPO, CODFOR, ATUALIZ, DTEMIS, DTCHEG, VALIDADE, VALCONTAB)
values (8001, '01', '000301', '1', '715', 50103, 1, '20250303', '20250303', 30, 500.00);
insert into ITNFENTCAD (NUMORD, ITEM, FILIAL, NUMNOTA, SERIE, DTCHEG, CODPRO, UNIDADE, QUANT, PRECO, PRECOTOTAL,
                        NUMOS)
values (8001, '00001', '01', '000301', '1', '20250303', '00027', 'UN', 2, 250.00, 500.00, 'OS-1001');
