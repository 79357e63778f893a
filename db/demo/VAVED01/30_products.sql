-- The catalogue of a building-supplies store, chosen to meet every kind of taxation.

insert into CLASSIFCAD (CLASPROD, DESCR, ANAL) values
    ('01',     'Material básico',            0),
    ('0101',   'Aglomerantes e agregados',   0),
    ('010101', 'Cimento, cal e areia',       1),
    ('010102', 'Argamassas e rejuntes',      1),
    ('0102',   'Estrutura',                  0),
    ('010201', 'Alvenaria, aço e cobertura', 1),
    ('02',     'Acabamento',                 0),
    ('0201',   'Pisos',                      0),
    ('020101', 'Porcelanatos',               1),
    ('0202',   'Pintura',                    0),
    ('020201', 'Tintas e vernizes',          1),
    ('03',     'Instalações',                0),
    ('0301',   'Hidráulica',                 0),
    ('030101', 'Tubos e conexões',           1),
    ('030102', 'Louças e aquecedores',       1),
    ('0302',   'Elétrica',                   0),
    ('030201', 'Fios e lâmpadas',            1),
    ('04',     'Ferragens e ferramentas',    0),
    ('0401',   'Ferragens',                  0),
    ('040101', 'Pregos e parafusos',         1),
    ('0402',   'Ferramentas',                0),
    ('040201', 'Manuais e elétricas',        1),
    ('05',     'Jardim',                     0),
    ('0501',   'Cultivo',                    0),
    ('050101', 'Adubos',                     1);

insert into STATPROCAD (CODIGO, DESCRICAO) values
    ('01', 'Em linha'),
    ('02', 'Fora de linha');

insert into PRODUTOCAD (CODPRO, DV, CODINTERNO, DESCR, UNID1, PRECOVEN, PRECOCOMP, CLASPROD, CODFOR) values
    ('00011', '6', 'ARG-AC1-20',  'Argamassa colante AC-I 20 kg',   'SC',   14.99,    9.50, '010102', 50201),
    ('00012', '4', 'REJ-BR-1',    'Rejunte branco 1 kg',            'UN',   10.00,    6.00, '010102', 50201),
    ('00013', '2', 'TIJ-8F',      'Tijolo cerâmico 8 furos',        'UN',    1.20,    0.70, '010201', 50201),
    ('00014', '1', 'VERG-10',     'Vergalhão de aço 10 mm x 12 m',  'BR',   50.00,   34.00, '010201', 50204),
    ('00015', '9', 'VERN-MAR-36', 'Verniz marítimo 3,6 l',          'GL',  120.00,   74.00, '020201', 50202),
    ('00016', '7', 'CAL-20',      'Cal hidratada 20 kg',            'SC',   20.00,   12.50, '010101', 50201),
    ('00017', '5', 'TUB-25-6',    'Tubo PVC soldável 25 mm x 6 m',  'BR',   25.00,   15.80, '030101', 50203),
    ('00018', '3', 'TEL-COL',     'Telha cerâmica colonial',        'UN',    2.50,    1.45, '010201', 50201),
    ('00019', '1', 'JOE-25',      'Joelho PVC 90 graus 25 mm',      'UN',    1.35,    0.62, '030101', 50203),
    ('00020', '5', 'PRE-17X21',   'Prego com cabeça 17 x 21',       'KG',   18.90,   11.20, '040101', 50204),
    ('00021', '3', 'ADU-ORG-5',   'Adubo orgânico 5 kg',            'SC',   16.00,    9.00, '050101', 50201),
    ('00022', '1', 'CIM-CP2-50',  'Cimento CP II 50 kg',            'SC',   38.50,   29.00, '010101', 50201),
    ('00023', '0', 'TIN-ACR-18',  'Tinta acrílica branca 18 l',     'LT',  289.90,  195.00, '020201', 50202),
    ('00024', '8', 'ARE-MED',     'Areia média lavada',             'M3',  100.00,   62.00, '010101', 50201),
    ('00025', '6', 'CAI-PIN-3',   'Caibro de pinus 5 x 6 cm x 3 m', 'UN',   22.00,   13.50, '010201', 50204),
    ('00026', '4', 'FIO-25-100',  'Fio flexível 2,5 mm rolo 100 m', 'RL',  200.00,  138.00, '030201', 50204),
    ('00027', '2', 'FUR-650',     'Furadeira de impacto 650 W',     'UN',  250.00,  160.00, '040201', 50204),
    ('00028', '1', 'POR-60-BEG',  'Porcelanato bege 60 x 60 cm',    'M2',   80.00,   52.00, '020101', 50201),
    ('00029', '9', 'LAM-LED-9',   'Lâmpada LED 9 W',                'UN',    8.00,    4.50, '030201', 50204),
    ('00030', '2', 'AQU-SOL-200', 'Aquecedor solar 200 l',          'UN', 2000.00, 1300.00, '030102', 50203),
    ('00031', '1', 'BAC-BR',      'Bacia sanitária branca',         'UN',  240.00,  150.00, '030102', 50203),
    ('00032', '9', 'CXA-ACO',     'Caixa acoplada 6 l',             'UN',  160.00,   98.00, '030102', 50203),
    ('00033', '7', 'ASS-BR',      'Assento sanitário branco',       'UN',   45.00,   26.00, '030102', 50203),
    ('00034', '5', 'ANE-VED',     'Anel de vedação para bacia',     'UN',   12.00,    6.00, '030101', 50203),
    ('00035', '3', 'PAR-FIX-10',  'Parafuso de fixação 10 mm',      'UN',    4.00,    1.80, '040101', 50204),
    ('00036', '1', 'KIT-INST',    'Kit de instalação de bacia',     'CJ',   19.00,    9.60, '030102', 50203),
    ('00037', '0', 'KIT-BANHO',   'Conjunto sanitário completo',    'CJ',  449.00,  283.60, '030102', 50203),
    ('00038', '8', 'MAR-27',      'Martelo de unha 27 mm',          'UN',   34.90,   19.00, '040201', 50204),
    ('00039', '6', 'MAR-29',      'Martelo de unha 29 mm',          'UN',   42.90,   24.00, '040201', 50204),
    ('00040', '0', 'MAR-FIB',     'Martelo com cabo de fibra',      'UN',   59.90,   35.00, '040201', 50204);

