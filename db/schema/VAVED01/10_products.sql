-- The company database holds one company's catalogue, stock, orders, sales and invoices.
-- Throughout it, a reference to the object model is an OID, and 0 or 7 refers to nothing.
-- For the same reason identity columns start well above 7.

-- The catalogue.
CREATE TABLE PRODUTOCAD (
    CODPRO             char(5)       NOT NULL,
    DV                 char(1)       DEFAULT ' ',        -- check digit of the code
    CODINTERNO         char(16)      DEFAULT ' ',        -- the store's own reference
    DESCR              char(35)      DEFAULT ' ',
    CLASPROD           char(14)      DEFAULT ' ',
    CODFOR             int           DEFAULT 0,          -- OID of the usual supplier
    STATUS             char(2)       DEFAULT ' ',
    DISPONIBILIDADE    int           DEFAULT 0,          -- OID of a category
    UNID1              char(3)       DEFAULT ' ',        -- the unit in which stock is counted
    UNID2              char(3)       DEFAULT ' ',
    UNID3              char(3)       DEFAULT ' ',
    FACONV             numeric(12,3) DEFAULT 0,          -- first units in one second unit
    FACONV3            numeric(12,3) DEFAULT 0,          -- first units in one third unit
    PESOUNIT           numeric(15,3) DEFAULT 0,
    PRECOVEN           numeric(15,5) DEFAULT 0,          -- sale price of one first unit
    PRECOVEN2          numeric(15,5) DEFAULT 0,          -- sale price of one second unit
    PRECOCOMP          numeric(15,5) DEFAULT 0,          -- cost of the last purchase
    CUSTOREPOSICAO     numeric(15,5) DEFAULT 0,          -- replacement cost, in the currency INDEXADOR
    CUSTOREPOSICAOCONJ numeric(15,5) DEFAULT 0,          -- the same, of a kit as a whole
    INDEXADOR          int           DEFAULT 0,
    MARGEMLUC          numeric(9,4)  DEFAULT 0,          -- margin, in percent of the sale price
    DESCMAXIMO         numeric(9,4)  DEFAULT 0,          -- largest discount, in percent
    COMISVENDA         numeric(9,4)  DEFAULT 0,          -- commission paid on the sale
    COMISRECEB         numeric(9,4)  DEFAULT 0,          -- commission paid on receipt
    INCICMS            numeric(9,4)  DEFAULT 0,          -- percent of the value that is the ICMS base
    ALIQICMS           numeric(9,4)  DEFAULT 0,          -- 0: the state's rate applies
    CM                 char(2)       DEFAULT ' ',        -- fiscal message
    CF                 char(4)       DEFAULT ' ',        -- fiscal classification
    ORIGEM             char(1)       DEFAULT ' ',        -- I imported, G or H foreign bought here, else national
    TEXTONF            char(1)       DEFAULT ' ',        -- S: the technical text goes on invoices
    MENSORIGEM         smallint      DEFAULT 0,          -- 1: invoices tell where its coded units came from
    TEXTOPADRAO        char(5)       DEFAULT ' ',        -- standard text of the service sold with it
    PERCSERVICO        numeric(9,4)  DEFAULT 0,          -- that service's share of the price
    NUMERACAOSERIAL    int           DEFAULT 0,          -- OID of the kind of serial number
    EMISETIQ           smallint      DEFAULT 0,          -- above 0: needs labels on arrival
    QTFISCAL           numeric(18,6) NOT NULL DEFAULT 0, -- fiscal stock of all branches
    QTREAL             numeric(18,6) NOT NULL DEFAULT 0, -- physical stock of all branches
    PRIMARY KEY (CODPRO)
);
CREATE INDEX IX_PRODUTOCAD_CODINTERNO ON PRODUTOCAD (CODINTERNO);
CREATE INDEX IX_PRODUTOCAD_DESCR ON PRODUTOCAD (DESCR);
CREATE INDEX IX_PRODUTOCAD_CLASPROD ON PRODUTOCAD (CLASPROD);
CREATE INDEX IX_PRODUTOCAD_CODFOR ON PRODUTOCAD (CODFOR);

-- What the maker says of a product.
CREATE TABLE COMPLEMENTOPRODUTO (
    CODPRO           char(5)     NOT NULL,
    CODPROFABRICANTE char(25)    DEFAULT ' ',
    DESCFABRICANTE   varchar(60) DEFAULT ' ',
    PRIMARY KEY (CODPRO)
);

