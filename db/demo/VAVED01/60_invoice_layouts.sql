-- The invoice layouts of every branch, for forms of 66 lines by 132 columns with a body of 20 lines (DESCMERC).
-- The demo has no pre-printed paper, so they print their own captions. docs/invoice-layouts.md explains the codes.
--
-- Each row has: line, column, field, calculation code, instruction code, mask, width, decimals, page condition.

create table #AMBAS (
    LINHA int, COLUNA int, CAMPO varchar(50), CODCALC int, CODINST int, MASCARA varchar(80), TAMIMPR int, DECIMAIS int,
    PRIPAG char(1)
);
select * into #MERCADORIAS from #AMBAS;
select * into #SERVICOS from #AMBAS;
select * into #ITEM from #AMBAS;

create table #CORPO (LINHA int);
insert into #CORPO values
    (23), (24), (25), (26), (27), (28), (29), (30), (31), (32),
    (33), (34), (35), (36), (37), (38), (39), (40), (41), (42);

---- Both invoices

-- The issuer, the number and the operation.
insert into #AMBAS values
    ( 0,   1, 'filiais->razsoc',             23,  0, '',              0, 0, ' '),
    ( 0, 108, '"Nº"',                         0,  0, '',              0, 0, ' '),
    ( 0, 115, 'mnumnota',                     0,  0, '',              0, 0, ' '),
    ( 1,   1, 'ENDERECO',                    60,  0, '',              0, 0, ' '),
    ( 1,  36, 'NUMERO',                      60,  0, '',              0, 0, ' '),
    ( 1,  44, 'BAIRRO',                      60,  0, '',              0, 0, ' '),
    ( 1, 108, '"Série"',                      0,  0, '',              0, 0, ' '),
    ( 1, 115, 'nfsaida->serie',               0,  0, '',              0, 0, ' '),
    ( 2,   1, 'CEP',                         60,  0, '@R 99999-999',  0, 0, ' '),
    ( 2,  12, 'CIDADE',                      60,  0, '',              0, 0, ' '),
    ( 2,  36, 'ESTADO',                      60,  0, '',              0, 0, ' '),
    ( 2,  44, 'Telefone',                    61,  0, '',              0, 0, ' '),
    ( 2, 108, '"Folha"',                      0,  0, '',              0, 0, ' '),
    ( 2, 115, 'StrZero(mnumpag, 2) + "/01"',  0,  0, '',              0, 0, ' '),
    ( 3,   1, '"CNPJ"',                       0,  0, '',              0, 0, ' '),
    ( 3,   6, 'filiais->cgc',                18,  0, '',              0, 0, ' '),
    ( 3,  28, '"Inscr. estadual"',            0,  0, '',              0, 0, ' '),
    ( 3,  44, 'Inscrição',                   62,  0, '',              0, 0, ' '),
    ( 4,   0, 'Replicate("-", 132)',          0,  0, '',              0, 0, ' '),
    ( 5,   1, '"Natureza da operação"',       0,  0, '',              0, 0, ' '),
    ( 5,  44, '"CFOP"',                       0,  0, '',              0, 0, ' '),
    ( 5,  70, '"Inscr. do substituto"',       0,  0, '',              0, 0, ' '),
    ( 5,  96, '"Emissão"',                    0,  0, '',              0, 0, ' '),
    ( 5, 115, '"Saída"',                      0,  0, '',              0, 0, ' '),
    ( 6,   1, 'natoper->desnatop',            0, 19, '',              0, 0, ' '),
    ( 6,  44, 'mcfos',                        0,  0, '',              0, 0, ' '),
    ( 6,  70, 'inscsub->inscrest',            0, 33, '',              0, 0, ' '),
    ( 6,  96, 'nfsaida->dtemis',              0,  0, '',              0, 0, ' '),
    ( 6, 115, 'complnf->dtsai',              16, 22, '',              0, 0, ' ');

