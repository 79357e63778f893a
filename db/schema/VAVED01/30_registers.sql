-- The company's people and small registers.

-- Sellers.
create table VENDEDOCAD (
    CODVEND    char(5)      not null,
    NOME       char(30)     default ' ',
    RPESSOA    int          default 0,   -- OID of the seller as a person
    CODGER     char(5)      default ' ', -- the seller's manager
    RELACIONA  char(1)      default ' ', -- S: this manager sees only his own sellers
    AREAVEND   int          default 0,   -- sales area
    TIPOCOMI   char(1)      default ' ', -- commission by P product, I seller, O operation type
    PERCCOMIND numeric(9,4) default 0,   -- the seller's own rate
    PERCOMREC  numeric(9,4) default 0,   -- percent of the commission that is paid on receipt
    primary key (CODVEND)
);

-- A seller's quota and sales of one day.
create table COTASDEVENDA (
    CODVEND   char(5)       not null,
    DATAVENDA datetime      not null,
    COTA      numeric(15,2) not null default 0,
    VENDA     numeric(15,2) not null default 0,
    primary key (CODVEND, DATAVENDA)
);

-- Supervisor passwords. Each LIB column is a kind of release, granted by a capital S.
create table SENHVENCAD (
    CODSEN               char(3)  not null,
    NOMEAUT              char(30) default ' ',
    SENHA                char(5)  default ' ',
    LIBQUANT             char(1)  default ' ', -- quantity beyond stock
    LIBESPEST            char(1)  default ' ', -- stock pendencies
    LIBDESC              char(1)  default ' ', -- discount
    LIBFORM              char(1)  default ' ', -- form of payment
    LIBPLANOPGTO         char(1)  default ' ', -- payment plan
    LIBTIPODOCCLI        char(1)  default ' ', -- the customer's document type
    LIBDOCTO             char(1)  default ' ',
    LIBLIMI              char(1)  default ' ',
    LIBALTLC             char(1)  default ' ',
    LIBBLOQ              char(1)  default ' ',
    LIBBLOQ1             char(1)  default ' ',
    LIBCHEQ              char(1)  default ' ',
    LIBATRA              char(1)  default ' ',
    LIBJUROS             char(1)  default ' ', -- interest on late receipts
    LIBEMISNF            char(1)  default ' ', -- manual invoice, printing an invoice again
    LIBNFRETRO           char(1)  default ' ', -- a note dated in the past
    LIBECF               char(1)  default ' ', -- fiscal printer, cancelling a sale
    LIBCANIF             char(1)  default ' ',
    LIBCLIVEN            char(1)  default ' ', -- another seller's customer
    LIBORCOUTRVEN        char(1)  default ' ',
    LIBORCAB             char(1)  default ' ', -- an open quote
    LIBORCINT            char(1)  default ' ', -- cancelling an internal quote
    LIBALTURGENTE        char(1)  default ' ', -- a quote's urgency
    LIBCUSTO             char(1)  default ' ', -- cost price
    LIBCON               char(1)  default ' ', -- sale price
    LIBALTER             char(1)  default ' ',
    LIBTXREVEN           char(1)  default ' ', -- reseller rate
    LIBCONSMG            char(1)  default ' ', -- seeing a quote's markup
    LIBMARKMIN           char(1)  default ' ', -- minimum markup
    LIBPROMOCAO          char(1)  default ' ',
    LIBPROBLOQ           char(1)  default ' ', -- buying a blocked product
    LIBTROCAITEM         char(1)  default ' ', -- exchanging a kit's items
    LIBMONTAGEM          char(1)  default ' ',
    LIBORDEMSE           char(1)  default ' ',
    LIBMANUTMATERIAPRIMA char(1)  default ' ',
    primary key (CODSEN)
);

-- Buyers.
create table COMPRADCAD (
    CODCOMP char(2)  not null,
    NOME    char(30) default ' ',
    primary key (CODCOMP)
);

-- Carriers.
create table TABTRANFAT (
    CODTRAN     char(3)     not null,
    NOME        char(40)    default ' ',
    CGC         varchar(20) default ' ',
    INSCREST    varchar(20) default ' ',
    ENDERECO    varchar(60) default ' ',
    BAIRRO      varchar(30) default ' ',
    CIDADE      varchar(30) default ' ',
    ESTADO      char(2)     default ' ',
    CEP         varchar(10) default ' ',
    FONE        varchar(20) default ' ',
    PLACA       char(8)     default ' ',
    UF_VEIC     char(2)     default ' ', -- state of the plate
    AUTONOMO    char(1)     default 'N', -- S: an independent driver
    FAZMONTAGEM char(1)     default ' ', -- 1: also assembles at the customer's
    primary key (CODTRAN)
);

