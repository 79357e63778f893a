-- The named parameters. To add one, add a line: its internal name, its global value and what it is for.
-- A branch, company or user without a value of its own reads the global one.

create table #PARAMETRO (N int identity(1,1), NOMEINTERNO varchar(100), VALOR varchar(254), NOME varchar(100));

-- Company: codes, currencies and display.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('MOEDA1',                '50701',    'Moeda corrente'),
    ('MOEDA2',                '50702',    'Segunda moeda'),
    ('SEPARADOR_DECIMAL',     ',',        'Separador decimal'),
    ('FUSO_HORARIO',          '0',        'Horas de diferença para o servidor'),
    ('CALENDARIOCORRENTE',    '50902',    'Calendário de feriados'),
    ('TAMANHO_CODIGO_FILIAL', '2',        'Tamanho do código de filial'),
    ('ESTR_CLASSEPRODUTO',    '99.99.99', 'Estrutura das classes de produto'),
    ('ESTR_LOCALFISICO',      '99.99.99', 'Estrutura dos locais físicos'),
    ('CHAVEMOVIM',            'C',        'Chave do produto nos movimentos'),
    ('CHAVEMOVIMFL',          '',         'Chave do produto na frente de loja'),
    ('CHAVE2PROD',            '0',        'Segunda chave do produto'),
    ('CHAVELISTA',            '10031',    'Chave da lista de preços'),
    ('CODBARRA',              'N',        'Usa código de barras'),
    ('DIGITOCODPRO',          'N',        'Código do produto tem dígito'),
    ('DIGREF',                'N',        'Referência tem dígito'),
    ('TAMCLASSE',             '6',        'Tamanho do código de classe'),
    ('ORDPROPIA',             'N',        'Usa ordenação própria'),
    ('LOGO_IMPRESSAO_KORVEL', '',         'Logotipo dos relatórios');

-- Prices, costs and stock.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('NDECPRUNIE',                     '2',          'Decimais do preço unitário'),
    ('ARREPRECO',                      '2',          'Arredondamento de preços'),
    ('CODIGOPRECOCUSTO',               'PERNAMBUCO', 'Letras do preço de custo cifrado'),
    ('PRECO_VENDA_DINAMICO',           'N',          'Preço calculado pelo custo'),
    ('PRECO_POR_ESTADO_DESTINO',       'N',          'Preço conforme o estado de destino'),
    ('PRECO_LISTA_OFERTA',             'N',          'Preço de lista nas ofertas'),
    ('UTILIZA_PRECO_CLIENTE',          'N',          'Preços por cliente'),
    ('PARAREAVEN',                     'N',          'Preços por área de venda'),
    ('CODIGO_AREA_VENDA_FRENTELOJA',   '',           'Área de venda da frente de loja'),
    ('CUSTO_ULTIMA_COMPRA_POR_FILIAL', 'N',          'Custo da última compra por filial'),
    ('TAXACORRECAOCUSTOS',             '18582',      'Taxa de correção dos custos'),
    ('DTATUCUSTO',                     '',           'Última atualização do custo médio'),
    ('MESPROC',                        '3',          'Mês de processamento'),
    ('ANOPROC',                        '2025',       'Ano de processamento'),
    ('FORMADEPAGAMENTO_FORNECEDOR',    '50503',      'Condição de pagamento do fornecedor'),
    ('CONTROLE_LOTE_TONALIDADE',       'N',          'Controla lotes e tonalidades'),
    ('TRATAR_CODIGO_HEXA',             'N',          'Controla códigos hexa'),
    ('PRODUTO_EM_TRANSITO',            'N',          'Transferências ficam em trânsito'),
    ('GERA_NF_OUTRAS_ES',              'N',          'Gera nota de retirada de depósito');

