-- Legal messages, classifications and CFOPs. They are demo texts and figures, not current law.

insert into TABMENSCAD (CM, TIPO, USOMENS, DISCRMENS) values
    ('01', 'I', 'I', 'Isento de ICMS'),
    ('02', 'I', 'A', 'ICMS recolhido por substituição tributária'),
    ('03', 'I', ' ', 'Base de cálculo do ICMS reduzida'),
    ('04', 'I', 'D', 'ICMS diferido'),
    ('05', 'I', 'N', 'Não incidência do ICMS'),
    ('06', 'I', 'I', 'Isento de ICMS: remessa para a Zona Franca de Manaus'),
    ('07', 'I', 'I', 'Isento de ICMS: venda a órgão público'),
    ('08', 'I', 'O', 'ICMS destacado no cupom fiscal'),
    ('09', 'I', 'P', 'ICMS suspenso'),
    ('10', 'P', 'I', 'Isento de IPI');

insert into CLAFISCCAD (CF, CLASFISCAL, PERCIPI, CM, ISENOUTR) values
    ('0001', '3214.90.00', 0, ' ',  'I'),
    ('0002', '2523.29.10', 0, ' ',  'I'),
    ('0003', '2505.10.00', 0, ' ',  'O'),
    ('0004', '6904.10.00', 0, ' ',  'I'),
    ('0005', '6907.21.00', 0, ' ',  'I'),
    ('0006', '3209.10.10', 0, ' ',  'I'),
    ('0007', '3917.23.00', 0, ' ',  'I'),
    ('0008', '8544.49.00', 5, ' ',  'I'),
    ('0009', '8467.21.00', 8, ' ',  'I'),
    ('0010', '7317.00.90', 0, ' ',  'I'),
    ('0011', '6910.10.00', 0, ' ',  'I'),
    ('0012', '8419.19.90', 0, '10', 'I'),
    ('0013', '4407.11.00', 0, ' ',  'I'),
    ('0014', '8205.59.00', 0, ' ',  'I'),
    ('0015', '3101.00.00', 0, ' ',  'O'),
    ('0016', '7214.20.00', 0, ' ',  'I');

insert into CADACFOCAD (CFO, DESCCFO, APURADIFE) values
    ('1102', 'Compra para comercialização',                     'N'),
    ('1152', 'Transferência para comercialização',              'N'),
    ('1202', 'Devolução de venda',                              'N'),
    ('1403', 'Compra com substituição tributária',              'N'),
    ('1409', 'Transferência com substituição tributária',       'N'),
    ('1411', 'Devolução de venda com substituição tributária',  'N'),
    ('1556', 'Compra para uso ou consumo',                      'N'),
    ('1949', 'Outra entrada',                                   'N'),
    ('2102', 'Compra para comercialização',                     'N'),
    ('2152', 'Transferência para comercialização',              'N'),
    ('2202', 'Devolução de venda',                              'N'),
    ('2403', 'Compra com substituição tributária',              'N'),
    ('2409', 'Transferência com substituição tributária',       'N'),
    ('2411', 'Devolução de venda com substituição tributária',  'N'),
    ('2556', 'Compra para uso ou consumo',                      'S'),
    ('2949', 'Outra entrada',                                   'N'),
    ('5102', 'Venda de mercadoria',                             'N'),
    ('5152', 'Transferência de mercadoria',                     'N'),
    ('5202', 'Devolução de compra',                             'N'),
    ('5405', 'Venda com substituição tributária',               'N'),
    ('5409', 'Transferência com substituição tributária',       'N'),
    ('5411', 'Devolução de compra com substituição tributária', 'N'),
    ('5910', 'Remessa de brinde',                               'N'),
    ('5949', 'Outra saída',                                     'N'),
    ('6102', 'Venda de mercadoria',                             'N'),
    ('6152', 'Transferência de mercadoria',                     'N'),
    ('6202', 'Devolução de compra',                             'N'),
    ('6405', 'Venda com substituição tributária',               'N'),
    ('6409', 'Transferência com substituição tributária',       'N'),
    ('6411', 'Devolução de compra com substituição tributária', 'N'),
    ('6910', 'Remessa de brinde',                               'N'),
    ('6949', 'Outra saída',                                     'N');

insert into TABSERVLIF (FILIAL, CODSERV, DESCSERV1, DESCSERV2) values
    ('01', '14.06', 'Instalação e montagem de aparelhos', 'prestadas ao usuário final');

-- Roof tiles sold from Minas Gerais to São Paulo: contributors get a reduced base.
insert into BASECALFAT (CODPRO, ESTADOORIGEM, ESTADODESTINO, ALIQUOTAPRODUTO, ALIQCONT, ALIQNCONT, BASECALCPRODUTO,
        BASECONT, BASENCONT, CODMENS) values
    ('00018', 'MG', 'SP', 'N', 12, 18, 'N', 80, 100, '03');

insert into TABPARAFAT (NOVALEGIS) values ('S');
insert into PARFILIFAT (FILIAL) values ('01'), ('02');