-- The recipient.
insert into #AMBAS values
    ( 7,   0, '"-- DESTINATÁRIO " + Replicate("-", 116)',  0,  0, '',              0, 0, ' '),
    ( 8,   1, '"Nome / razão social"',                     0,  0, '',              0, 0, ' '),
    ( 8,  70, '"CNPJ / CPF"',                              0,  0, '',              0, 0, ' '),
    ( 8,  96, '"Inscrição estadual"',                      0,  0, '',              0, 0, ' '),
    ( 9,   1, 'Left(complnf->razsoc, 67)',                 0,  0, '',              0, 0, ' '),
    ( 9,  70, 'complnf->cgc',                             18,  0, '',              0, 0, ' '),
    ( 9,  96, 'complnf->inscrest',                         0,  0, '',              0, 0, ' '),
    (10,   1, '"Endereço"',                                0,  0, '',              0, 0, ' '),
    (10,  70, '"Bairro"',                                  0,  0, '',              0, 0, ' '),
    (10,  96, '"CEP"',                                     0,  0, '',              0, 0, ' '),
    (11,   1, 'Left(complnf->endereco, 67)',               0,  0, '',              0, 0, ' '),
    (11,  70, 'Left(complnf->bairro, 24)',                 0,  0, '',              0, 0, ' '),
    (11,  96, 'complnf->cep',                              0,  0, '@R 99999-999',  0, 0, ' '),
    (12,   1, '"Município"',                               0,  0, '',              0, 0, ' '),
    (12,  70, '"UF"',                                      0,  0, '',              0, 0, ' '),
    (12,  96, '"Telefone"',                                0,  0, '',              0, 0, ' '),
    (13,   1, 'Left(complnf->cidade, 67)',                 0,  0, '',              0, 0, ' '),
    (13,  70, 'complnf->estado',                           0,  0, '',              0, 0, ' '),
    (13,  96, 'complnf->fone',                            33,  0, '',              0, 0, ' ');

-- Up to nine instalments, and the total in words.
insert into #AMBAS values
    (14,   0, '"-- FATURA " + Replicate("-", 122)',          0,  0, '',                   0, 0, ' '),
    (15,   1, '"Duplicata     Vencimento           Valor"',  0,  0, '',                   0, 0, ' '),
    (15,  45, '"Duplicata     Vencimento           Valor"',  0,  0, '',                   0, 0, ' '),
    (15,  89, '"Duplicata     Vencimento           Valor"',  0,  0, '',                   0, 0, ' '),
    (16,   1, 'Left(contaareceber->codigo, 13)',             0, 21, '',                   0, 0, ' '),
    (16,  15, 'contaareceber->vencimento',                  44, 97, '',                   0, 0, ' '),
    (16,  27, 'contaareceber->valornamoeda1',                0, 97, '@Z 999,999,999.99',  0, 2, ' '),
    (16,  45, 'Left(contaareceber->codigo, 13)',             0, 11, '',                   0, 0, ' '),
    (16,  59, 'contaareceber->vencimento',                  44, 97, '',                   0, 0, ' '),
    (16,  71, 'contaareceber->valornamoeda1',                0, 97, '@Z 999,999,999.99',  0, 2, ' '),
    (16,  89, 'Left(contaareceber->codigo, 13)',             0, 11, '',                   0, 0, ' '),
    (16, 103, 'contaareceber->vencimento',                  44, 97, '',                   0, 0, ' '),
    (16, 115, 'contaareceber->valornamoeda1',                0, 97, '@Z 999,999,999.99',  0, 2, ' '),
    (17,   1, 'Left(contaareceber->codigo, 13)',             0, 11, '',                   0, 0, ' '),
    (17,  15, 'contaareceber->vencimento',                  44, 97, '',                   0, 0, ' '),
    (17,  27, 'contaareceber->valornamoeda1',                0, 97, '@Z 999,999,999.99',  0, 2, ' '),
    (17,  45, 'Left(contaareceber->codigo, 13)',             0, 11, '',                   0, 0, ' '),
    (17,  59, 'contaareceber->vencimento',                  44, 97, '',                   0, 0, ' '),
    (17,  71, 'contaareceber->valornamoeda1',                0, 97, '@Z 999,999,999.99',  0, 2, ' '),
    (17,  89, 'Left(contaareceber->codigo, 13)',             0, 11, '',                   0, 0, ' '),
    (17, 103, 'contaareceber->vencimento',                  44, 97, '',                   0, 0, ' '),
    (17, 115, 'contaareceber->valornamoeda1',                0, 97, '@Z 999,999,999.99',  0, 2, ' '),
    (18,   1, 'Left(contaareceber->codigo, 13)',             0, 11, '',                   0, 0, ' '),
    (18,  15, 'contaareceber->vencimento',                  44, 97, '',                   0, 0, ' '),
    (18,  27, 'contaareceber->valornamoeda1',                0, 97, '@Z 999,999,999.99',  0, 2, ' '),
    (18,  45, 'Left(contaareceber->codigo, 13)',             0, 11, '',                   0, 0, ' '),
    (18,  59, 'contaareceber->vencimento',                  44, 97, '',                   0, 0, ' '),
    (18,  71, 'contaareceber->valornamoeda1',                0, 97, '@Z 999,999,999.99',  0, 2, ' '),
    (18,  89, 'Left(contaareceber->codigo, 13)',             0, 11, '',                   0, 0, ' '),
    (18, 103, 'contaareceber->vencimento',                  44, 97, '',                   0, 0, ' '),
    (18, 115, 'contaareceber->valornamoeda1',                0, 97, '@Z 999,999,999.99',  0, 2, ' '),
    (19,   1, '"Valor por extenso"',                         0,  0, '',                   0, 0, ' '),
    (19,  20, 'Total por extenso',                          43,  0, '',                  99, 0, ' '),
    (20,  20, 'exten2',                                      0,  0, '',                   0, 0, ' ');

