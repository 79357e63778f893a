-- Exit invoices. NUMORD, unique among all documents, ties the rows of one invoice together.
-- NUMNOTA is the printed number; it can be blank until the invoice is printed, and the
-- unique-key registry, not an index, keeps it from repeating.

-- The header.
CREATE TABLE NFSAIDACAD (
    NUMORD                 int           NOT NULL,
    FILIAL                 char(2)       DEFAULT ' ',
    NUMNOTA                char(13)      DEFAULT ' ',
    SERIE                  char(4)       DEFAULT ' ',
    DTEMIS                 datetime      NULL,
    DTCANCEL               datetime      NULL,
    TPO                    char(30)      DEFAULT ' ', -- operation type
    CFO                    char(4)       DEFAULT ' ',
    CODNATOP               int           DEFAULT 0,   -- OID of the nature of operation
    ESPDOC                 char(2)       DEFAULT ' ', -- NF invoice, CF fiscal coupon
    TIPONF                 char(2)       DEFAULT ' ', -- 23 exit note, 24 cancelled
    MODELONF               char(2)       DEFAULT ' ',
    CODCLIE                int           DEFAULT 0,
    CLIENTEA               int           DEFAULT 0,   -- the order's customer, when the invoice names another
    OIDREVENDA             int           DEFAULT 0,
    ESTADO                 char(2)       DEFAULT ' ', -- the recipient's state
    FILTRANSF              varchar(3)    DEFAULT ' ', -- receiving branch or deposit
    CODVEND                char(5)       DEFAULT ' ',
    COMISSAO               numeric(18,6) DEFAULT 0,
    CONDPAG                int           DEFAULT 0,   -- OID of the payment plan
    LOCALPORTA             int           DEFAULT 0,   -- OID of the cash box
    CONTA                  int           DEFAULT 0,
    NUMPED                 int           DEFAULT 0,
    NORDVEN                int           DEFAULT 0,   -- NUMORD of the sale
    NUMORDFIS              int           DEFAULT 0,   -- the note that a deposit note mirrors
    OIDDOCDEORIGEM         int           DEFAULT 0,
    HISTORICO              varchar(254)  DEFAULT ' ',
    CODMES                 char(2)       DEFAULT ' ',
    -- Progress, and the modules that take the note (1) or not (0).
    FLAGEMIT               smallint      DEFAULT 0,   -- 1: issued
    ATUALIZ                smallint      DEFAULT 0,   -- 1: posted
    EST                    char(1)       DEFAULT ' ', -- stock moved: 0 none, 1 fiscal, 2 physical, 3 both
    INTEGRADO              smallint      DEFAULT 0,
    FAT                    smallint      DEFAULT 0,
    GVE                    smallint      DEFAULT 0,
    LIF                    smallint      DEFAULT 0,
    CTB                    smallint      DEFAULT 0,
    CXA                    smallint      DEFAULT 0,
    FLU                    smallint      DEFAULT 0,
    REC                    smallint      DEFAULT 0,
    -- Values.
    VALCONTAB              numeric(15,2) DEFAULT 0,   -- the invoice's total
    DESCONTO               numeric(15,2) DEFAULT 0,
    VALFRETE               numeric(15,2) DEFAULT 0,
    VALSEGURO              numeric(15,2) DEFAULT 0,
    OUTRASDESPESASINCLUSAS numeric(15,2) DEFAULT 0,
    VALENTRAD              numeric(15,2) DEFAULT 0,
    VALNFCHE               numeric(15,2) DEFAULT 0,   -- resales: the value to the consumer
    -- Five ICMS rate slots: rate, base and tax of each.
    ALQICM                 numeric(9,4)  DEFAULT 0,
    BASEICM                numeric(15,2) DEFAULT 0,
    VALICM                 numeric(15,2) DEFAULT 0,
    ALQICM2                numeric(9,4)  DEFAULT 0,
    BASEICM2               numeric(15,2) DEFAULT 0,
    VALICM2                numeric(15,2) DEFAULT 0,
    ALQICM3                numeric(9,4)  DEFAULT 0,
    BASEICM3               numeric(15,2) DEFAULT 0,
    VALICM3                numeric(15,2) DEFAULT 0,
    ALQICM4                numeric(9,4)  DEFAULT 0,
    BASEICM4               numeric(15,2) DEFAULT 0,
    VALICM4                numeric(15,2) DEFAULT 0,
    ALQICM5                numeric(9,4)  DEFAULT 0,
    BASEICM5               numeric(15,2) DEFAULT 0,
    VALICM5                numeric(15,2) DEFAULT 0,
    VALSEMICM              numeric(15,2) DEFAULT 0,   -- exempt from ICMS
    OUTRICM                numeric(15,2) DEFAULT 0,   -- "other" ICMS operations
    VALTRIBDIF             numeric(15,2) DEFAULT 0,   -- ICMS deferred or suspended
    BASESTRIB              numeric(15,2) DEFAULT 0,   -- tax substitution: base
    VALSUBSTRI             numeric(15,2) DEFAULT 0,   -- tax substitution: tax
    BASEIPI                numeric(15,2) DEFAULT 0,
    VALIPI                 numeric(15,2) DEFAULT 0,
    VALSEMIPI              numeric(15,2) DEFAULT 0,   -- exempt from IPI
    OUTRIPI                numeric(15,2) DEFAULT 0,   -- "other" IPI operations
    PERIPI                 numeric(9,4)  DEFAULT 0,   -- percent of the value that is the IPI base; 0: all
    ICMSIPI                char(1)       DEFAULT ' ', -- S: IPI is part of the ICMS base
    VALSERVICO             numeric(15,2) DEFAULT 0,
    BASEISS                numeric(15,2) DEFAULT 0,
    VALISS                 numeric(15,2) DEFAULT 0,
    BASEIR                 numeric(15,2) DEFAULT 0,
    ALIQIR                 numeric(9,4)  DEFAULT 0,
    TOTALPRECOCOMICMS      numeric(17,4) DEFAULT 0,   -- public bodies: the goods with ICMS, and that ICMS
    TOTALVALORICMS         numeric(17,4) DEFAULT 0,
    -- Transport.
    CODTRAN                char(3)       DEFAULT ' ',
    CODTRAN2               char(3)       DEFAULT ' ', -- redispatch
    CODROTE                char(2)       DEFAULT ' ',
    CODMETRA               char(2)       DEFAULT ' ',
    PEDIMPO                char(8)       DEFAULT ' ',
    TIPONOTA               char(2)       DEFAULT ' ',
    -- Fiscal printer.
    SERIEECF               varchar(30)   DEFAULT ' ',
    NUMECF                 varchar(10)   DEFAULT ' ',
    NUMNFECF               char(13)      DEFAULT ' ', -- the coupon that this invoice documents
    -- Goods sent out for service.
    VALIDADE               smallint      DEFAULT 0,   -- days that they may stay out
    SITPRODUTO             smallint      DEFAULT 0,   -- 1: all came back
    PRIMARY KEY (NUMORD)
);
CREATE INDEX IX_NFSAIDACAD_NUMNOTA_SERIE ON NFSAIDACAD (NUMNOTA, SERIE, FILIAL);
CREATE INDEX IX_NFSAIDACAD_NORDVEN ON NFSAIDACAD (NORDVEN);
CREATE INDEX IX_NFSAIDACAD_NUMPED ON NFSAIDACAD (NUMPED);
CREATE INDEX IX_NFSAIDACAD_CODCLIE_DTEMIS ON NFSAIDACAD (CODCLIE, DTEMIS);
CREATE INDEX IX_NFSAIDACAD_OIDDOCDEORIGEM ON NFSAIDACAD (OIDDOCDEORIGEM);