-- A product's technical text, in ten pieces.
CREATE TABLE PRODGESCAD (
    CODPRO  char(5)  NOT NULL,
    TEXTO01 char(35) DEFAULT ' ',
    TEXTO02 char(35) DEFAULT ' ',
    TEXTO03 char(35) DEFAULT ' ',
    TEXTO04 char(35) DEFAULT ' ',
    TEXTO05 char(35) DEFAULT ' ',
    TEXTO06 char(35) DEFAULT ' ',
    TEXTO07 char(35) DEFAULT ' ',
    TEXTO08 char(35) DEFAULT ' ',
    TEXTO09 char(35) DEFAULT ' ',
    TEXTO10 char(35) DEFAULT ' ',
    PRIMARY KEY (CODPRO)
);

-- Further references of a product, such as bar codes.
CREATE TABLE PRODREFCAD (
    CODPRO     char(5)  NOT NULL,
    REFERENCIA char(20) DEFAULT ' '
);
CREATE INDEX IX_PRODREFCAD_REFERENCIA ON PRODREFCAD (REFERENCIA);
CREATE INDEX IX_PRODREFCAD_CODPRO ON PRODREFCAD (CODPRO);

-- A customer's own reference for a product.
CREATE TABLE PRODCLICAD (
    CODPRO     char(5)  NOT NULL,
    CODCLIE    int      NOT NULL,
    REFERENCIA char(20) DEFAULT ' ',
    PRIMARY KEY (CODPRO, CODCLIE)
);

-- Pairs of products of which the second can replace the first.
CREATE TABLE SIMILARCAD (
    CODPRO     char(5)  NOT NULL,
    DV         char(1)  DEFAULT ' ',
    CODINTERNO char(16) DEFAULT ' ',
    CODPROSIM  char(5)  NOT NULL,
    DVSIM      char(1)  DEFAULT ' ',
    CODINTSIM  char(16) DEFAULT ' ',
    PRIMARY KEY (CODPRO, CODPROSIM)
);
CREATE INDEX IX_SIMILARCAD_CODPROSIM ON SIMILARCAD (CODPROSIM);

-- Kit structures: one row per kit and component. A component may be a kit itself.
CREATE TABLE PRODCONEST (
    CODPRO     char(5)       NOT NULL,
    CODINTERNO char(16)      DEFAULT ' ',
    CODCOMP    char(5)       NOT NULL,
    CODINTCOMP char(16)      DEFAULT ' ',
    QUANT      numeric(15,3) DEFAULT 0,   -- in one kit
    PERCENTUAL numeric(6,2)  DEFAULT 0,
    NAOMONTA   smallint      DEFAULT 0,   -- 1: delivered loose, not assembled
    PREMONTADO char(1)       DEFAULT ' ', -- S: the kit is kept ready assembled
    ESPECIFICA varchar(254)  DEFAULT ' ',
    PRIMARY KEY (CODPRO, CODCOMP)
);
CREATE INDEX IX_PRODCONEST_CODCOMP ON PRODCONEST (CODCOMP);
CREATE INDEX IX_PRODCONEST_CODINTERNO ON PRODCONEST (CODINTERNO);

-- Product classes, a hierarchy by code prefix.
CREATE TABLE CLASSIFCAD (
    CLASPROD char(14) NOT NULL,
    DESCR    char(35) DEFAULT ' ',
    ANAL     bit      DEFAULT 0, -- 1: a leaf, which can hold products
    PRIMARY KEY (CLASPROD)
);

-- Product statuses.
CREATE TABLE STATPROCAD (
    CODIGO    char(2)  NOT NULL,
    DESCRICAO char(30) DEFAULT ' ',
    PRIMARY KEY (CODIGO)
);

-- The price of a product in a sales area.
CREATE TABLE AREAPRECAD (
    AREAVEND int           NOT NULL,
    CODPRO   char(5)       NOT NULL,
    PRECOVEN numeric(15,5) DEFAULT 0,
    MARKUP   numeric(9,4)  DEFAULT 0,
    PRIMARY KEY (AREAVEND, CODPRO)
);

-- Special offers, valid on both end days.
CREATE TABLE OFERTASEST (
    CODPRO     char(5)       NOT NULL,
    PRECOUNIT  numeric(15,5) DEFAULT 0,
    DTVALIDINI datetime      NULL,
    DTVALIDFIN datetime      NULL
);
CREATE INDEX IX_OFERTASEST_CODPRO ON OFERTASEST (CODPRO);