-- What opens and closes the body. Two lines stay free under it for the discount or the Suframa legend.
insert into #AMBAS values
    (22,   1, '"Cód.  Descrição"',                            0,  0, '',  0, 0, ' '),
    (22,  51, '"Un  Quantidade  Valor unit.   Valor total"',  0,  0, '',  0, 0, ' '),
    (23,   0, '',                                             0, 30, '',  0, 0, ' '),
    (43,   0, '',                                             0, 29, '',  0, 0, ' ');

-- The free text, and beside it the sale.
insert into #AMBAS values
    (57,   0, '"-- DADOS ADICIONAIS " + Replicate("-", 112)',  0,  0, '',  0, 0, ' '),
    (58,   1, 'Texto livre',                                  49,  0, '',  0, 0, ' '),
    (58,  70, '"Vendedor"',                                    0,  0, '',  0, 0, ' '),
    (58,  81, 'vendedo->nome',                                 0, 14, '',  0, 0, ' '),
    (59,  70, '"Pedido"',                                      0,  0, '',  0, 0, ' '),
    (59,  81, 'AllTrim(Str(pedicli->numped))',                 0, 31, '',  0, 0, ' '),
    (60,  70, '"Pagamento"',                                   0,  0, '',  0, 0, ' '),
    (60,  81, 'Condição',                                     56,  0, '',  0, 0, ' '),
    (62,  70, '"Continua na folha seguinte"',                  0,  0, '',  0, 0, 'S');

-- One line of the body, which is repeated on all twenty; the first starts the block with 20 instead of 9.
insert into #ITEM values
    ( 0,   1, 'itnfsai->codpro',   0,  9, '',               0, 0, ' '),
    ( 0,   7, 'produto->descr',   63, 98, '',              35, 0, ' '),
    ( 0,  51, 'itnfsai->unidade',  0, 98, '',               0, 0, ' '),
    ( 0,  54, 'itnfsai->quant',    0, 98, '999,999.999',    0, 3, ' '),
    ( 0,  66, 'Preço líquido',     3, 98, '9,999,999.99',   0, 2, ' '),
    ( 0,  79, 'Total líquido',     4, 98, '99,999,999.99',  0, 2, ' ');
insert into #AMBAS
select l.LINHA, i.COLUNA, i.CAMPO, i.CODCALC, i.CODINST, i.MASCARA, i.TAMIMPR, i.DECIMAIS, i.PRIPAG
from #CORPO l, #ITEM i;
update #AMBAS set CODINST = 20 where LINHA = 23 and CODINST = 9;

---- The goods invoice

-- Titles.
insert into #MERCADORIAS values
    ( 0,  70, '"NOTA FISCAL DE SAÍDA"',                          0,  0, '',  0, 0, ' '),
    (21,   0, '"-- DADOS DOS PRODUTOS " + Replicate("-", 110)',  0,  0, '',  0, 0, ' '),
    (22,  94, '"Cl. fiscal CST  ICMS   IPI   Valor IPI"',        0,  0, '',  0, 0, ' ');