-- Unless said otherwise below: a national product, fully taxed at the state's rate for the destination.
update PRODUTOCAD set
    STATUS = '01', ORIGEM = 'N', INCICMS = 100, TEXTONF = 'N', NUMERACAOSERIAL = 24311,
    CUSTOREPOSICAO = PRECOCOMP, INDEXADOR = 50701, MARGEMLUC = 35, DESCMAXIMO = 10, COMISVENDA = 3, COMISRECEB = 2;

-- A rate of their own, to any destination.
update PRODUTOCAD set ALIQICMS = 18 where CODPRO in ('00011', '00012', '00029');
update PRODUTOCAD set ALIQICMS = 7 where CODPRO = '00013';
update PRODUTOCAD set ALIQICMS = 12 where CODPRO = '00014';
update PRODUTOCAD set ALIQICMS = 25 where CODPRO = '00015';
-- Exempt.
update PRODUTOCAD set INCICMS = 0, CM = '01' where CODPRO = '00021';
-- Charged before, by substitution.
update PRODUTOCAD set INCICMS = 0, CM = '02' where CODPRO in ('00022', '00023');
-- Reduced base.
update PRODUTOCAD set INCICMS = 61.11, ALIQICMS = 18, CM = '03' where CODPRO = '00024';
-- Deferred.
update PRODUTOCAD set INCICMS = 0, CM = '04' where CODPRO = '00025';

