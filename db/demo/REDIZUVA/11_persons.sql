-- The company, its branches and everyone it deals with. All names and numbers are invented.

-- CID is 45 for an individual and 46 for a company; PAPEL is the category of the person's role.
create table #PESSOA (
    N      int         identity(1,1),
    OID    int,
    CID    int,
    PAPEL  int,
    CODIGO varchar(6),
    NOME   varchar(60),
    RAZSOC varchar(60),
    CGC    varchar(20)
);

-- The company, its branches and its sellers.
insert into #PESSOA (OID, CID, PAPEL, CODIGO, NOME, RAZSOC, CGC) values
    (50001, 46, 7,    '01',    'Casa Aurora',          'Casa Aurora Materiais de Construção Ltda', '41.726.358/0001-83'),
    (50011, 46, 7,    '01',    'Matriz',               'Casa Aurora Materiais de Construção Ltda', '41.726.358/0001-83'),
    (50012, 46, 7,    '02',    'Filial Campinas',      'Casa Aurora Materiais de Construção Ltda', '41.726.358/0002-64'),
    (50131, 45, 1001, '00001', 'Helena Martins Couto', '',                                         ''),
    (50132, 45, 1001, '00002', 'Rafael Antunes Melo',  '',                                         ''),
    (50133, 45, 1001, '00003', 'Lúcia Ferraz Campos',  '',                                         ''),
    (50134, 45, 1001, '00004', 'Otávio Ramos Vieira',  '',                                         '');

-- Customers. 50106 is also a reseller; 50112 stands in when a counter sale names nobody.
insert into #PESSOA (OID, CID, PAPEL, CODIGO, NOME, RAZSOC, CGC) values
    (50101, 45, 2121, '000001', 'Maria da Conceição Souza',   '',                                     '318.472.956-73'),
    (50102, 46, 2121, '000002', 'Construtora Serra Azul',     'Construtora Serra Azul Ltda',          '52.837.419/0001-04'),
    (50103, 46, 2121, '000003', 'Engenharia Ipê Roxo',        'Ipê Roxo Engenharia Ltda',             '63.948.521/0001-95'),
    (50104, 46, 2121, '000004', 'Depósito Igarapé',           'Igarapé Comércio de Ferragens Ltda',   '74.159.632/0001-39'),
    (50105, 46, 2121, '000005', 'Autarquia de Obras do Vale', 'Autarquia Municipal de Obras do Vale', '85.261.743/0001-78'),
    (50106, 46, 2121, '000006', 'Revenda Bom Reboco',         'Bom Reboco Acabamentos Ltda',          '96.372.854/0001-78'),
    (50107, 45, 2121, '000007', 'João Batista Pereira',       '',                                     '429.583.167-00'),
    (50108, 45, 2121, '000008', 'João Carlos Nogueira',       '',                                     '531.694.278-73'),
    (50109, 45, 2121, '000009', 'Ângela D''Ávila Prado',      '',                                     '642.715.389-73'),
    (50110, 46, 2121, '000010', 'Condomínio Mar de Dentro',   'Condomínio Edifício Mar de Dentro',    '17.483.965/0001-85'),
    (50111, 45, 2121, '000011', 'Sebastião Rocha Lima',       '',                                     '753.826.491-46'),
    (50112, 45, 2121, '000012', 'Consumidor Final',           '',                                     '');

-- Suppliers, a card administrator, a finance company and a contact at customer 50102.
insert into #PESSOA (OID, CID, PAPEL, CODIGO, NOME, RAZSOC, CGC) values
    (50201, 46, 2125,  '000201', 'Cimentos Pedra Alta',    'Pedra Alta Cimento e Argamassa S.A.',    '28.594.176/0001-38'),
    (50202, 46, 2125,  '000202', 'Tintas Sete Cores',      'Sete Cores Indústria de Tintas Ltda',    '39.615.287/0001-08'),
    (50203, 46, 2125,  '000203', 'Tubos Rio Claro do Sul', 'Rio Claro do Sul Tubos e Conexões Ltda', '40.726.398/0001-62'),
    (50204, 46, 2125,  '000204', 'Ferragens Bigorna',      'Bigorna Ferragens e Ferramentas Ltda',   '51.837.409/0001-06'),
    (50301, 46, 17763, '000301', 'Cartão Sabiá',           'Sabiá Administradora de Cartões S.A.',   '62.948.510/0001-42'),
    (50302, 46, 17752, '000302', 'Financeira Jatobá',      'Jatobá Crédito e Financiamento S.A.',    '73.059.621/0001-14'),
    (50121, 7,  1000,  '',       'Renata Figueiredo',      '',                                       '');

