-- Exit invoices. NUMORD, unique among all documents, ties the rows of one invoice together.
-- NUMNOTA is the printed number; it can be blank until the invoice is printed, and the
-- unique-key registry, not an index, keeps it from repeating.

-- The header.
create table NFSAIDACAD (
    NUMORD                 int           not null,
    FILIAL                 char(2)       default ' ',
    NUMNOTA                char(13)      default ' ',
    SERIE                  char(4)       default ' ',
    DTEMIS                 datetime      null,
    DTCANCEL               datetime      null,
    TPO                    char(30)      default ' ', -- operation type
    CFO                    char(4)       default ' ',
    CODNATOP               int           default 0,   -- OID of the nature of operation
    ESPDOC                 char(2)       default ' ', -- NF invoice, CF fiscal coupon
    TIPONF                 char(2)       default ' ', -- 23 exit note, 24 cancelled
    MODELONF               char(2)       default ' ',
    CODCLIE                int           default 0,
    CLIENTEA               int           default 0,   -- the order's customer, when the invoice names another
    OIDREVENDA             int           default 0,
    ESTADO                 char(2)       default ' ', -- the recipient's state
    FILTRANSF              varchar(3)    default ' ', -- receiving branch or deposit
    CODVEND                char(5)       default ' ',
    COMISSAO               numeric(18,6) default 0,
    CONDPAG                int           default 0,   -- OID of the payment plan
    LOCALPORTA             int           default 0,   -- OID of the cash box
    CONTA                  int           default 0,
    NUMPED                 int           default 0,
    NORDVEN                int           default 0,   -- NUMORD of the sale
    NUMORDFIS              int           default 0,   -- the note that a deposit note mirrors
    OIDDOCDEORIGEM         int           default 0,
    HISTORICO              varchar(254)  default ' ',
    CODMES                 char(2)       default ' ',
    -- Progress, and the modules that take the note (1) or not (0).
    FLAGEMIT               smallint      default 0,   -- 1: issued
    ATUALIZ                smallint      default 0,   -- 1: posted
    EST                    char(1)       default ' ', -- stock moved: 0 none, 1 fiscal, 2 physical, 3 both
    INTEGRADO              smallint      default 0,
    FAT                    smallint      default 0,
    GVE                    smallint      default 0,
    LIF                    smallint      default 0,
    CTB                    smallint      default 0,
    CXA                    smallint      default 0,
    FLU                    smallint      default 0,
    REC                    smallint      default 0,
    -- Values.
    VALCONTAB              numeric(15,2) default 0,   -- the invoice's total
    DESCONTO               numeric(15,2) default 0,
    VALFRETE               numeric(15,2) default 0,
    VALSEGURO              numeric(15,2) default 0,
    OUTRASDESPESASINCLUSAS numeric(15,2) default 0,
    VALENTRAD              numeric(15,2) default 0,
    VALNFCHE               numeric(15,2) default 0,   -- resales: the value to the consumer
    -- Five ICMS rate slots: rate, base and tax of each.
    ALQICM                 numeric(9,4)  default 0,
    BASEICM                numeric(15,2) default 0,
    VALICM                 numeric(15,2) default 0,
    ALQICM2                numeric(9,4)  default 0,
    BASEICM2               numeric(15,2) default 0,
    VALICM2                numeric(15,2) default 0,
    ALQICM3                numeric(9,4)  default 0,
    BASEICM3               numeric(15,2) default 0,
    VALICM3                numeric(15,2) default 0,
    ALQICM4                numeric(9,4)  default 0,
    BASEICM4               numeric(15,2) default 0,
    VALICM4                numeric(15,2) default 0,
    ALQICM5                numeric(9,4)  default 0,
    BASEICM5               numeric(15,2) default 0,
    VALICM5                numeric(15,2) default 0,
    VALSEMICM              numeric(15,2) default 0,   -- exempt from ICMS
    OUTRICM                numeric(15,2) default 0,   -- "other" ICMS operations
    VALTRIBDIF             numeric(15,2) default 0,   -- ICMS deferred or suspended
    BASESTRIB              numeric(15,2) default 0,   -- tax substitution: base
    VALSUBSTRI             numeric(15,2) default 0,   -- tax substitution: tax
    BASEIPI                numeric(15,2) default 0,
    VALIPI                 numeric(15,2) default 0,
    VALSEMIPI              numeric(15,2) default 0,   -- exempt from IPI
    OUTRIPI                numeric(15,2) default 0,   -- "other" IPI operations
    PERIPI                 numeric(9,4)  default 0,   -- percent of the value that is the IPI base; 0: all
    ICMSIPI                char(1)       default ' ', -- S: IPI is part of the ICMS base
    VALSERVICO             numeric(15,2) default 0,
    BASEISS                numeric(15,2) default 0,
    VALISS                 numeric(15,2) default 0,
    BASEIR                 numeric(15,2) default 0,
    ALIQIR                 numeric(9,4)  default 0,
    TOTALPRECOCOMICMS      numeric(17,4) default 0,   -- public bodies: the goods with ICMS, and that ICMS
    TOTALVALORICMS         numeric(17,4) default 0,
    -- Transport.
    CODTRAN                char(3)       default ' ',
    CODTRAN2               char(3)       default ' ', -- redispatch
    CODROTE                char(2)       default ' ',
    CODMETRA               char(2)       default ' ',
    PEDIMPO                char(8)       default ' ',
    TIPONOTA               char(2)       default ' ',
    -- Fiscal printer.
    SERIEECF               varchar(30)   default ' ',
    NUMECF                 varchar(10)   default ' ',
    NUMNFECF               char(13)      default ' ', -- the coupon that this invoice documents
    -- Goods sent out for service.
    VALIDADE               smallint      default 0,   -- days that they may stay out
    SITPRODUTO             smallint      default 0,   -- 1: all came back
    primary key (NUMORD)
);
create index IX_NFSAIDACAD_NUMNOTA_SERIE on NFSAIDACAD (NUMNOTA, SERIE, FILIAL);
create index IX_NFSAIDACAD_NORDVEN on NFSAIDACAD (NORDVEN);
create index IX_NFSAIDACAD_NUMPED on NFSAIDACAD (NUMPED);
create index IX_NFSAIDACAD_CODCLIE_DTEMIS on NFSAIDACAD (CODCLIE, DTEMIS);
create index IX_NFSAIDACAD_OIDDOCDEORIGEM on NFSAIDACAD (OIDDOCDEORIGEM);

