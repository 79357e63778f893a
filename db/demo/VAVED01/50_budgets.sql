-- Open budgets, with their items, planned payments and reservations.

insert into PEDICLICAD (FILIAL, NUMPED, CODCLIE, TPO, CODVEND, RFORMADEPAGAR, SITVEN, VALPED, DESCONTO, FRETEORC)
values
    -- 1001: Cash, taken at the counter.
    ('01', 1001, 50101, '201', '00001', 50501, '1',  227.00,  0,   0),
    -- 1002: Part taken and part delivered, with discount, freight and three bank slips.
    ('01', 1002, 50102, '202', '00002', 50502, '1', 3000.00, 60, 100),
    -- 1003: To another state, to be collected, on one duplicate.
    ('01', 1003, 50103, '202', '00003', 50503, '1', 2000.00,  0,   0),
    -- 1004: An unregistered customer; still waiting for release.
    ('01', 1004,     7, '201', '00002', 50501, '0',  579.80,  0,   0),
    -- 1005: Two bathroom sets, waiting in assembly lot 101.
    ('01', 1005, 50107, '201', '00001', 50501, '1',  898.00,  0,   0),
    -- 1006: A transfer of a lot to Campinas, at cost.
    ('01', 1006,     7, '901', '00001',     7, '1', 2600.00,  0,   0),
    -- 1007: Cash, in Campinas.
    ('02', 1007, 50108, '201', '00004', 50501, '1',  154.90,  0,   0);

update PEDICLICAD set
    DTPEDIDO = '20250310', DATAATU = '20250310', DTVALIDADE = '20991231', MOEDCOR = 1, TIPOFRETE = '1',
    RESERVACONJUNTO = 'S';
update PEDICLICAD set CODTRAN = '001', CODROTE = '02', CODENDENT = 52102, CODENDCOB = 52102 where NUMPED = 1002;
update PEDICLICAD set TEMCONJUNTO = 1, SITMON = '0' where NUMPED = 1005;
update PEDICLICAD set DESTINO = '02' where NUMPED = 1006;

-- The recipients, as the quote screen recorded them.
update PEDICLICAD set
    RAZAOCLI = 'Maria da Conceição Souza', CGCCLI = '318.472.956-73', INSCLI = ' ',
    ENDERCLI = 'Rua das Hortênsias', NUMCLIE = '87', COMPLCLI = 'Apto 302', BAIRRCLI = 'Floresta',
    CIDADCLI = 'Belo Horizonte', CEPCLI = '31015030', ESTCLI = 'MG', TELECLI = '(31) 3555-0101'
where NUMPED = 1001;
update PEDICLICAD set
    RAZAOCLI = 'Construtora Serra Azul Ltda', CGCCLI = '52.837.419/0001-04', INSCLI = '186.528374.0022',
    ENDERCLI = 'Avenida do Minério', NUMCLIE = '3400', COMPLCLI = 'Sala 5', BAIRRCLI = 'Eldorado',
    CIDADCLI = 'Contagem', CEPCLI = '32310040', ESTCLI = 'MG', TELECLI = '(31) 3555-0102'
where NUMPED = 1002;
update PEDICLICAD set
    RAZAOCLI = 'Ipê Roxo Engenharia Ltda', CGCCLI = '63.948.521/0001-95', INSCLI = '110.639.485.113',
    ENDERCLI = 'Rua dos Tipógrafos', NUMCLIE = '910', COMPLCLI = ' ', BAIRRCLI = 'Mooca',
    CIDADCLI = 'São Paulo', CEPCLI = '03104050', ESTCLI = 'SP', TELECLI = '(11) 3555-0103'
where NUMPED = 1003;
update PEDICLICAD set
    RAZAOCLI = 'Pedro Henrique Alves', CGCCLI = ' ', INSCLI = ' ',
    ENDERCLI = 'Rua das Pitangueiras', NUMCLIE = '210', COMPLCLI = ' ', BAIRRCLI = 'Santa Tereza',
    CIDADCLI = 'Belo Horizonte', CEPCLI = '31010210', ESTCLI = 'MG', TELECLI = '(31) 3555-0199'
where NUMPED = 1004;
update PEDICLICAD set
    RAZAOCLI = 'João Batista Pereira', CGCCLI = '429.583.167-00', INSCLI = ' ',
    ENDERCLI = 'Rua do Cascalho', NUMCLIE = '23', COMPLCLI = ' ', BAIRRCLI = 'Serra',
    CIDADCLI = 'Belo Horizonte', CEPCLI = '30220090', ESTCLI = 'MG', TELECLI = '(31) 3555-0107'
where NUMPED = 1005;
update PEDICLICAD set
    RAZAOCLI = 'Casa Aurora Materiais de Construção Ltda', CGCCLI = '41.726.358/0002-64', INSCLI = '244.417.263.112',
    ENDERCLI = 'Rua dos Jequitibás', NUMCLIE = '455', COMPLCLI = ' ', BAIRRCLI = 'Cambuí',
    CIDADCLI = 'Campinas', CEPCLI = '13025020', ESTCLI = 'SP', TELECLI = '(19) 3555-0200'