-- One address each, serving as the main, billing and delivery address. Its OID is the person's plus 2000.
create table #ENDERECO (
    N           int         identity(1,1),
    RITEM       int,
    RUA         varchar(60),
    NUMERO      varchar(10),
    COMPLEMENTO varchar(20),
    BAIRRO      varchar(30),
    RCIDADE     int,
    CEP         char(8),
    FONE        varchar(20)
);
insert into #ENDERECO (RITEM, RUA, NUMERO, COMPLEMENTO, BAIRRO, RCIDADE, CEP, FONE) values
    (50001, 'Avenida das Acácias',      '1200', '',         'Centro',       50801, '30110010', '(31) 3555-0100'),
    (50011, 'Avenida das Acácias',      '1200', '',         'Centro',       50801, '30110010', '(31) 3555-0100'),
    (50012, 'Rua dos Jequitibás',       '455',  '',         'Cambuí',       50804, '13025020', '(19) 3555-0200'),
    (50101, 'Rua das Hortênsias',       '87',   'Apto 302', 'Floresta',     50801, '31015030', '(31) 3555-0101'),
    (50102, 'Avenida do Minério',       '3400', 'Sala 5',   'Eldorado',     50802, '32310040', '(31) 3555-0102'),
    (50103, 'Rua dos Tipógrafos',       '910',  '',         'Mooca',        50805, '03104050', '(11) 3555-0103'),
    (50104, 'Avenida das Seringueiras', '2150', '',         'Cachoeirinha', 50806, '69065060', '(92) 3555-0104'),
    (50105, 'Praça da Estação Velha',   '1',    '',         'Centro',       50803, '32600070', '(31) 3555-0105'),
    (50106, 'Rua dos Oleiros',          '640',  'Loja 2',   'Barreiro',     50801, '30640080', '(31) 3555-0106'),
    (50107, 'Rua do Cascalho',          '23',   '',         'Serra',        50801, '30220090', '(31) 3555-0107'),
    (50108, 'Alameda dos Sabiás',       '318',  '',         'Taquaral',     50804, '13076100', '(19) 3555-0108'),
    (50109, 'Travessa das Gaivotas',    '52',   'Casa 1',   'Tijuca',       50807, '20510110', '(21) 3555-0109'),
    (50110, 'Avenida dos Saveiros',     '775',  '',         'Pituba',       50808, '41830120', '(71) 3555-0110'),
    (50111, 'Rua da Pedreira',          '149',  '',         'Industrial',   50802, '32230130', '(31) 3555-0111'),
    (50112, 'Avenida das Acácias',      '1200', '',         'Centro',       50801, '30110010', ''),
    (50201, 'Rodovia do Calcário',      '5000', 'Km 12',    'Industrial',   50803, '32670140', '(31) 3555-0201'),
    (50202, 'Rua dos Pigmentos',        '280',  '',         'Lapa',         50805, '05069150', '(11) 3555-0202'),
    (50203, 'Rua das Caldeiras',        '1730', '',         'Boa Vista',    50809, '89206160', '(47) 3555-0203'),
    (50204, 'Rua dos Ferreiros',        '66',   '',         'Cinco',        50802, '32010170', '(31) 3555-0204'),
    (50301, 'Avenida dos Corretores',   '1500', '9º andar', 'Itaim Bibi',   50805, '04538180', '(11) 3555-0301'),
    (50302, 'Rua do Tesouro Novo',      '400',  '',         'Savassi',      50801, '30130190', '(31) 3555-0302');