-- Budgets and the checkout.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('CHECKOUTSIMPLIFICADO',                        'N',     'Check-out simplificado'),
    ('CLIENTE_PADRAO_FL',                           '50112', 'Cliente da venda sem cadastro'),
    ('LIBERA_CHECKOUT_SEM_ESTOQUE',                 'N',     'Vende sem estoque'),
    ('PROD_SEM_EST',                                'N',     'Vende itens fora do estoque'),
    ('TIPO_ENTREGA_PADRAO',                         'C',     'Tipo de entrega padrão'),
    ('ORCAMENTO_COM_CONJUNTO',                      'S',     'Orçamentos com conjuntos'),
    ('ORCAMENTO_COM_REVENDA',                       'N',     'Orçamentos com revenda'),
    ('ORCAMENTO_COM_SUPERVISAO',                    'S',     'Orçamentos com supervisão'),
    ('CONFERIR_PEDIDO',                             'N',     'Pedidos passam por conferência'),
    ('CONSISTE_VALIDADE_ORCAMENTO',                 'N',     'Recusa orçamento vencido'),
    ('CANCELAPEDIDONFCANCELADA',                    'N',     'Cancelar a nota cancela o pedido'),
    ('SENHA_HISTORICO_ORCAMENTO',                   'N',     'Senha para o histórico do orçamento'),
    ('LIBERA_ORC_CLIENTE',                          'N',     'Usuário libera orçamentos'),
    ('PEDLIVRE',                                    'N',     'Usuário faz pedido livre'),
    ('APROVA_PROMOCAO',                             'N',     'Usuário aprova promoções'),
    ('INCLUI_CIDADE_FRENTE_DE_LOJA',                'S',     'Usuário cadastra cidades'),
    ('TRATA_MENSAGEM',                              'S',     'Avisa aniversários de clientes'),
    ('VISUALIZA_APELIDO_CONTATO_CREDIARIO',         'N',     'Procura de cliente mostra apelido'),
    ('VISUALIZA_CIDADE_ESTADO_PROCURA_CLIENTE',     'N',     'Procura de cliente mostra cidade'),
    ('INT_CHECKFECH_DEVOLUCAO',                     'N',     'Aceita devolução como pagamento'),
    ('VENDA_RECEBIMENTO_ANTECIPADO',                'N',     'Aceita recebimento antecipado'),
    ('CONDPAGTO_TROCA_POSTERIOR',                   '',      'Condição com troca posterior'),
    ('BLOQUEAR_ALTERACAO_VENCIMENTO_PARCELA',       'N',     'Vencimentos não podem ser alterados'),
    ('PERTOCHEQUE',                                 '',      'Modelo da leitora de cheques'),
    ('ECF_AVANCADO',                                'N',     'Impressora fiscal avançada'),
    ('SENHA_LIBERA_CANCELAMENTO_ECF',               'N',     'Senha para cancelar cupom'),
    ('ENVIAR_CUPOM_FISCAL_EXPEDICAO',               '',      'Cupom vai para a expedição'),
    ('EMITE_CUPOM_NÃO_FISCAL_ENTREGA_FUTURA_LOCAL', 'N',     'Cupom não fiscal na entrega futura'),
    ('PASTA_REQ_IMPRESSAO',                         '',      'Pasta das requisições de documentos'),
    ('PASTA_DOCUMENTOS_GERADOS',                    '',      'Pasta dos documentos gerados');

