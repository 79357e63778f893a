-- Sellers, supervisors, carriers and deposits. All names and numbers are invented.

-- One seller for each kind of commission, under the manager 00001, and one in Campinas.
insert into VENDEDOCAD (CODVEND, NOME, RPESSOA, CODGER, RELACIONA, AREAVEND, TIPOCOMI, PERCCOMIND, PERCOMREC) values
    ('00001', 'Helena Martins Couto', 50131, ' ',     'S', 1, 'I', 2, 0),
    ('00002', 'Rafael Antunes Melo',  50132, '00001', 'N', 1, 'P', 0, 0),
    ('00003', 'Lúcia Ferraz Campos',  50133, '00001', 'N', 2, 'O', 0, 0),
    ('00004', 'Otávio Ramos Vieira',  50134, ' ',     'N', 1, 'I', 3, 0);

-- 001 releases everything, 002 nothing, and 003 only discounts.
insert into SENHVENCAD (CODSEN, NOMEAUT, SENHA) values
    ('001', 'Helena Martins Couto', 'super'),
    ('002', 'Rafael Antunes Melo',  'nada'),
    ('003', 'Lúcia Ferraz Campos',  'desc');
update SENHVENCAD set
    LIBQUANT = 'S', LIBESPEST = 'S', LIBDESC = 'S', LIBFORM = 'S', LIBPLANOPGTO = 'S', LIBTIPODOCCLI = 'S',
    LIBDOCTO = 'S', LIBLIMI = 'S', LIBALTLC = 'S', LIBBLOQ = 'S', LIBBLOQ1 = 'S', LIBCHEQ = 'S', LIBATRA = 'S',
    LIBJUROS = 'S', LIBEMISNF = 'S', LIBNFRETRO = 'S', LIBECF = 'S', LIBCANIF = 'S', LIBCLIVEN = 'S',
    LIBORCOUTRVEN = 'S', LIBORCAB = 'S', LIBORCINT = 'S', LIBALTURGENTE = 'S', LIBCUSTO = 'S', LIBCON = 'S',
    LIBALTER = 'S', LIBTXREVEN = 'S', LIBCONSMG = 'S', LIBMARKMIN = 'S', LIBPROMOCAO = 'S', LIBPROBLOQ = 'S',
    LIBTROCAITEM = 'S', LIBMONTAGEM = 'S', LIBORDEMSE = 'S', LIBMANUTMATERIAPRIMA = 'S'
where CODSEN = '001';
update SENHVENCAD set LIBDESC = 'S' where CODSEN = '003';

insert into COMPRADCAD (CODCOMP, NOME) values
    ('01', 'Marcos Vinícius Leal'),
    ('02', 'Denise Albuquerque');

insert into TABTRANFAT (CODTRAN, NOME, CGC, INSCREST, PLACA, UF_VEIC, AUTONOMO, FAZMONTAGEM) values
    ('001', 'Transportes Trem Bão Ltda',    '30.571.846/0001-42', '062.305718.0044', 'HQA1B23', 'MG', 'N', '0'),
    ('002', 'Expresso Andorinha Azul Ltda', '81.642.957/0001-33', '244.816.429.115', 'FRT4C56', 'SP', 'N', '1'),
    ('003', 'Geraldo Nunes Carreto',        '864.937.512-09',     ' ',               'GXP7D89', 'MG', 'S', '0');
update TABTRANFAT set ENDERECO = 'Via dos Tropeiros, 820', BAIRRO = 'Cinco', CIDADE = 'Contagem', ESTADO = 'MG'
where CODTRAN = '001';
update TABTRANFAT set ENDERECO = 'Rua das Carretas, 45', BAIRRO = 'São Bernardo', CIDADE = 'Campinas', ESTADO = 'SP'
where CODTRAN = '002';
update TABTRANFAT set ENDERECO = 'Rua do Moinho, 19', BAIRRO = 'Barreiro', CIDADE = 'Belo Horizonte', ESTADO = 'MG'
where CODTRAN = '003';

insert into TRANSPMOTORISTA (CGC_CPF, NOME, CODTRAN) values
    ('975.148.623-82', 'Antônio Dias Moreira', '001');

insert into TRANSPVEICULO (PLACA, DESCRICAO, CODTRAN) values
    ('HQA1B23', 'Caminhão toco', '001'),
    ('FRT4C56', 'Caminhão baú',  '002');

insert into TABMETRCAD (CODMETRA, DESCRICAO) values
    ('01', 'Rodoviário'),
    ('02', 'Aéreo'),
    ('03', 'Fluvial');

insert into TIPPEDICAD (CODTIPOPED, DESCRICAO, REQCOMPRA) values
    ('001', 'Pronta entrega', 'N'),
    ('002', 'Encomenda',      'S');

insert into DEPFECHCAD (DEPOSITO, NOME, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, CGC, INSCREST) values
    ('DA', 'Depósito Anel Rodoviário', 'Rua dos Galpões, 300', 'Olhos d''Água', 'Belo Horizonte', 'MG', '30390200',
     '41.726.358/0003-45', '062.417263.0033');

-- The payment conditions as the note screens lay their instalments out: percent at emission, days and percent of
-- each instalment (0 shares what is left).
insert into TABVENCCAD (CONDPAG, DESCRICAO, PERCENTR, PRAZOPA1, PRAZOPA2, PRAZOPA3, PERCPAR1, PERCPAR2) values
    (50501, 'À vista',              100, 0,  0,  0,  0,  0),
    (50502, '30/60/90 dias',        0,   30, 60, 90, 0,  0),
    (50503, '30 dias',              0,   30, 0,  0,  100, 0),
    (50504, 'Entrada + 30/60 dias', 40,  30, 60, 0,  30, 30);
