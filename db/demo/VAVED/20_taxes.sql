-- States and rates. They are demo figures, not current law.

-- CODICMS 1 is the South and South-east without Espírito Santo, 2 the rest of the country.
insert into ESTADOSCAD (SIGLA, NOME, CODICMS, CONICM1MER) values
    ('AC', 'Acre',                '2', 17),
    ('AL', 'Alagoas',             '2', 17),
    ('AM', 'Amazonas',            '2', 17),
    ('AP', 'Amapá',               '2', 17),
    ('BA', 'Bahia',               '2', 17),
    ('CE', 'Ceará',               '2', 17),
    ('DF', 'Distrito Federal',    '2', 17),
    ('ES', 'Espírito Santo',      '2', 17),
    ('GO', 'Goiás',               '2', 17),
    ('MA', 'Maranhão',            '2', 17),
    ('MG', 'Minas Gerais',        '1', 18),
    ('MS', 'Mato Grosso do Sul',  '2', 17),
    ('MT', 'Mato Grosso',         '2', 17),
    ('PA', 'Pará',                '2', 17),
    ('PB', 'Paraíba',             '2', 17),
    ('PE', 'Pernambuco',          '2', 17),
    ('PI', 'Piauí',               '2', 17),
    ('PR', 'Paraná',              '1', 18),
    ('RJ', 'Rio de Janeiro',      '1', 19),
    ('RN', 'Rio Grande do Norte', '2', 17),
    ('RO', 'Rondônia',            '2', 17),
    ('RR', 'Roraima',             '2', 17),
    ('RS', 'Rio Grande do Sul',   '1', 17),
    ('SC', 'Santa Catarina',      '1', 17),
    ('SE', 'Sergipe',             '2', 17),
    ('SP', 'São Paulo',           '1', 18),
    ('TO', 'Tocantins',           '2', 17);

-- Between states a contributor pays 12 %, or 7 % on goods that leave the first region for the second.
-- A non-contributor pays the seller's internal rate, and freight is taxed like goods.
update ESTADOSCAD set
    CONICM2MER = 12, CONICM3MER = 12, NCOICM1MER = CONICM1MER, NCOICM2MER = CONICM1MER, NCOICM3MER = CONICM1MER;
update ESTADOSCAD set CONICM3MER = 7 where CODICMS = '1';
update ESTADOSCAD set
    CONICM1FTE = CONICM1MER, CONICM2FTE = CONICM2MER, CONICM3FTE = CONICM3MER,
    NCOICM1FTE = NCOICM1MER, NCOICM2FTE = NCOICM2MER, NCOICM3FTE = NCOICM3MER;

insert into INSCSUBCAD (FILIAL, ESTADO, INSCREST) values
    ('01', 'SP', '816.417.263.110');

insert into TBFINANCAD (ANO, MES, INFLACAO, APLICACAO, FINANCIAME, TAXALIVRE) values
    ('2025', '01', 0.40, 0.90, 2.10, 1.00),
    ('2025', '02', 0.60, 0.95, 2.20, 1.00),
    ('2025', '03', 0.50, 0.95, 2.20, 1.00);

insert into PLACONT (CODREDUZ, CLASCONT, DESCR) values
    ('00001', '1101001', 'Caixa'),
    ('00002', '1103001', 'Mercadorias para revenda'),
    ('00003', '3101001', 'Receita de vendas');