-- Credit and titles.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('LIMCRED',                      '2',     'Liberação de desconto (2: com senha)'),
    ('PEDIDO_ABERTO_SALDO_CLIENTE',  'N',     'Pedidos abertos consomem o limite'),
    ('NRO_DIAS_INATIVO',             '0',     'Dias sem compra até inativar'),
    ('VALOR_CLIENTE_INATIVO',        '0',     'Compra mínima do cliente ativo'),
    ('TPO_CHEQUE_DEV',               '',      'Operação de cheque devolvido'),
    ('TIPO_DOC_CHEQ_DEV',            '',      'Documento de cheque devolvido'),
    ('ORDENAFICHADECREDIARIO',       '',      'Ordem da ficha de crediário'),
    ('CODIGO_CDL',                   '',      'Código de acesso ao CDL'),
    ('SENHA_CDL',                    '',      'Senha de acesso ao CDL'),
    ('TRS_IDENTIFICACAO_FINANCEIRA', '',      'Financeira da integração TRS'),
    ('DUPLINF',                      'S',     'Duplicata leva o número da nota'),
    ('CODFILDUPL',                   'S',     'Duplicata começa pela filial'),
    ('DESDOBDUP',                    'N',     'Parcelas por número (N) ou letra'),
    ('DESDODUPL',                    'N',     'Desdobra duplicatas'),
    ('MAXNFDUPL',                    '6',     'Duplicatas por nota'),
    ('DUPDEV',                       'N',     'Duplicata na devolução'),
    ('NF_DOCDEORIGEM_CP_6_DIGITOS',  'N',     'Nota com seis dígitos a pagar'),
    ('TIPODOC_RECEBIMENTOENTREGA',   '',      'Documento do recebimento na entrega'),
    ('PRORROGACAO_COMISSAO_REVENDA', '0',     'Dias até pagar a revenda'),
    ('CONTABOLETA',                  '50035', 'Conta de cobrança dos boletos'),
    ('EMITE_BOLETA_AUTOMATICO',      'N',     'Imprime boletos após a venda');

-- Operation types, by OID.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('TPOAVISTA',                        '50401', 'Venda à vista'),
    ('TPOVAREJO',                        '50401', 'Venda a varejo'),
    ('TPOSUFRA',                         '50402', 'Venda para a Suframa'),
    ('TPOTRANSF',                        '50403', 'Transferência'),
    ('TPOOUTSAI',                        '50404', 'Outras saídas'),
    ('TPODEVOLU',                        '50408', 'Devolução de venda'),
    ('TPO_ORCAMENTO_INTERNO',            '50404', 'Orçamento interno'),
    ('TPO_NF_BRINDE',                    '50414', 'Nota de brinde'),
    ('TPO_COMISSAO_REVENDA',             '50415', 'Comissão de revenda'),
    ('TPOSAIDAMONTAGEMCONJUNTOS',        '50412', 'Saída para montagem'),
    ('TPOENTRADAMONTAGEMCONJUNTOS',      '50410', 'Entrada de montagem'),
    ('TPO_SAIDA_ESTORNO_MONTAGEM',       '50413', 'Saída por estorno de montagem'),
    ('TPO_ENTRADA_ESTORNO_MONTAGEM',     '50411', 'Entrada por estorno de montagem'),
    ('UTILIZA_TPO_ORCAMENTO_NOTAMANUAL', 'N',     'Nota manual usa a do orçamento');

-- Numbers and series of notes. A counter holds the last number given, and needs its global row to be written back.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('NUMATUALNF',          '000000', 'Última nota de mercadorias'),
    ('NUMATUALNFSERV',      '000000', 'Última nota de serviços'),
    ('NUMNFSD',             '000000', 'Última nota de saídas diversas'),
    ('NUMATUALDP',          '000000', 'Última duplicata'),
    ('NUMERO_NF_AUT_RMA',   '000000', 'Última nota de RMA'),
    ('NUMAUTNF',            'S',      'Numera as notas de saída'),
    ('NUMAUTNFE',           '1',      'Numeração das notas de entrada'),
    ('ALTNRONF',            'N',      'Número da nota pode ser alterado'),
    ('SERIE',               '1',      'Série das notas de saída'),
    ('SERIEE',              '1',      'Série das notas de entrada'),
    ('SERIENFSD',           '1',      'Série das saídas diversas'),
    ('SERIE_NOTA_ENTRADA',  '',       'Séries aceitas na entrada'),
    ('SERIE_NOTA_DEPOSITO', 'DEP',    'Série das notas de depósito'),
    ('SERIE_NF_AUT_RMA',    'RMA',    'Série das notas de RMA'),
    ('NUMEROSELO',          '',       'Número do selo fiscal'),
    ('SERIESELO',           '',       'Série do selo fiscal');