-- The items.
create table ITNFSAICAD (
    NUMORD         int           not null,
    ITEM           char(5)       default ' ',        -- 00001, 00002...
    FILIAL         char(2)       default ' ',
    NUMNOTA        char(13)      default ' ',
    SERIE          char(4)       default ' ',
    DTEMIS         datetime      null,
    CODPRO         char(5)       default ' ',
    DV             char(1)       default ' ',
    CODINTERNO     char(16)      default ' ',
    UNIDADE        char(3)       default ' ',
    QUANT          numeric(15,3) default 0,
    QUANTDEV       numeric(15,3) not null default 0, -- returned
    FACONV         numeric(12,3) default 0,
    PRECO          numeric(15,5) default 0,
    PRECOTAB       numeric(15,5) default 0,          -- list price
    CUSTOREPOSICAO numeric(15,5) default 0,
    DESCUNIT       numeric(15,5) default 0,          -- discount per unit
    VALDESC        numeric(15,2) default 0,
    PERDESC        numeric(9,4)  default 0,
    VALCHE         numeric(15,2) default 0,          -- resales: the value to the consumer
    CFO            char(4)       default ' ',
    CT             char(3)       default ' ',        -- origin digit and tax situation
    CM             char(2)       default ' ',        -- fiscal message
    CF             char(4)       default ' ',        -- fiscal classification
    ALIQICMS       numeric(9,4)  default 0,
    BASEICMS       numeric(9,4)  default 0,          -- percent of the value that is the ICMS base
    ALIQIPI        numeric(9,4)  default 0,
    SUBSTRIB       numeric(15,2) default 0,          -- tax substitution: base
    VALSUBSTRI     numeric(15,2) default 0,          -- tax substitution: tax
    ATUAITEM       smallint      default 0,          -- 1: moved stock
    ATUCUSTO       smallint      default 0,
    MESCOMPRA      smallint      default 0,          -- 1: booked as a purchase, at the cost CUSTOMES (RMA, adjustment)
    CUSTOMES       numeric(15,5) default 0,
    TEXTO          smallint      default 0,          -- 1: has description lines of its own
    ITEMPEDIDO     int           default 0,          -- ITEMCLICAD.ITEM
    NUMOS          varchar(20)   default ' ',        -- service order
    NUMORDENTRADA  int           default 0,          -- the entry line whose goods go back
    ITEMENTRADA    char(5)       default ' '
);
create index IX_ITNFSAICAD_NUMORD_ITEM on ITNFSAICAD (NUMORD, ITEM);
create index IX_ITNFSAICAD_CODPRO on ITNFSAICAD (CODPRO);