-- The items.
CREATE TABLE ITNFSAICAD (
    NUMORD         int           NOT NULL,
    ITEM           char(5)       DEFAULT ' ',        -- 00001, 00002...
    FILIAL         char(2)       DEFAULT ' ',
    NUMNOTA        char(13)      DEFAULT ' ',
    SERIE          char(4)       DEFAULT ' ',
    DTEMIS         datetime      NULL,
    CODPRO         char(5)       DEFAULT ' ',
    DV             char(1)       DEFAULT ' ',
    CODINTERNO     char(16)      DEFAULT ' ',
    UNIDADE        char(3)       DEFAULT ' ',
    QUANT          numeric(15,3) DEFAULT 0,
    QUANTDEV       numeric(15,3) NOT NULL DEFAULT 0, -- returned
    FACONV         numeric(12,3) DEFAULT 0,
    PRECO          numeric(15,5) DEFAULT 0,
    PRECOTAB       numeric(15,5) DEFAULT 0,          -- list price
    CUSTOREPOSICAO numeric(15,5) DEFAULT 0,
    DESCUNIT       numeric(15,5) DEFAULT 0,          -- discount per unit
    VALDESC        numeric(15,2) DEFAULT 0,
    PERDESC        numeric(9,4)  DEFAULT 0,
    VALCHE         numeric(15,2) DEFAULT 0,          -- resales: the value to the consumer
    CFO            char(4)       DEFAULT ' ',
    CT             char(3)       DEFAULT ' ',        -- origin digit and tax situation
    CM             char(2)       DEFAULT ' ',        -- fiscal message
    CF             char(4)       DEFAULT ' ',        -- fiscal classification
    ALIQICMS       numeric(9,4)  DEFAULT 0,
    BASEICMS       numeric(9,4)  DEFAULT 0,          -- percent of the value that is the ICMS base
    ALIQIPI        numeric(9,4)  DEFAULT 0,
    SUBSTRIB       numeric(15,2) DEFAULT 0,          -- tax substitution: base
    VALSUBSTRI     numeric(15,2) DEFAULT 0,          -- tax substitution: tax
    ATUAITEM       smallint      DEFAULT 0,          -- 1: moved stock
    ATUCUSTO       smallint      DEFAULT 0,
    TEXTO          smallint      DEFAULT 0,          -- 1: has description lines of its own
    ITEMPEDIDO     int           DEFAULT 0,          -- ITEMCLICAD.ITEM
    NUMOS          varchar(20)   DEFAULT ' ',        -- service order
    NUMORDENTRADA  int           DEFAULT 0,          -- the entry line whose goods go back
    ITEMENTRADA    char(5)       DEFAULT ' '
);
CREATE INDEX IX_ITNFSAICAD_NUMORD_ITEM ON ITNFSAICAD (NUMORD, ITEM);
CREATE INDEX IX_ITNFSAICAD_CODPRO ON ITNFSAICAD (CODPRO);