-- Taxes and fiscal periods.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('APURA_IPI',                             'N',  'Apura IPI'),
    ('ICMSUBST',                              'N',  'IPI na base da substituição'),
    ('PERCENTUAL_ISS',                        '5',  'Alíquota de ISS'),
    ('EMITE_NF_SERVICO',                      'N',  'Serviços saem em nota própria'),
    ('FRETEINCLUSONF',                        'S',  'Frete entra na nota'),
    ('BASE_CALCULO_FRETE_IGUAL_BASE_PRODUTO', 'N',  'Frete segue a base do produto'),
    ('MENSAGEM_TRIBUTARIA_ISENCAO_FRETE',     '',   'Mensagem que isenta o frete'),
    ('MENSAGEMSUFRAMA',                       '06', 'Mensagem dos itens Suframa'),
    ('CM_ORGAO_PUBLICO',                      '07', 'Mensagem dos itens de órgão público'),
    ('CODMENSAG',                             '08', 'Mensagem dos itens de cupom'),
    ('INICIO_PERIODO_VALIDO_LIVROS_FISCAIS',  '',   'Início do período fiscal aberto'),
    ('TERMINO_PERIODO_VALIDO_LIVROS_FISCAIS', '',   'Fim do período fiscal aberto'),
    ('PEDESENHA_DTNF_RETROATIVA',             'S',  'Controla notas retroativas'),
    ('NUM_DIAS_NAO_CALC_RENTABILIDADE',       '0',  'Limite de dias retroativos'),
    ('DTULTREN',                              '',   'Data da rentabilidade');

-- The printed note.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('PADEMISNF',                     '40111',                                   'Padrão de emissão'),
    ('PADEMISNFSD',                   '0',                                       'Padrão de emissão das saídas diversas'),
    ('PAGINANF',                      'N',                                       'Nota pode ter várias páginas'),
    ('MENSPAG',                       'Continuação da nota fiscal',              'Mensagem das páginas seguintes'),
    ('DESCMERC',                      '20',                                      'Linhas de itens na saída'),
    ('DESCMERCE',                     '20',                                      'Linhas de itens na entrada'),
    ('TAMDESCPRO',                    '35',                                      'Largura da descrição do produto'),
    ('TAMANHO_DESCRICAO_MENSAGEM_NF', '60',                                      'Largura das mensagens'),
    ('ORDENACAO_ITEM_NF',             '',                                        'Ordem dos itens'),
    ('SERVDIFE',                      'N',                                       'Serviços em quadro próprio'),
    ('QUANTITEM',                     '10',                                      'Itens da nota de serviços'),
    ('LINSERV',                       '5',                                       'Linhas de serviços'),
    ('COLSERV',                       '60',                                      'Largura das linhas de serviços'),
    ('NLTEXLIV',                      '5',                                       'Linhas de texto livre na saída'),
    ('NCTEXLIV',                      '60',                                      'Largura do texto livre na saída'),
    ('NLTEXLIVE',                     '5',                                       'Linhas de texto livre na entrada'),
    ('NCTEXLIVE',                     '60',                                      'Largura do texto livre na entrada'),
    ('REMTEXLIV',                     'N',                                       'Remaneja o texto livre'),
    ('MENLOCDIF',                     'N',                                       'Mensagens fiscais no texto livre'),
    ('IMPRMENS',                      'S',                                       'Imprime a mensagem da filial'),
    ('MENSAG',                        'Confira a mercadoria no ato da entrega.', 'Mensagem da filial'),
    ('TEMMENSTIPORETIRADANF',         'S',                                       'Imprime o tipo de retirada'),
    ('OBSSUFRA',                      '',                                        'Observação Suframa'),
    ('OBSSUFRA1',                     '',                                        'Observação Suframa, linha 1'),
    ('OBSSUFRA2',                     '',                                        'Observação Suframa, linha 2'),
    ('OBSSUFRA3',                     '',                                        'Observação Suframa, linha 3'),
    ('MAICFPIMP',                     '0',                                       'Maior classificação pré-impressa'),
    ('CODFISC',                       'N',                                       'Imprime o código fiscal'),
    ('DISCICMS',                      'S',                                       'Discrimina o ICMS'),
    ('IMPFISCAL',                     'N',                                       'Usa impressora fiscal'),
    ('ALCLINF',                       'N',                                       'Cliente pode ser alterado na nota'),
    ('USADTSAIDA',                    'S',                                       'Usa a data de saída'),
    ('CODTRANPA',                     '',                                        'Transportadora padrão'),
    ('CODMETRA',                      '',                                        'Meio de transporte padrão'),
    ('CALCQTVOL',                     'N',                                       'Calcula a quantidade de volumes'),
    ('CARACVOL',                      '1',                                       'Linhas de volumes na saída'),
    ('CARACVOLE',                     '1',                                       'Linhas de volumes na entrada');

