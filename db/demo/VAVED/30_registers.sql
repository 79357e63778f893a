-- Services, routes and the other small shared registers.

insert into CADTEXTCAD (CODPRO, DESCR, DESCTEXT2, UNID1, PRECOVEN, TAXISS, UTIVENDA) values
    ('T0001', 'Instalação de aquecedor',     'com teste de funcionamento', 'SV', 180.00, 5, 'S'),
    ('T0002', 'Corte de madeira sob medida', ' ',                          'SV',  12.00, 5, 'S'),
    ('T0003', 'Palete retornável',           ' ',                          'UN',  35.00, 0, 'N');
update CADTEXTCAD set CODINTERNO = CODPRO, ORIGEM = 'N', INCICMS = 100;

insert into TIPODEPCAD (CODTIPO, DESCRICAO, ATUALRES, ICMS, IPI, CODMENS, ISENOUT) values
    ('D', 'Depósito fechado',     'N', 'N', 'N', '05', 'O'),
    ('R', 'Depósito de reservas', 'S', 'N', 'N', '05', 'O');

insert into TABROTECAD (CODROTE, DESCROT) values
    ('01', 'Centro e Zona Sul'),
    ('02', 'Contagem e Betim'),
    ('03', 'Campinas e região'),
    ('04', 'Interestadual');

insert into LISTAPREST (CODIGO, DESCR) values
    ('01', 'Varejo'),
    ('02', 'Construtoras');

insert into REPRESECAD (CODREP, NOME) values
    ('00001', 'Horizonte Representações'),
    ('00002', 'Álvaro Mendes Teixeira');

insert into TBATIVICAD (CODATIV, DESCRICAO) values
    ('01', 'Construção civil'),
    ('02', 'Comércio de materiais'),
    ('03', 'Condomínios');

insert into MOTIVOSCAD (MOTIVO, NOME) values
    ('001', 'Preço'),
    ('002', 'Falta de estoque'),
    ('003', 'Prazo de entrega');

insert into MOTDEVOCAD (CODMOTDEV, DESCRICAO) values
    ('01', 'Produto com defeito'),
    ('02', 'Sobra de obra');

insert into FORREEMCAD (CODREEM, DESCRICAO) values
    ('01', 'Crédito na loja'),
    ('02', 'Dinheiro');