where NUMPED = 1006;
update PEDICLICAD set
    RAZAOCLI = 'João Carlos Nogueira', CGCCLI = '531.694.278-73', INSCLI = ' ',
    ENDERCLI = 'Alameda dos Sabiás', NUMCLIE = '318', COMPLCLI = ' ', BAIRRCLI = 'Taquaral',
    CIDADCLI = 'Campinas', CEPCLI = '13076100', ESTCLI = 'SP', TELECLI = '(19) 3555-0108'
where NUMPED = 1007;

insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, DV, UNID, QUANT, PRECO, TIPOENTR, NUMCARGA, RESERVA) values
    ('01', 1001, '00019', '1', 'UN',  20,   1.35, 'C', '0', 'S'),
    ('01', 1001, '00016', '7', 'SC',  10,  20.00, 'C', '0', 'S'),
    ('01', 1002, '00020', '5', 'KG',  10,  18.90, 'C', '0', 'S'),
    ('01', 1002, '00014', '1', 'BR',  20,  50.00, 'F', 'A', 'S'),
    ('01', 1002, '00022', '1', 'SC',  46,  38.50, 'F', 'A', 'S'),
    ('01', 1003, '00017', '5', 'BR',  40,  25.00, 'E', '0', 'S'),
    ('01', 1003, '00018', '3', 'UN', 400,   2.50, 'E', '0', 'S'),
    ('01', 1004, '00023', '0', 'LT',   2, 289.90, 'F', 'A', 'S'),
    ('01', 1005, '00037', '0', 'CJ',   2, 449.00, 'C', '0', 'N'),
    ('01', 1006, '00028', '1', 'M2',  50,  52.00, 'C', '0', 'S'),
    ('02', 1007, '00015', '9', 'GL',   1, 120.00, 'C', '0', 'S'),
    ('02', 1007, '00038', '8', 'UN',   1,  34.90, 'C', '0', 'S');
update ITEMCLICAD set PRECONF = PRECO;
-- Branch 02 sold a hammer beyond its stock, under a supervisor's release.
update ITEMCLICAD set LIBQUANT = '*' where FILIAL = '02' and NUMPED = 1007 and CODPRO = '00038';

-- Cash (11056) goes to the cash box, bank slips (50601) to the bank, duplicates (11828) stay in the store.
insert into PREVCLICAD (FILIAL, NUMPED, DTPREV, VALPREV, TPO, TIPOPAR, TIPODOC, LOCALPORTA, CONTAPORTA) values
    ('01', 1001, '20250310',  227.00, '201', '0', 11056, 50031,     7),
    ('01', 1002, '20250409', 1000.00, '202', '2', 50601, 50033, 50035),
    ('01', 1002, '20250509', 1000.00, '202', '2', 50601, 50033, 50035),
    ('01', 1002, '20250608', 1000.00, '202', '2', 50601, 50033, 50035),
    ('01', 1003, '20250409', 2000.00, '202', '2', 11828, 50031,     7),
    ('01', 1004, '20250310',  579.80, '201', '0', 11056, 50031,     7),
    ('01', 1005, '20250310',  898.00, '201', '0', 11056, 50031,     7),
    ('02', 1007, '20250310',  154.90, '201', '0', 11056, 50036,     7);

insert into FRETPEDCAD (FILIAL, NUMPED, NUMCARGA, TICKET, VALOR) values ('01', 1002, 'A', 'F-0457', 100.00);
insert into ENTRCLICAD (FILIAL, NUMPED, SELECIONADO, ENDENTR, BAIRENTR, CIDENTR, CEPENTR, ESTENTR) values
    ('01', 1004, 1, 'Rua do Canteiro, 15', 'Buritis', 'Belo Horizonte', '30575220', 'MG');

-- Every item but the kit holds its quantity in reserve.
update ITEMFILEST set QTDERESERV = coalesce((
    select sum(i.QUANT) from ITEMCLICAD i
    where i.RESERVA = 'S' and i.CODPRO = ITEMFILEST.CODPRO and i.FILIAL = ITEMFILEST.FILIAL), 0);

insert into RESERVALOTE (FILIAL, NUMPED, RITEM, CODPRO, LOTEINTERNO, QUANT, RESERVADOPOR)
select FILIAL, NUMPED, ITEM, CODPRO, '000001', QUANT, '1' from ITEMCLICAD where NUMPED = 1006;

-- The kit reserves its components instead, and those to be assembled wait for it.
insert into LOTEMONTAGEM (LOTE, NUMPED) values (101, 1005);
insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA) values
    ('01', 1005, '00037', '00031', 2, 0),
    ('01', 1005, '00037', '00032', 2, 0),
    ('01', 1005, '00037', '00033', 2, 1),
    ('01', 1005, '00037', '00036', 2, 0),
    ('01', 1005, '00036', '00034', 2, 0),
    ('01', 1005, '00036', '00035', 4, 0);
update RESERVAITEMCONJUNTO set ITEM = (select max(i.ITEM) from ITEMCLICAD i where i.NUMPED = 1005);
update ITEMFILEST set QTDERESERV = 2, QTDAMONTAR = 2 where FILIAL = '01' and CODPRO in ('00031', '00032', '00034');
update ITEMFILEST set QTDERESERV = 4, QTDAMONTAR = 4 where FILIAL = '01' and CODPRO = '00035';
update ITEMFILEST set QTDERESERV = 2 where FILIAL = '01' and CODPRO = '00033';