-- A carrier's drivers.
create table TRANSPMOTORISTA (
    CGC_CPF varchar(20) not null,
    NOME    char(40)    default ' ',
    CODTRAN char(3)     default ' '
);
create index IX_TRANSPMOTORISTA_CGC_CPF on TRANSPMOTORISTA (CGC_CPF);

-- A carrier's vehicles.
create table TRANSPVEICULO (
    PLACA     char(8)  not null,
    DESCRICAO char(40) default ' ',
    CODTRAN   char(3)  default ' '
);

-- Means of transport.
create table TABMETRCAD (
    CODMETRA  char(2)  not null,
    DESCRICAO char(30) default ' ',
    primary key (CODMETRA)
);

-- Kinds of order.
create table TIPPEDICAD (
    CODTIPOPED char(3)  not null,
    DESCRICAO  char(30) default ' ',
    REQCOMPRA  char(1)  default ' ', -- S: needs a purchase request
    primary key (CODTIPOPED)
);

-- Legacy payment conditions, from which an entry note's managerial cost is worked out.
create table TABVENCCAD (
    CONDPAG   int          not null,
    DESCRICAO char(30)     default ' ',
    PERCENTR  numeric(9,4) default 0, -- percent paid on issue
    PRAZOCAP  smallint     default 0, -- days and percent of one instalment before the numbered ones
    PERCCAPR  numeric(9,4) default 0,
    PRAZOPA1  smallint     default 0, -- days to each instalment
    PRAZOPA2  smallint     default 0,
    PRAZOPA3  smallint     default 0,
    PRAZOPA4  smallint     default 0,
    PRAZOPA5  smallint     default 0,
    PRAZOPA6  smallint     default 0,
    PRAZOPA7  smallint     default 0,
    PRAZOPA8  smallint     default 0,
    PRAZOPA9  smallint     default 0,
    PERCPAR1  numeric(9,4) default 0, -- its percent; 0: a share of what is left
    PERCPAR2  numeric(9,4) default 0,
    PERCPAR3  numeric(9,4) default 0,
    PERCPAR4  numeric(9,4) default 0,
    PERCPAR5  numeric(9,4) default 0,
    PERCPAR6  numeric(9,4) default 0,
    PERCPAR7  numeric(9,4) default 0,
    PERCPAR8  numeric(9,4) default 0,
    PERCPAR9  numeric(9,4) default 0,
    primary key (CONDPAG)
);

-- Cost centres. Notes are charged to the analytic ones; the classification places a centre in its tree.
create table CENCUSTCAD (
    CCUSTO   char(5)     not null,
    DESCR    char(40)    default ' ',
    ANAL     char(1)     default ' ', -- S: analytic
    CLASCCUS varchar(20) default ' ',
    primary key (CCUSTO)
);

-- How the notes of an operation type at a branch are spread over cost centres without naming one.
create table RATEIOSCAD (
    CODEMPRESA char(2)      not null,
    FILIAL     char(2)      not null,
    TPO        char(30)     not null,
    CCUSTO     char(5)      not null,
    PERCRAT    numeric(9,4) default 0, -- its share, in percent
    primary key (CODEMPRESA, FILIAL, TPO, CCUSTO)
);

-- The cost centres, by the start of their classification, that the operation types of a range may be charged to.
create table TABVLCCCAD (
    CODEMPRESA char(2)     not null,
    FILIAL     char(2)     not null,
    TPOI       char(30)    default ' ',
    TPOF       char(30)    default ' ',
    CCUSTOI    varchar(20) default ' ',
    CCUSTOF    varchar(20) default ' '
);
create index IX_TABVLCCCAD_FILIAL on TABVLCCCAD (CODEMPRESA, FILIAL);

-- Operations that must leave a trace of who did them.
create table LOGOPERCAD (
    OID        int          not null,
    DATA       datetime     null,
    USUARIO    int          default 0,
    SIST       varchar(10)  default ' ', -- module
    OPCAO      varchar(254) default ' ', -- screen or menu option
    CODOPERA   char(1)      default ' ', -- I inserted, C cancelled
    ARQUIVO    varchar(30)  default ' ', -- table
    NUMORD     int          default 0,
    FILIAL     char(2)      default ' ',
    NUMDOC     char(13)     default ' ',
    CODCLIE    int          default 0,
    CODPRO     char(5)      default ' ',
    REFERENCIA varchar(500) default ' ',
    primary key (OID)
);