-- The fiscal-book totals per CFOP. Bases of slots 2 to 5 are summed with four decimals.
CREATE TABLE CFOSAIDCAD (
    NUMORD     int           NOT NULL,
    CFO        char(4)       NOT NULL,
    NUMNOTA    char(13)      DEFAULT ' ',
    SERIE      char(4)       DEFAULT ' ',
    CODCLIE    int           DEFAULT 0,
    CODNATOP   int           DEFAULT 0,
    -- Five ICMS rate slots: rate, base and tax of each.
    ALQICM     numeric(9,4)  DEFAULT 0,
    BASEICM    numeric(15,2) DEFAULT 0,
    VALICM     numeric(15,2) DEFAULT 0,
    ALQICM2    numeric(9,4)  DEFAULT 0,
    BASEICM2   numeric(17,4) DEFAULT 0,
    VALICM2    numeric(15,2) DEFAULT 0,
    ALQICM3    numeric(9,4)  DEFAULT 0,
    BASEICM3   numeric(17,4) DEFAULT 0,
    VALICM3    numeric(15,2) DEFAULT 0,
    ALQICM4    numeric(9,4)  DEFAULT 0,
    BASEICM4   numeric(17,4) DEFAULT 0,
    VALICM4    numeric(15,2) DEFAULT 0,
    ALQICM5    numeric(9,4)  DEFAULT 0,
    BASEICM5   numeric(17,4) DEFAULT 0,
    VALICM5    numeric(15,2) DEFAULT 0,
    VALSEMICM  numeric(15,2) DEFAULT 0, -- exempt from ICMS
    OUTRICM    numeric(15,2) DEFAULT 0, -- "other" ICMS operations
    VALTRIBDIF numeric(15,2) DEFAULT 0, -- ICMS deferred or suspended
    BASESTRIB  numeric(15,2) DEFAULT 0, -- tax substitution: base
    VALSUBSTRI numeric(15,2) DEFAULT 0, -- tax substitution: tax
    BASEIPI    numeric(15,2) DEFAULT 0,
    VALIPI     numeric(15,2) DEFAULT 0,
    VALSEMIPI  numeric(15,2) DEFAULT 0, -- exempt from IPI
    OUTRIPI    numeric(15,2) DEFAULT 0, -- "other" IPI operations
    ALIQIPI    numeric(9,4)  DEFAULT 0,
    PRIMARY KEY (NUMORD, CFO)
);

-- What the printed form needs besides goods and taxes.
CREATE TABLE COMPLNFFAT (
    NUMORD           int           NOT NULL,
    -- The recipient.
    RAZSOC           varchar(254)  DEFAULT ' ',
    PESSOA           char(1)       DEFAULT ' ', -- F a person, J a company
    CGC              varchar(20)   DEFAULT ' ',
    INSCREST         varchar(20)   DEFAULT ' ',
    ENDERECO         varchar(254)  DEFAULT ' ',
    BAIRRO           varchar(254)  DEFAULT ' ',
    CIDADE           varchar(254)  DEFAULT ' ',
    ESTADO           char(2)       DEFAULT ' ',
    CEP              varchar(10)   DEFAULT ' ',
    FONE             varchar(100)  DEFAULT ' ',
    CODENDCOB        int           DEFAULT 0,   -- OID of the billing address
    -- Delivery.
    CODENDENT        int           DEFAULT 0,   -- OID of the delivery address
    ENDENTR          varchar(254)  DEFAULT ' ',
    BAIRENTR         varchar(254)  DEFAULT ' ',
    CIDENTR          varchar(254)  DEFAULT ' ',
    ESTENTR          char(2)       DEFAULT ' ',
    CEPENTR          varchar(10)   DEFAULT ' ',
    DTSAI            datetime      NULL,
    TIPOFRETE        char(1)       DEFAULT ' ', -- paid by 1 the store, 2 the recipient
    PLACA            char(8)       DEFAULT ' ',
    UF_VEIC          char(2)       DEFAULT ' ',
    CGC_CPFMOTORISTA varchar(20)   DEFAULT ' ',
    VALFRETAU        numeric(15,2) DEFAULT 0,   -- an independent driver's freight, its ICMS rate and tax
    PERICMS          numeric(9,4)  DEFAULT 0,
    VALICMS          numeric(15,2) DEFAULT 0,
    -- Texts, and what to print (S or N).
    OBSERV           varchar(1000) DEFAULT ' ',
    OBSPED           varchar(254)  DEFAULT ' ',
    NUMEROSELO       varchar(20)   DEFAULT ' ', -- fiscal seal
    SERIESELO        varchar(10)   DEFAULT ' ',
    IMPDTSAI         char(1)       DEFAULT ' ', -- exit date
    FLAGMENS         char(1)       DEFAULT ' ', -- branch message
    FLAGTEXLI        char(1)       DEFAULT ' ', -- free text
    FLAGCARVO        char(1)       DEFAULT ' ', -- volumes
    PRIMARY KEY (NUMORD)
);

