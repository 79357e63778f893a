-- The company's people and small registers.

-- Sellers.
CREATE TABLE VENDEDOCAD (
    CODVEND    char(5)      NOT NULL,
    NOME       char(30)     DEFAULT ' ',
    RPESSOA    int          DEFAULT 0,   -- OID of the seller as a person
    CODGER     char(5)      DEFAULT ' ', -- the seller's manager
    RELACIONA  char(1)      DEFAULT ' ', -- S: this manager sees only his own sellers
    AREAVEND   int          DEFAULT 0,   -- sales area
    TIPOCOMI   char(1)      DEFAULT ' ', -- commission by P product, I seller, O operation type
    PERCCOMIND numeric(9,4) DEFAULT 0,   -- the seller's own rate
    PERCOMREC  numeric(9,4) DEFAULT 0,   -- percent of the commission that is paid on receipt
    PRIMARY KEY (CODVEND)
);

-- A seller's quota and sales of one day.
CREATE TABLE COTASDEVENDA (
    CODVEND   char(5)       NOT NULL,
    DATAVENDA datetime      NOT NULL,
    COTA      numeric(15,2) NOT NULL DEFAULT 0,
    VENDA     numeric(15,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (CODVEND, DATAVENDA)
);

-- Supervisor passwords. Each LIB column is a kind of release, granted by a capital S.
CREATE TABLE SENHVENCAD (
    CODSEN               char(3)  NOT NULL,
    NOMEAUT              char(30) DEFAULT ' ',
    SENHA                char(5)  DEFAULT ' ',
    LIBQUANT             char(1)  DEFAULT ' ', -- quantity beyond stock
    LIBESPEST            char(1)  DEFAULT ' ', -- stock pendencies
    LIBDESC              char(1)  DEFAULT ' ', -- discount
    LIBFORM              char(1)  DEFAULT ' ', -- form of payment
    LIBPLANOPGTO         char(1)  DEFAULT ' ', -- payment plan
    LIBTIPODOCCLI        char(1)  DEFAULT ' ', -- the customer's document type
    LIBDOCTO             char(1)  DEFAULT ' ',
    LIBLIMI              char(1)  DEFAULT ' ',
    LIBALTLC             char(1)  DEFAULT ' ',
    LIBBLOQ              char(1)  DEFAULT ' ',
    LIBBLOQ1             char(1)  DEFAULT ' ',
    LIBCHEQ              char(1)  DEFAULT ' ',
    LIBATRA              char(1)  DEFAULT ' ',
    LIBJUROS             char(1)  DEFAULT ' ', -- interest on late receipts
    LIBEMISNF            char(1)  DEFAULT ' ', -- manual invoice, printing an invoice again
    LIBNFRETRO           char(1)  DEFAULT ' ', -- a note dated in the past
    LIBECF               char(1)  DEFAULT ' ', -- fiscal printer, cancelling a sale
    LIBCANIF             char(1)  DEFAULT ' ',
    LIBCLIVEN            char(1)  DEFAULT ' ', -- another seller's customer
    LIBORCOUTRVEN        char(1)  DEFAULT ' ',
    LIBORCAB             char(1)  DEFAULT ' ', -- an open quote
    LIBORCINT            char(1)  DEFAULT ' ', -- cancelling an internal quote
    LIBALTURGENTE        char(1)  DEFAULT ' ', -- a quote's urgency
    LIBCUSTO             char(1)  DEFAULT ' ', -- cost price
    LIBCON               char(1)  DEFAULT ' ', -- sale price
    LIBALTER             char(1)  DEFAULT ' ',
    LIBTXREVEN           char(1)  DEFAULT ' ', -- reseller rate
    LIBCONSMG            char(1)  DEFAULT ' ', -- seeing a quote's markup
    LIBMARKMIN           char(1)  DEFAULT ' ', -- minimum markup
    LIBPROMOCAO          char(1)  DEFAULT ' ',
    LIBPROBLOQ           char(1)  DEFAULT ' ', -- buying a blocked product
    LIBTROCAITEM         char(1)  DEFAULT ' ', -- exchanging a kit's items
    LIBMONTAGEM          char(1)  DEFAULT ' ',
    LIBORDEMSE           char(1)  DEFAULT ' ',
    LIBMANUTMATERIAPRIMA char(1)  DEFAULT ' ',
    PRIMARY KEY (CODSEN)
);

-- Buyers.
CREATE TABLE COMPRADCAD (
    CODCOMP char(2)  NOT NULL,
    NOME    char(30) DEFAULT ' ',
    PRIMARY KEY (CODCOMP)
);

-- Carriers.
CREATE TABLE TABTRANFAT (
    CODTRAN     char(3)     NOT NULL,
    NOME        char(40)    DEFAULT ' ',
    CGC         varchar(20) DEFAULT ' ',
    INSCREST    varchar(20) DEFAULT ' ',
    ENDERECO    varchar(60) DEFAULT ' ',
    BAIRRO      varchar(30) DEFAULT ' ',
    CIDADE      varchar(30) DEFAULT ' ',
    ESTADO      char(2)     DEFAULT ' ',
    CEP         varchar(10) DEFAULT ' ',
    FONE        varchar(20) DEFAULT ' ',
    PLACA       char(8)     DEFAULT ' ',
    UF_VEIC     char(2)     DEFAULT ' ', -- state of the plate
    AUTONOMO    char(1)     DEFAULT 'N', -- S: an independent driver
    FAZMONTAGEM char(1)     DEFAULT ' ', -- 1: also assembles at the customer's
    PRIMARY KEY (CODTRAN)
);

-- A carrier's drivers.
CREATE TABLE TRANSPMOTORISTA (
    CGC_CPF varchar(20) NOT NULL,
    NOME    char(40)    DEFAULT ' ',
    CODTRAN char(3)     DEFAULT ' '
);
CREATE INDEX IX_TRANSPMOTORISTA_CGC_CPF ON TRANSPMOTORISTA (CGC_CPF);

-- A carrier's vehicles.
CREATE TABLE TRANSPVEICULO (
    PLACA     char(8)  NOT NULL,
    DESCRICAO char(40) DEFAULT ' ',
    CODTRAN   char(3)  DEFAULT ' '
);

-- Means of transport.
CREATE TABLE TABMETRCAD (
    CODMETRA  char(2)  NOT NULL,
    DESCRICAO char(30) DEFAULT ' ',
    PRIMARY KEY (CODMETRA)
);

-- Kinds of order.
CREATE TABLE TIPPEDICAD (
    CODTIPOPED char(3)  NOT NULL,
    DESCRICAO  char(30) DEFAULT ' ',
    REQCOMPRA  char(1)  DEFAULT ' ', -- S: needs a purchase request
    PRIMARY KEY (CODTIPOPED)
);

-- Legacy payment conditions, from which an entry note's managerial cost is worked out.
CREATE TABLE TABVENCCAD (
    CONDPAG   int          NOT NULL,
    DESCRICAO char(30)     DEFAULT ' ',
    PERCENTR  numeric(9,4) DEFAULT 0, -- percent paid on issue
    PRAZOCAP  smallint     DEFAULT 0, -- days and percent of one instalment before the numbered ones
    PERCCAPR  numeric(9,4) DEFAULT 0,
    PRAZOPA1  smallint     DEFAULT 0, -- days to each instalment
    PRAZOPA2  smallint     DEFAULT 0,
    PRAZOPA3  smallint     DEFAULT 0,
    PRAZOPA4  smallint     DEFAULT 0,
    PRAZOPA5  smallint     DEFAULT 0,
    PRAZOPA6  smallint     DEFAULT 0,
    PRAZOPA7  smallint     DEFAULT 0,
    PRAZOPA8  smallint     DEFAULT 0,
    PRAZOPA9  smallint     DEFAULT 0,
    PERCPAR1  numeric(9,4) DEFAULT 0, -- its percent; 0: a share of what is left
    PERCPAR2  numeric(9,4) DEFAULT 0,
    PERCPAR3  numeric(9,4) DEFAULT 0,
    PERCPAR4  numeric(9,4) DEFAULT 0,
    PERCPAR5  numeric(9,4) DEFAULT 0,
    PERCPAR6  numeric(9,4) DEFAULT 0,
    PERCPAR7  numeric(9,4) DEFAULT 0,
    PERCPAR8  numeric(9,4) DEFAULT 0,
    PERCPAR9  numeric(9,4) DEFAULT 0,
    PRIMARY KEY (CONDPAG)
);

-- Operations that must leave a trace of who did them.
CREATE TABLE LOGOPERCAD (
    OID        int          NOT NULL,
    DATA       datetime     NULL,
    USUARIO    int          DEFAULT 0,
    SIST       varchar(10)  DEFAULT ' ', -- module
    OPCAO      varchar(254) DEFAULT ' ', -- screen or menu option
    CODOPERA   char(1)      DEFAULT ' ', -- I inserted, C cancelled
    ARQUIVO    varchar(30)  DEFAULT ' ', -- table
    NUMORD     int          DEFAULT 0,
    FILIAL     char(2)      DEFAULT ' ',
    NUMDOC     char(13)     DEFAULT ' ',
    CODCLIE    int          DEFAULT 0,
    CODPRO     char(5)      DEFAULT ' ',
    REFERENCIA varchar(500) DEFAULT ' ',
    PRIMARY KEY (OID)
);
