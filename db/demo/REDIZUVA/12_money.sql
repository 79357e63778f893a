-- Currencies, the bank and the cash boxes.

insert into ITEM (OID, CID, NOME) values
    (50701, 76, 'Real'),
    (50702, 76, 'Dólar');
insert into MOEDA (OID, SIMBOLO, CASASDECIMAIS) values
    (50701, 'R$',  2),
    (50702, 'US$', 2);
insert into VALORDIARIO (OID, RMOEDABASE, RMOEDA, DATACOTACAO, VALOR) values
    (64001, 50701, 50702, '20240102', 4),
    (64002, 50701, 50702, '20250102', 5);

insert into ITEM (OID, CODIGO, NOME, RESCOPO) values
    (50031, '001',     'Caixa 1',          7),
    (50032, '002',     'Caixa 2',          7),
    (50036, '003',     'Caixa Campinas',   7),
    (50033, '999',     'Banco das Gerais', 7),
    (50034, '0123',    'Agência Centro',   50033),
    (50035, '45678-9', 'Conta Movimento',  50034);
insert into PESSOABANCARIA (OID, FICHALINHA1, FICHALINHA2) values
    (50033, 'Após o vencimento, cobrar juros de mora.', 'Não receber após 30 dias do vencimento.'),
    (50034, '',                                         '');
insert into CAIXABANCARIA (OID, RITEM, TIPO) values
    (50031, 50011, 2),
    (50032, 50011, 2),
    (50036, 50012, 2),
    (50035, 50011, 1);

insert into ITEM (OID, NOME) values
    (50951, 'Promessa de pagamento'),
    (50952, 'Carta de cobrança enviada');
insert into OCORRENCIACOBRANCA (OID) values (50951), (50952);