insert into ITEM (OID, CID, CODIGO, NOME) select OID, CID, CODIGO, NOME from #PESSOA;
insert into PESSOA (OID, RAZAOSOCIAL) select OID, RAZSOC from #PESSOA;
insert into PESSOAFISICA (OID) select OID from #PESSOA where CID = 45;
insert into PESSOAJURIDICA (OID) select OID from #PESSOA where CID = 46;
insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) select 62000 + N, OID, PAPEL from #PESSOA where PAPEL <> 7;
insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR)
select 62200 + N, OID, case when CID = 45 then 9044 else 9038 end, CGC from #PESSOA where CGC <> '';

insert into ITEM (OID, CID, NOME) select RITEM + 2000, 26, RUA + NUMERO + COMPLEMENTO from #ENDERECO;
insert into ENDERECO (OID, RITEM, RCIDADE, RUA, NUMERO, COMPLEMENTO, BAIRRO, CEP)
select RITEM + 2000, RITEM, RCIDADE, RUA, NUMERO, COMPLEMENTO, BAIRRO, CEP from #ENDERECO;
insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) select 62400 + N, RITEM + 2000, 1068 from #ENDERECO;
insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) select 62600 + N, RITEM + 2000, 40101 from #ENDERECO;
insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) select 62800 + N, RITEM + 2000, 40102 from #ENDERECO;
insert into COMUNICACAO (OID, RITEM, RENDERECO, RTIPO, VALOR)
select 63000 + N, RITEM, RITEM + 2000, 1071, FONE from #ENDERECO where FONE <> '';

drop table #PESSOA;
drop table #ENDERECO;

insert into EMPRESA (OID) values (50001);
insert into FILIAL (OID) values (50011), (50012);
update ITEM set RESCOPO = 50001 where OID in (50011, 50012);
insert into AREAVENCAD (AREAVEND, DESCR) values (1, 'Varejo'), (2, 'Atacado');

insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (63201, 50106, 2128);
-- How the cement works classifies its goods.
insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values
    (63301, 50201, 40140),
    (63302, 50201, 40141),
    (63303, 50201, 40142),
    (63304, 50201, 40143),
    (63305, 50201, 40144);
insert into AGRUPAMENTO (OID, RGRUPO, RITEM) values (63202, 50102, 50121);

-- State registration, and whether the person pays ICMS.
create table #INSCRICAO (N int identity(1,1), RITEM int, NUMERO varchar(20), CONTRIBUINTE char(1));
insert into #INSCRICAO (RITEM, NUMERO, CONTRIBUINTE) values
    (50011, '062.417263.0011', 'S'),
    (50012, '244.417.263.112', 'S'),
    (50102, '186.528374.0022', 'S'),
    (50103, '110.639.485.113', 'S'),
    (50104, '04.741.596-3',    'S'),
    (50105, 'ISENTO',          'N'),
    (50106, '062.963728.0066', 'S'),
    (50110, 'ISENTO',          'N'),
    (50201, '067.285941.0077', 'S'),
    (50202, '110.396.152.118', 'S'),
    (50203, '254.072.639',     'S'),
    (50204, '186.518374.0099', 'S');
insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) select 63400 + N, RITEM, 3009, NUMERO from #INSCRICAO;
insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) select 63600 + N, RITEM, 17648, CONTRIBUINTE from #INSCRICAO;
drop table #INSCRICAO;

-- A Suframa registration, a public body, an alias and two birthdays.
insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values
    (63801, 50104, 18028, '200741596'),
    (63811, 50105, 27154, 'S'),
    (63802, 50101, 23735, 'Dona Ceição');
insert into ADITIVO (OID, RITEM, RDEFINICAO, DTVALOR) values
    (63803, 50101, 16353, '19680821'),
    (63804, 50121, 16353, '19851104');

-- Credit limits. Customer 50111 is blocked; those not listed have no credit sheet.
insert into FICHADECREDITO (OID, RPESSOA, TIPODECREDITO, LIMITEDECREDITO, LIMITEDATA, RMOEDA, RUSUARIO) values
    (63901, 50101, 1, 5000,  '20250115', 50701, 1),
    (63902, 50102, 1, 50000, '20250115', 50701, 1),
    (63903, 50103, 3, 80000, '20250115', 50701, 1),
    (63904, 50106, 1, 20000, '20250115', 50701, 1),
    (63905, 50111, 2, 0,     '20250115', 50701, 1);
