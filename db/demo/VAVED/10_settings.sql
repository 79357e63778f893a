-- The parameters, modules and permission groups of the demo store.

insert into PARAMETCAD (NUMORD, ANOTOL, NDECPRUNIT, CODPRECCUS, ENTRDEFA, CODREDUZ, TIPOLCC, MOEDATRA, MOEDA1, MOEDA2)
values (10000, 50, 2, 'PERNAMBUCO', 'C', '00003', 'S', 50701, 50701, 50702);

-- No structure may stay blank: the start-up parses them all.
update PARAMETCAD set
    ESTPRODUTO = '99.99.99', ESTLOCAL = '99.99.99', ESTCENCUS = '9.99.999', ESTLOTACAO = '99.99',
    ESTPLACON = '9.9.99.999', ESTTIPO = '9.99', ESTLOCPOR = '9.99', ESTRUFASB = '9.99';

-- Control sequences of a dot-matrix printer: pitch, line spacing and type face.
update PARAMETCAD set
    DISPSAIDA = 'V', CARVER = '|', PONTVIRG = 'S',
    CARHORIZ1 = 'Chr(18)', CARHORIZ2 = 'Chr(15)', CARHORIZ3 = 'Chr(27)+Chr(77)', CARHORIZ4 = 'Chr(27)+Chr(80)',
    CARVERT1 = 'Chr(27)+Chr(50)', CARVERT2 = 'Chr(27)+Chr(48)',
    CARLETRA1 = 'Chr(27)+Chr(70)', CARLETRA2 = 'Chr(27)+Chr(69)';

update PARAMETCAD set
    ENTER = 'S', BEEP = 'N', TAMBUFFER = 50, TEMPOMEN = 5, SEGESPRED = 5,
    CORSTAND = 'W/N', CORUNSEL = 'W/N', CORENHANCE = 'N/W', CORBORDER = 'N', CORBACK = 'N/W', CORCABEC = 'N/W+';

insert into OPCSISTCAD (CODSIS, CODOPC, DESCRICAO) values
    ('EST', '0',    'Controle de Estoque'),
    ('FAT', '0',    'Faturamento'),
    ('LIF', '0',    'Livros Fiscais'),
    ('REC', '0',    'Contas a Receber'),
    ('PAG', '0',    'Contas a Pagar'),
    ('CXA', '0',    'Caixa e Bancos'),
    ('FLU', '0',    'Fluxo de Caixa'),
    ('CTB', '0',    'Contabilidade'),
    ('ATF', '0',    'Ativo Fixo'),
    ('VEN', '3.01', 'Orçamento'),
    ('VEN', '3.02', 'Crediário'),
    ('VEN', '3.03', 'Check-Out'),
    ('VEN', '3.04', 'Expedição'),
    ('VEN', '3.05', 'Relatórios de Vendas');

insert into USUARIOCAD (LOGIN, GRUPOUSU) values
    (    1, 'GERENTES'),
    (50021, 'CAIXAS');

-- Every group has a row for every module, so that no start-up falls back to "nothing allowed".
insert into GRUPUSUCAD (GRUPO, CODSIS, PERMSIS) values
    ('GERENTES', 'KOR', 'S'), ('GERENTES', 'EST', 'S'), ('GERENTES', 'FAT', 'S'), ('GERENTES', 'LIF', 'S'),
    ('GERENTES', 'SIS', 'S'), ('GERENTES', 'ATF', 'S'), ('GERENTES', 'ORC', 'S'), ('GERENTES', 'CRE', 'S'),
    ('GERENTES', 'EXP', 'S'), ('GERENTES', 'FEC', 'S'), ('GERENTES', 'COM', 'S'), ('GERENTES', 'DEV', 'S'),
    ('GERENTES', 'CHE', 'S'),
    ('CAIXAS', 'KOR', 'S'), ('CAIXAS', 'EST', 'S'), ('CAIXAS', 'FAT', 'S'), ('CAIXAS', 'LIF', 'S'),
    ('CAIXAS', 'SIS', 'S'), ('CAIXAS', 'ATF', 'S'), ('CAIXAS', 'ORC', 'S'), ('CAIXAS', 'CRE', 'S'),
    ('CAIXAS', 'EXP', 'S'), ('CAIXAS', 'FEC', 'S'), ('CAIXAS', 'COM', 'S'), ('CAIXAS', 'DEV', 'S'),
    ('CAIXAS', 'CHE', 'S');

update GRUPUSUCAD set SREL = 'AYOM', SCON = 'ABPQ', SMOV = 'GLBS', SCAD = 'EVXW', STAB = 'WMUC', SUTI = 'IWOS';

-- Managers may do everything.
update GRUPUSUCAD set
    PERMREL = '333333333333333333333333333333', PERMCON = '333333333333333333333333333333',
    PERMMOV = '333333333333333333333333333333', PERMCAD = '333333333333333333333333333333',
    PERMTAB = '333333333333333333333333333333', PERMUTI = '333333333333333333333333333333'
where GRUPO = 'GERENTES';

-- Cashiers may run queries and look at the registers...
update GRUPUSUCAD set
    PERMREL = '000000000000000000000000000000', PERMCON = '111111111111111111111111111111',
    PERMMOV = '000000000000000000000000000000', PERMCAD = '111111111111111111111111111111',
    PERMTAB = '000000000000000000000000000000', PERMUTI = '000000000000000000000000000000'
where GRUPO = 'CAIXAS';

-- ...and sell.
update GRUPUSUCAD set PERMMOV = '222222222222222222222222222222' where GRUPO = 'CAIXAS' and CODSIS in ('CHE', 'ORC');