-- The fiscal-book totals per CFOP. Bases of slots 2 to 5 are summed with four decimals.
create table CFOSAIDCAD (
    NUMORD     int           not null,
    CFO        char(4)       not null,
    NUMNOTA    char(13)      default ' ',
    SERIE      char(4)       default ' ',
    CODCLIE    int           default 0,
    CODNATOP   int           default 0,
    -- Five ICMS rate slots: rate, base and tax of each.
    ALQICM     numeric(9,4)  default 0,
    BASEICM    numeric(15,2) default 0,
    VALICM     numeric(15,2) default 0,
    ALQICM2    numeric(9,4)  default 0,
    BASEICM2   numeric(17,4) default 0,
    VALICM2    numeric(15,2) default 0,
    ALQICM3    numeric(9,4)  default 0,
    BASEICM3   numeric(17,4) default 0,
    VALICM3    numeric(15,2) default 0,
    ALQICM4    numeric(9,4)  default 0,
    BASEICM4   numeric(17,4) default 0,
    VALICM4    numeric(15,2) default 0,
    ALQICM5    numeric(9,4)  default 0,
    BASEICM5   numeric(17,4) default 0,
    VALICM5    numeric(15,2) default 0,
    VALSEMICM  numeric(15,2) default 0, -- exempt from ICMS
    OUTRICM    numeric(15,2) default 0, -- "other" ICMS operations
    VALTRIBDIF numeric(15,2) default 0, -- ICMS deferred or suspended
    BASESTRIB  numeric(15,2) default 0, -- tax substitution: base
    VALSUBSTRI numeric(15,2) default 0, -- tax substitution: tax
    BASEIPI    numeric(15,2) default 0,
    VALIPI     numeric(15,2) default 0,
    VALSEMIPI  numeric(15,2) default 0, -- exempt from IPI
    OUTRIPI    numeric(15,2) default 0, -- "other" IPI operations
    ALIQIPI    numeric(9,4)  default 0,
    primary key (NUMORD, CFO)
);

