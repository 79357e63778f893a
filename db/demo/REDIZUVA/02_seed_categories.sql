-- The categories that the programs know by OID or by internal name.

create table #CATEGORIA (OID int, RSUPER int, NOME varchar(60), NOMEINTERNO varchar(100));

-- The root and its branches.
insert into #CATEGORIA (OID, RSUPER, NOME, NOMEINTERNO) values
    (40000, 40000, 'Categorias',                 ''),
    (40001, 40000, 'Papéis de pessoa',           ''),
    (40002, 40000, 'Tipos de endereço',          ''),
    (40003, 40000, 'Tipos de comunicação',       ''),
    (40004, 40000, 'Tipos de documento',         ''),
    (40005, 40000, 'Classes de documento',       ''),
    (40006, 40000, 'Situações',                  ''),
    (40007, 40000, 'Tipos de ato financeiro',    ''),
    (40008, 40000, 'Tipos de pagamento',         ''),
    (40009, 40000, 'Tipos de cobrança',          'TIPODECOBRANCA'),
    (40010, 40000, 'Tipos de parcela',           ''),
    (40011, 40000, 'Regras de vencimento',       ''),
    (40012, 40000, 'Formas de cálculo',          ''),
    (40013, 40000, 'Ficha financeira',           ''),
    (40014, 40000, 'Avaliação de fornecedor',    ''),
    (40015, 40000, 'Numeração serial',           ''),
    (40016, 40000, 'Padrões de emissão de nota', ''),
    (40017, 40000, 'Títulos do fluxo de caixa',  ''),
    (40018, 40000, 'Tipos de utilização',        ''),
    (40019, 40000, 'Dados adicionais',           ''),
    (40020, 40000, 'Parâmetros',                 ''),
    (19267, 40000, 'Naturezas de operação',      ''),
    (21028, 40000, 'Tipos de promoção',          '');

-- Persons, their addresses and their users.
insert into #CATEGORIA (OID, RSUPER, NOME, NOMEINTERNO) values
    (1000,  40001, 'Contato',                        ''),
    (1001,  40001, 'Funcionário',                    ''),
    (2121,  40001, 'Cliente',                        ''),
    (2125,  40001, 'Fornecedor',                     ''),
    (2128,  40001, 'Revenda',                        ''),
    (1068,  40002, 'Endereço comercial',             'ENDERECO_COMERCIAL'),
    (40101, 40002, 'Endereço de cobrança',           'ENDERECO_COBRANCA'),
    (40102, 40002, 'Endereço de entrega',            'ENDERECO_ENTREGA'),
    (1071,  40003, 'Telefone',                       'COMUNICACAO_TELEFONE'),
    (40103, 40003, 'Fax',                            'COMUNICACAO_FAX'),
    (19526, 40003, 'CNPJ/CPF do endereço',           'CNPJENTREGA'),
    (19530, 40003, 'Inscrição estadual do endereço', ''),
    (17939, 40013, 'Primeira compra',                ''),
    (17943, 40013, 'Última compra',                  ''),
    (17947, 40013, 'Maior compra',                   ''),
    (17951, 40013, 'Maior saldo',                    ''),
    (17955, 40013, 'Maior atraso',                   ''),
    (17959, 40013, 'Número de atrasos',              ''),
    (17967, 40013, 'Número de compras à vista',      ''),
    (17971, 40013, 'Número de compras a prazo',      ''),
    (27100, 40014, 'Ótimo',                          ''),
    (27101, 40014, 'Bom',                            ''),
    (27102, 40014, 'Regular',                        ''),
    (27103, 40014, 'Insuficiente',                   ''),
    (27104, 40014, 'Qualificado',                    ''),
    (27105, 40014, 'Desqualificado',                 ''),
    (10449, 40018, 'Filial padrão',                  '');

-- Documents, titles and their settlement.
insert into #CATEGORIA (OID, RSUPER, NOME, NOMEINTERNO) values
    (2472,  40005, 'Nota de entrada',           ''),
    (2473,  40005, 'Nota de saída',             ''),
    (15933, 40005, 'Nota de crédito',           ''),
    (2346,  40006, 'Quitado',                   ''),
    (2347,  40006, 'Em aberto',                 ''),
    (2348,  40006, 'Cancelado',                 ''),
    (2396,  40006, 'Pagamento efetuado',        ''),
    (2718,  40007, 'Baixa',                     ''),
    (2721,  40007, 'Baixa em lote',             ''),
    (12674, 40007, 'Estorno',                   ''),
    (2385,  40008, 'Cancelamento',              ''),
    (2976,  40008, 'Crédito parcial',           ''),
    (2977,  40008, 'Quitação',                  ''),
    (2485,  40009, 'Conta corrente',            ''),
    (40104, 40009, 'Cobrança bancária',         ''),
    (2333,  40012, 'Valor fixo',                ''),
    (2334,  40012, 'Valor por dia',             ''),
    (2335,  40012, 'Percentual do saldo',       ''),
    (2336,  40012, 'Percentual ao mês',         ''),
    (23045, 40012, 'Percentual',                ''),
    (23050, 40012, 'Valor',                     ''),
    (40105, 40017, 'Recebimentos de clientes',  ''),
    (40106, 40017, 'Pagamentos a fornecedores', '');