-- Classifications 0008 and 0009 bear IPI.
update PRODUTOCAD set CF = '0001' where CODPRO in ('00011', '00012', '00016');
update PRODUTOCAD set CF = '0002' where CODPRO = '00022';
update PRODUTOCAD set CF = '0003' where CODPRO = '00024';
update PRODUTOCAD set CF = '0004' where CODPRO in ('00013', '00018');
update PRODUTOCAD set CF = '0005' where CODPRO = '00028';
update PRODUTOCAD set CF = '0006' where CODPRO in ('00015', '00023');
update PRODUTOCAD set CF = '0007' where CODPRO in ('00017', '00019', '00033', '00034', '00036');
update PRODUTOCAD set CF = '0008' where CODPRO in ('00026', '00029');
update PRODUTOCAD set CF = '0009' where CODPRO = '00027';
update PRODUTOCAD set CF = '0010' where CODPRO in ('00020', '00035');
update PRODUTOCAD set CF = '0011' where CODPRO in ('00031', '00032', '00037');
update PRODUTOCAD set CF = '0012' where CODPRO = '00030';
update PRODUTOCAD set CF = '0013' where CODPRO = '00025';
update PRODUTOCAD set CF = '0014' where CODPRO in ('00038', '00039', '00040');
update PRODUTOCAD set CF = '0015' where CODPRO = '00021';
update PRODUTOCAD set CF = '0016' where CODPRO = '00014';

update PRODUTOCAD set PESOUNIT = 1 where CODPRO in ('00012', '00020');
update PRODUTOCAD set PESOUNIT = 20 where CODPRO in ('00011', '00016');
update PRODUTOCAD set PESOUNIT = 50 where CODPRO = '00022';

-- The drill is imported, costed in dollars and carries its maker's serial number.
update PRODUTOCAD set ORIGEM = 'I', INDEXADOR = 50702, CUSTOREPOSICAO = 32, NUMERACAOSERIAL = 24319
where CODPRO = '00027';

-- Lamps are also sold by the box of twelve.
update PRODUTOCAD set UNID2 = 'CX', FACONV = 12, PRECOVEN2 = 90 where CODPRO = '00029';

-- A tenth of the heater's price is its installation, and its technical text goes on the invoice.
update PRODUTOCAD set TEXTOPADRAO = 'T0001', PERCSERVICO = 10, TEXTONF = 'S' where CODPRO = '00030';
insert into PRODGESCAD (CODPRO, TEXTO01, TEXTO02, TEXTO03) values
    ('00030', 'Aquecedor solar 200 l com 2 placas,',
     'reservatório em aço inox e apoio de', '2500 W. Garantia: 5 anos.');

-- The bathroom set 00037 holds the kit 00036; its seat is delivered loose.
insert into PRODCONEST (CODPRO, CODINTERNO, CODCOMP, CODINTCOMP, QUANT, NAOMONTA, PREMONTADO) values
    ('00036', 'KIT-INST',  '00034', 'ANE-VED',    1, 0, 'N'),
    ('00036', 'KIT-INST',  '00035', 'PAR-FIX-10', 2, 0, 'N'),
    ('00037', 'KIT-BANHO', '00031', 'BAC-BR',     1, 0, 'N'),
    ('00037', 'KIT-BANHO', '00032', 'CXA-ACO',    1, 0, 'N'),
    ('00037', 'KIT-BANHO', '00033', 'ASS-BR',     1, 1, 'N'),
    ('00037', 'KIT-BANHO', '00036', 'KIT-INST',   1, 0, 'N');
update PRODUTOCAD set CUSTOREPOSICAOCONJ = PRECOCOMP where CODPRO in ('00036', '00037');

insert into SIMILARCAD (CODPRO, DV, CODINTERNO, CODPROSIM, DVSIM, CODINTSIM) values
    ('00038', '8', 'MAR-27', '00039', '6', 'MAR-29'),
    ('00039', '6', 'MAR-29', '00040', '0', 'MAR-FIB');

insert into COMPLEMENTOPRODUTO (CODPRO, CODPROFABRICANTE, DESCFABRICANTE)
select CODPRO, CODINTERNO, DESCR from PRODUTOCAD;

insert into PRODREFCAD (CODPRO, REFERENCIA) values ('00011', '2000000000114');
insert into PRODCLICAD (CODPRO, CODCLIE, REFERENCIA) values ('00022', 50102, 'MAT-0450');
insert into OFERTASEST (CODPRO, PRECOUNIT, DTVALIDINI, DTVALIDFIN) values
    ('00038', 29.90, '20250301', '20991231'),
    ('00016', 17.50, '20250301', '20991231');

-- Wholesale prices.
insert into AREAPRECAD (AREAVEND, CODPRO, PRECOVEN, MARKUP) values
    (2, '00016', 18.00, 44),
    (2, '00022', 36.25, 25);