-- What the printed form needs besides goods and taxes.
create table COMPLNFFAT (
    NUMORD           int           not null,
    -- The recipient.
    RAZSOC           varchar(254)  default ' ',
    PESSOA           char(1)       default ' ', -- F a person, J a company
    CGC              varchar(20)   default ' ',
    INSCREST         varchar(20)   default ' ',
    ENDERECO         varchar(254)  default ' ',
    BAIRRO           varchar(254)  default ' ',
    CIDADE           varchar(254)  default ' ',
    ESTADO           char(2)       default ' ',
    CEP              varchar(10)   default ' ',
    FONE             varchar(100)  default ' ',
    CODENDCOB        int           default 0,   -- OID of the billing address
    -- Delivery.
    CODENDENT        int           default 0,   -- OID of the delivery address
    ENDENTR          varchar(254)  default ' ',
    BAIRENTR         varchar(254)  default ' ',
    CIDENTR          varchar(254)  default ' ',
    ESTENTR          char(2)       default ' ',
    CEPENTR          varchar(10)   default ' ',
    DTSAI            datetime      null,
    TIPOFRETE        char(1)       default ' ', -- paid by 1 the store, 2 the recipient
    PLACA            char(8)       default ' ',
    UF_VEIC          char(2)       default ' ',
    CGC_CPFMOTORISTA varchar(20)   default ' ',
    VALFRETAU        numeric(15,2) default 0,   -- an independent driver's freight, its ICMS rate and tax
    PERICMS          numeric(9,4)  default 0,
    VALICMS          numeric(15,2) default 0,
    -- Texts, and what to print (S or N).
    OBSERV           varchar(1000) default ' ',
    OBSPED           varchar(254)  default ' ',
    NUMEROSELO       varchar(20)   default ' ', -- fiscal seal
    SERIESELO        varchar(10)   default ' ',
    IMPDTSAI         char(1)       default ' ', -- exit date
    FLAGMENS         char(1)       default ' ', -- branch message
    FLAGTEXLI        char(1)       default ' ', -- free text
    FLAGCARVO        char(1)       default ' ', -- volumes
    primary key (NUMORD)
);

-- The description lines under an item, in the order of OID.
create table FORAESTFAT (
    OID    int          identity(101,1) not null,
    NUMORD int          default 0,
    ITEM   char(5)      default ' ',
    DESCR  varchar(500) default ' ',
    primary key (OID)
);
create index IX_FORAESTFAT_NUMORD_ITEM on FORAESTFAT (NUMORD, ITEM);

-- The lines of the free-text area, in the order of ITEM.
create table TEXLIVRFAT (
    ITEM   int          identity(101,1) not null,
    NUMORD int          default 0,
    TEXTO  varchar(500) default ' ',
    primary key (ITEM)
);
create index IX_TEXLIVRFAT_NUMORD on TEXLIVRFAT (NUMORD);

-- The volumes shipped, in the order of ITEM.
create table CARVOLUFAT (
    ITEM      int          identity(101,1) not null,
    NUMORD    int          default 0,
    QUANTID   numeric(9,3) default 0,
    ESPECIE   char(6)      default ' ',
    MARCA     char(12)     default ' ',
    NUMERO    char(12)     default ' ',
    PESOBRUTO numeric(9,3) default 0,
    PESOLIQU  numeric(9,3) default 0,
    primary key (ITEM)
);
create index IX_CARVOLUFAT_NUMORD on CARVOLUFAT (NUMORD);

-- The weighing of an invoice's items.
create table ITNFSAICOMPLEMENTO (
    NUMORD      int           default 0,
    PESOINICIAL numeric(15,3) default 0,
    PESOFINAL   numeric(15,3) default 0
);
create index IX_ITNFSAICOMPLEMENTO_NUMORD on ITNFSAICOMPLEMENTO (NUMORD);

-- An item of a commitment order's invoice, in the terms of the tender.
create table ITNFSAIEMPENHO (
    NUMORD      int           not null,
    ITEM        char(5)       not null,
    RITEMCLI    int           default 0, -- ITEMCLIEMPENHO.ITEM
    ORDEM       int           default 0,
    UNIDADENF   char(3)       default ' ',
    QUANTNF     numeric(15,3) default 0,
    PRECOUNITNF numeric(15,5) default 0,
    primary key (NUMORD, ITEM)
);

-- Ties an other-exits note to the sale or return that it was made for.
create table COMPLEMENTONFSAIDA (
    NUMORD        int not null,
    NUMORDNFVENDA int not null,
    primary key (NUMORD, NUMORDNFVENDA)
);
create index IX_COMPLEMENTONFSAIDA_NUMORDNFVENDA on COMPLEMENTONFSAIDA (NUMORDNFVENDA);

-- A remark on a note in the fiscal books.
create table OBSERVALIF (
    NUMORD     int          not null,
    TIPO       char(1)      not null, -- S: the book of exits
    OBSERVACAO varchar(254) default ' ',
    primary key (NUMORD, TIPO)
);