-- Instalments and their due dates.
insert into #CATEGORIA (OID, RSUPER, NOME, NOMEINTERNO) values
    (1159, 40010, 'À vista',                             'TIPODEPARCELA_A_VISTA'),
    (1160, 40010, 'Entrada',                             'TIPODEPARCELA_ENTRADA'),
    (1161, 40010, 'Contra apresentação',                 ''),
    (2311, 40010, 'A prazo',                             ''),
    (1164, 40011, 'Dias corridos',                       ''),
    (2312, 40011, 'Dias úteis',                          ''),
    (2313, 40011, 'Meses de 30 dias',                    ''),
    (1168, 40011, 'Fora o mês',                          ''),
    (1169, 40011, 'Fora a quinzena',                     ''),
    (1170, 40011, 'Fora a semana',                       ''),
    (1173, 40011, 'A partir da parcela anterior',        ''),
    (1175, 40011, 'Fim de semana: adiar para segunda',   ''),
    (1176, 40011, 'Fim de semana: antecipar para sexta', ''),
    (1177, 40011, 'Domingo: antecipar para sábado',      ''),
    (1179, 40011, 'Feriado: adiar',                      ''),
    (1180, 40011, 'Feriado: antecipar',                  '');

-- Goods and notes.
insert into #CATEGORIA (OID, RSUPER, NOME, NOMEINTERNO) values
    (24290, 40015, 'Interna',                     'TIPO_NUM_SERIAL_INTERNO'),
    (24301, 40015, 'Código de barras',            ''),
    (24311, 40015, 'Dispensada',                  ''),
    (24319, 40015, 'Do fabricante',               'TIPO_NUM_SERIAL_FABRICANTE'),
    (21043, 21028, 'Brinde',                      ''),
    (40111, 40016, 'Imediata',                    'PADEMISNFIMEDIATA'),
    (40112, 40016, 'Em lote',                     'PADEMISNFEMLOTE'),
    (40113, 40016, 'Manual',                      'PADEMISNFMANUAL'),
    (40121, 19267, 'Venda de mercadoria',         ''),
    (40122, 19267, 'Compra para comercialização', ''),
    (40123, 19267, 'Transferência',               ''),
    (40124, 19267, 'Devolução',                   ''),
    (40125, 19267, 'Outras entradas',             ''),
    (40126, 19267, 'Outras saídas',               ''),
    (40127, 19267, 'Remessa de brinde',           '');

-- Sales, quotes, places, and what suppliers classify their goods by.
insert into #CATEGORIA (OID, RSUPER, NOME, NOMEINTERNO) values
    (21007, 40000, 'Tipos de produto em promoção', ''),
    (21051, 40000, 'Tipos de promoção por plano',  ''),
    (21044, 21028, 'Queima de estoque',            ''),
    (27170, 40000, 'Tipos de orçamento',           ''),
    (40131, 27170, 'Balcão',                       ''),
    (40132, 27170, 'Obra',                         ''),
    (40133, 27170, 'Reposição',                    ''),
    (21066, 40000, 'Disponibilidades',             ''),
    (40134, 21066, 'Imediata',                     ''),
    (40135, 21066, 'Sob encomenda',                ''),
    (23891, 40000, 'Tipos de alteração de pedido', ''),
    (40136, 23891, 'Troca de produto',             ''),
    (40137, 23891, 'Mudança de entrega',           ''),
    (40138, 40000, 'Cidades',                      'CIDADE'),
    (22950, 40000, 'Famílias de fornecedor',       ''),
    (40139, 22950, 'Revestimentos',                ''),
    (40140, 40139, 'Porcelanatos',                 ''),
    (22945, 40000, 'Linhas de fornecedor',         ''),
    (40141, 22945, 'Linha Mármore',                ''),
    (22955, 40000, 'Medidas de fornecedor',        ''),
    (40142, 22955, '60 x 60',                      ''),
    (27611, 40000, 'Bitolas',                      ''),
    (40143, 27611, '10 mm',                        ''),
    (27612, 40000, 'Tonalidades',                  ''),
    (40144, 27612, 'Bege',                         '');

insert into ITEM (OID, NOME) select OID, NOME from #CATEGORIA;
insert into CATEGORIA (OID, RSUPER, NOMEINTERNO) select OID, RSUPER, NOMEINTERNO from #CATEGORIA;
drop table #CATEGORIA;