-- Taxes and totals.
insert into #MERCADORIAS values
    (45,   0, '"-- CÁLCULO DO IMPOSTO " + Replicate("-", 110)',  0,  0, '',                0, 0, ' '),
    (46,   3, '"Base do ICMS"',                                  0,  0, '',                0, 0, ' '),
    (46,  21, '"Valor do ICMS"',                                 0,  0, '',                0, 0, ' '),
    (46,  37, '"Base ICMS subst."',                              0,  0, '',                0, 0, ' '),
    (46,  61, '"ICMS subst."',                                   0,  0, '',                0, 0, ' '),
    (46,  83, '"Serviços"',                                      0,  0, '',                0, 0, ' '),
    (46,  98, '"Valor do ISS"',                                  0,  0, '',                0, 0, ' '),
    (46, 114, '"Total dos produtos"',                            0,  0, '',                0, 0, ' '),
    (47,   1, 'Base',                                           35,  0, '999,999,999.99',  0, 2, '*'),
    (47,  20, 'ICMS',                                           36,  0, '999,999,999.99',  0, 2, '*'),
    (47,  39, 'nfsaida->basestrib',                              0,  0, '999,999,999.99',  0, 2, '*'),
    (47,  58, 'nfsaida->valsubstri',                             0,  0, '999,999,999.99',  0, 2, '*'),
    (47,  77, 'nfsaida->valservico',                             0,  0, '999,999,999.99',  0, 2, '*'),
    (47,  96, 'nfsaida->valiss',                                 0,  0, '999,999,999.99',  0, 2, '*'),
    (47, 118, 'Produtos',                                        6,  0, '999,999,999.99',  0, 2, '*'),
    (48,  10, '"Frete"',                                         0,  0, '',                0, 0, ' '),
    (48,  28, '"Seguro"',                                        0,  0, '',                0, 0, ' '),
    (48,  38, '"Outras despesas"',                               0,  0, '',                0, 0, ' '),
    (48,  64, '"Desconto"',                                      0,  0, '',                0, 0, ' '),
    (48,  79, '"Valor do IPI"',                                  0,  0, '',                0, 0, ' '),
    (48, 119, '"TOTAL DA NOTA"',                                 0,  0, '',                0, 0, ' '),
    (49,   1, 'nfsaida->valfrete',                               0,  0, '999,999,999.99',  0, 2, '*'),
    (49,  20, 'nfsaida->valseguro',                              0,  0, '999,999,999.99',  0, 2, '*'),
    (49,  39, 'nfsaida->outrasdespesasinclusas',                 0,  0, '999,999,999.99',  0, 2, '*'),
    (49,  58, 'nfsaida->desconto',                               0,  0, '999,999,999.99',  0, 2, '*'),
    (49,  77, 'nfsaida->valipi',                                 0,  0, '999,999,999.99',  0, 2, '*'),
    (49, 118, 'nfsaida->valcontab',                              0,  0, '999,999,999.99',  0, 2, '*');

-- The carrier and the volumes.
insert into #MERCADORIAS values
    (50,   0, '"-- TRANSPORTE " + Replicate("-", 118)',  0,  0, '',             0, 0, ' '),
    (51,   1, '"Transportador"',                         0,  0, '',             0, 0, ' '),
    (51,  44, '"Frete"',                                 0,  0, '',             0, 0, ' '),
    (51,  83, '"Placa"',                                 0,  0, '',             0, 0, ' '),
    (51,  96, '"UF"',                                    0,  0, '',             0, 0, ' '),
    (51, 108, '"CNPJ / CPF"',                            0,  0, '',             0, 0, ' '),
    (52,   1, 'TABTRAN->NOME',                           0, 16, '',             0, 0, ' '),
    (52,  44, 'Frete por conta',                        48,  0, '',             0, 0, ' '),
    (52,  83, 'mplaca',                                  0,  0, '',             0, 0, ' '),
    (52,  96, 'muf_veic',                                0,  0, '',             0, 0, ' '),
    (52, 108, 'tabtran->cgc',                           18,  0, '',             0, 0, ' '),
    (53,   1, '"Endereço"',                              0,  0, '',             0, 0, ' '),
    (53,  64, '"Município"',                             0,  0, '',             0, 0, ' '),
    (53,  96, '"UF"',                                    0,  0, '',             0, 0, ' '),
    (53, 108, '"Inscrição estadual"',                    0,  0, '',             0, 0, ' '),
    (54,   1, 'tabtran->endereco',                       0,  0, '',             0, 0, ' '),
    (54,  64, 'tabtran->cidade',                         0,  0, '',             0, 0, ' '),
    (54,  96, 'tabtran->estado',                         0,  0, '',             0, 0, ' '),
    (54, 108, 'tabtran->inscrest',                       0,  0, '',             0, 0, ' '),
    (55,   1, '"Volumes"',                               0,  0, '',             0, 0, ' '),
    (55,  20, '"Espécie"',                               0,  0, '',             0, 0, ' '),
    (55,  44, '"Marca"',                                 0,  0, '',             0, 0, ' '),
    (55,  64, '"Número"',                                0,  0, '',             0, 0, ' '),
    (55,  97, '"Peso bruto"',                            0,  0, '',             0, 0, ' '),
    (55, 120, '"Peso líquido"',                          0,  0, '',             0, 0, ' '),
    (56,   1, 'carvolu->quantid',                        0, 24, '@Z 999,999',   0, 0, ' '),
    (56,  20, 'carvolu->especie',                        0, 99, '',             0, 0, ' '),
    (56,  44, 'carvolu->marca',                          0, 99, '',             0, 0, ' '),
    (56,  64, 'carvolu->numero',                         0, 99, '',             0, 0, ' '),
    (56,  96, 'carvolu->pesobruto',                      0, 99, '999,999.999',  0, 3, ' '),
    (56, 121, 'carvolu->pesoliqu',                       0, 99, '999,999.999',  0, 3, ' ');