-- The description lines under an item, in the order of OID.
CREATE TABLE FORAESTFAT (
    OID    int          IDENTITY(101,1) NOT NULL,
    NUMORD int          DEFAULT 0,
    ITEM   char(5)      DEFAULT ' ',
    DESCR  varchar(500) DEFAULT ' ',
    PRIMARY KEY (OID)
);
CREATE INDEX IX_FORAESTFAT_NUMORD_ITEM ON FORAESTFAT (NUMORD, ITEM);

-- The lines of the free-text area, in the order of ITEM.
CREATE TABLE TEXLIVRFAT (
    ITEM   int          IDENTITY(101,1) NOT NULL,
    NUMORD int          DEFAULT 0,
    TEXTO  varchar(500) DEFAULT ' ',
    PRIMARY KEY (ITEM)
);
CREATE INDEX IX_TEXLIVRFAT_NUMORD ON TEXLIVRFAT (NUMORD);

-- The volumes shipped, in the order of ITEM.
CREATE TABLE CARVOLUFAT (
    ITEM      int          IDENTITY(101,1) NOT NULL,
    NUMORD    int          DEFAULT 0,
    QUANTID   numeric(9,3) DEFAULT 0,
    ESPECIE   char(6)      DEFAULT ' ',
    MARCA     char(12)     DEFAULT ' ',
    NUMERO    char(12)     DEFAULT ' ',
    PESOBRUTO numeric(9,3) DEFAULT 0,
    PESOLIQU  numeric(9,3) DEFAULT 0,
    PRIMARY KEY (ITEM)
);
CREATE INDEX IX_CARVOLUFAT_NUMORD ON CARVOLUFAT (NUMORD);

-- The weighing of an invoice's items.
CREATE TABLE ITNFSAICOMPLEMENTO (
    NUMORD      int           DEFAULT 0,
    PESOINICIAL numeric(15,3) DEFAULT 0,
    PESOFINAL   numeric(15,3) DEFAULT 0
);
CREATE INDEX IX_ITNFSAICOMPLEMENTO_NUMORD ON ITNFSAICOMPLEMENTO (NUMORD);

-- An item of a commitment order's invoice, in the terms of the tender.
CREATE TABLE ITNFSAIEMPENHO (
    NUMORD      int           NOT NULL,
    ITEM        char(5)       NOT NULL,
    RITEMCLI    int           DEFAULT 0, -- ITEMCLIEMPENHO.ITEM
    ORDEM       int           DEFAULT 0,
    UNIDADENF   char(3)       DEFAULT ' ',
    QUANTNF     numeric(15,3) DEFAULT 0,
    PRECOUNITNF numeric(15,5) DEFAULT 0,
    PRIMARY KEY (NUMORD, ITEM)
);

-- Ties an other-exits note to the sale or return that it was made for.
CREATE TABLE COMPLEMENTONFSAIDA (
    NUMORD        int NOT NULL,
    NUMORDNFVENDA int NOT NULL,
    PRIMARY KEY (NUMORD, NUMORDNFVENDA)
);
CREATE INDEX IX_COMPLEMENTONFSAIDA_NUMORDNFVENDA ON COMPLEMENTONFSAIDA (NUMORDNFVENDA);

-- A remark on a note in the fiscal books.
CREATE TABLE OBSERVALIF (
    NUMORD     int          NOT NULL,
    TIPO       char(1)      NOT NULL, -- S: the book of exits
    OBSERVACAO varchar(254) DEFAULT ' ',
    PRIMARY KEY (NUMORD, TIPO)
);
