-- The additional data that the programs read by the OID of their definition.

create table #DADO (N int identity(1,1), OID int, NOME varchar(60), NOMEINTERNO varchar(100));
insert into #DADO (OID, NOME, NOMEINTERNO) values
    (9038,  'CNPJ',                                       ''),
    (9044,  'CPF',                                        ''),
    (3009,  'Inscrição estadual',                         ''),
    (16353, 'Data de nascimento',                         ''),
    (17648, 'Contribuinte de ICMS',                       ''),
    (18028, 'Inscrição Suframa',                          ''),
    (27154, 'Órgão público',                              ''),
    (23735, 'Apelido',                                    'APELIDO_CLIENTE'),
    (19566, 'Cidade da área da Suframa',                  ''),
    (16139, 'Caixa do usuário',                           ''),
    (2001,  'Área de venda do usuário',                   ''),
    (20001, 'Área de venda do usuário na frente de loja', ''),
    (16265, 'Condição usada nas vendas',                  'FORMADEPAGAR_SISTEMADEVENDAS'),
    (16437, 'Operação dos títulos',                       ''),
    (22735, 'Tipo de encargo',                            ''),
    (22736, 'Valor do encargo',                           ''),
    (23844, 'Emite boleto',                               ''),
    (16432, 'Comissão à vista',                           ''),
    (19749, 'Comissão parcelada',                         ''),
    (19752, 'Tarifa por comprovante',                     ''),
    (19753, 'Prazo de pagamento à vista',                 ''),
    (16433, 'Prazo de pagamento',                         ''),
    (19754, 'Data-base em dia útil',                      ''),
    (19755, 'Vencimento em dia útil',                     ''),
    (16434, 'Operação dos recebimentos',                  ''),
    (16435, 'Operação das comissões',                     ''),
    (16436, 'Operação dos créditos reconhecidos',         ''),
    (25033, 'Taxa de depreciação',                        ''),
    (26704, 'Taxa de depreciação opcional',               '');

insert into ITEM (OID, NOME) select 60000 + N, NOME from #DADO;
insert into CATEGORIA (OID, RSUPER, NOMEINTERNO) select 60000 + N, 40019, NOMEINTERNO from #DADO;
insert into DADOADICIONAL (OID, RTIPO) select OID, 60000 + N from #DADO;
drop table #DADO;