-- The tax columns of each line of the body.
delete from #ITEM;
insert into #ITEM values
    ( 0,  94, 'Classificação',     32, 98, '',               0, 0, ' '),
    ( 0, 105, 'itnfsai->ct',        0, 98, '',               0, 0, ' '),
    ( 0, 109, 'itnfsai->aliqicms',  0, 98, '99.99',          0, 2, ' '),
    ( 0, 115, 'itnfsai->aliqipi',   0, 98, '@Z 99.99',       0, 2, ' '),
    ( 0, 122, 'IPI do item',        5, 98, '@Z 999,999.99',  0, 2, ' ');
insert into #MERCADORIAS
select l.LINHA, i.COLUNA, i.CAMPO, i.CODCALC, i.CODINST, i.MASCARA, i.TAMIMPR, i.DECIMAIS, i.PRIPAG
from #CORPO l, #ITEM i;

---- The service invoice

-- Titles.
insert into #SERVICOS values
    ( 0,  70, '"NOTA FISCAL DE SERVIÇOS"',                       0,  0, '',  0, 0, ' '),
    (21,   0, '"-- SERVIÇOS PRESTADOS " + Replicate("-", 110)',  0,  0, '',  0, 0, ' ');

-- The service tax and the total.
insert into #SERVICOS values
    (45,   0, '"-- CÁLCULO DO ISS " + Replicate("-", 114)',  0,  0, '',                0, 0, ' '),
    (46,   4, '"Base do ISS"',                               0,  0, '',                0, 0, ' '),
    (46,  28, '"Alíquota"',                                  0,  0, '',                0, 0, ' '),
    (46,  46, '"Valor do ISS"',                              0,  0, '',                0, 0, ' '),
    (46,  84, '"Desconto"',                                  0,  0, '',                0, 0, ' '),
    (46, 119, '"TOTAL DA NOTA"',                             0,  0, '',                0, 0, ' '),
    (47,   1, 'nfsaida->baseiss',                            0,  0, '999,999,999.99',  0, 2, '*'),
    (47,  28, 'Alíquota',                                   12,  0, '999.99 %',        0, 2, '*'),
    (47,  44, 'nfsaida->valiss',                             0,  0, '999,999,999.99',  0, 2, '*'),
    (47,  78, 'nfsaida->desconto',                           0,  0, '999,999,999.99',  0, 2, '*'),
    (47, 118, 'nfsaida->valcontab',                          0,  0, '999,999,999.99',  0, 2, '*');

---- The rows are ordered as texts, so lines and columns are filled with zeros.

insert into #MERCADORIAS select * from #AMBAS;
insert into #SERVICOS select * from #AMBAS;

insert into FORNFISFAT (TIPONOTA, LINHA, COLUNA, CAMPO, CODCALC, CODINST, MASCARA, TAMIMPR, DECIMAIS, PRIPAG)
select 'V', right('0' + cast(LINHA as varchar(2)), 2), right('00' + cast(COLUNA as varchar(3)), 3),
       CAMPO, CODCALC, CODINST, MASCARA, TAMIMPR, DECIMAIS, PRIPAG
from #MERCADORIAS;

insert into FORNFISFAT (TIPONOTA, LINHA, COLUNA, CAMPO, CODCALC, CODINST, MASCARA, TAMIMPR, DECIMAIS, PRIPAG)
select 'S', right('0' + cast(LINHA as varchar(2)), 2), right('00' + cast(COLUNA as varchar(3)), 3),
       CAMPO, CODCALC, CODINST, MASCARA, TAMIMPR, DECIMAIS, PRIPAG
from #SERVICOS;

drop table #AMBAS;
drop table #MERCADORIAS;
drop table #SERVICOS;
drop table #ITEM;
drop table #CORPO;