-- Fixed assets.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('ATIVOFIXO_MOEDA1',      '50701', 'Primeira moeda do ativo'),
    ('ATIVOFIXO_MOEDA2',      '50702', 'Segunda moeda do ativo'),
    ('ATIVOFIXO_MOEDA3',      '',      'Terceira moeda do ativo'),
    ('ATIVOFIXO_MOEDA4',      '',      'Quarta moeda do ativo'),
    ('ATIVOFIXO_MOEDA5',      '',      'Quinta moeda do ativo'),
    ('INTCONT',               'N',     'Integra com a contabilidade'),
    ('CONTITCT',              '',      'Contabiliza por conta ou por item'),
    ('PLANO_CONTABIL_ATIVO',  '',      'Plano contábil do ativo'),
    ('PLANO_GERENCIAL_ATIVO', '',      'Plano gerencial do ativo');

-- Purchases.
insert into #PARAMETRO (NOMEINTERNO, VALOR, NOME) values
    ('IPI_PRECO_BRUTO', 'N', 'IPI do fornecedor sobre o preço bruto');

-- Values of one owner. Each branch numbers its own notes.
create table #PROPRIO (N int identity(1,1), RITEM int, NOMEINTERNO varchar(100), VALOR varchar(254));
insert into #PROPRIO (RITEM, NOMEINTERNO, VALOR) values
    (50011, 'SERIE',                       '1'),
    (50011, 'NUMATUALNF',                  '001000'),
    (50011, 'NUMATUALNFSERV',              '000100'),
    (50011, 'NUMATUALDP',                  '005000'),
    (50012, 'SERIE',                       '2'),
    (50012, 'NUMATUALNF',                  '002000'),
    (50012, 'NUMATUALNFSERV',              '000200'),
    (50012, 'NUMATUALDP',                  '006000'),
    (50201, 'FORMADEPAGAMENTO_FORNECEDOR', '50502'),
    (50202, 'IPI_PRECO_BRUTO',             'S');

-- A parameter is a category that names it, a definition, and a value for owner 1.
insert into ITEM (OID, NOME) select 70000 + N, NOME from #PARAMETRO;
insert into CATEGORIA (OID, RSUPER, NOMEINTERNO) select 70000 + N, 40020, NOMEINTERNO from #PARAMETRO;
insert into DADOADICIONAL (OID, RTIPO) select 71000 + N, 70000 + N from #PARAMETRO;
insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) select 72000 + N, 1, 71000 + N, VALOR from #PARAMETRO;
insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR)
select 73000 + v.N, v.RITEM, 71000 + p.N, v.VALOR from #PROPRIO v join #PARAMETRO p on p.NOMEINTERNO = v.NOMEINTERNO;
drop table #PARAMETRO;
drop table #PROPRIO;
