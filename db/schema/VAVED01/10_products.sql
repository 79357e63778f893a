-- The company database holds one company's catalogue, stock, orders, sales and invoices.
-- Throughout it, a reference to the object model is an OID, and 0 or 7 refers to nothing.
-- For the same reason identity columns start well above 7.

-- The catalogue.
create table PRODUTOCAD (
    CODPRO             char(5)       not null,
    DV                 char(1)       default ' ',        -- check digit of the code
    CODINTERNO         char(16)      default ' ',        -- the store's own reference
    DESCR              char(35)      default ' ',
    CLASPROD           char(14)      default ' ',
    CODFOR             int           default 0,          -- OID of the usual supplier
    STATUS             char(2)       default ' ',
    DISPONIBILIDADE    int           default 0,          -- OID of a category
    UNID1              char(3)       default ' ',        -- the unit in which stock is counted
    UNID2              char(3)       default ' ',
    UNID3              char(3)       default ' ',
    FACONV             numeric(12,3) default 0,          -- first units in one second unit
    FACONV3            numeric(12,3) default 0,          -- first units in one third unit
    PESOUNIT           numeric(15,3) default 0,
    PRECOVEN           numeric(15,5) default 0,          -- sale price of one first unit
    PRECOVEN2          numeric(15,5) default 0,          -- sale price of one second unit
    PRECOCOMP          numeric(15,5) default 0,          -- cost of the last purchase
    CUSTOREPOSICAO     numeric(15,5) default 0,          -- replacement cost, in the currency INDEXADOR
    CUSTOREPOSICAOCONJ numeric(15,5) default 0,          -- the same, of a kit as a whole
    INDEXADOR          int           default 0,
    MARGEMLUC          numeric(9,4)  default 0,          -- margin, in percent of the sale price
    DESCMAXIMO         numeric(9,4)  default 0,          -- largest discount, in percent
    COMISVENDA         numeric(9,4)  default 0,          -- commission paid on the sale
    COMISRECEB         numeric(9,4)  default 0,          -- commission paid on receipt
    INCICMS            numeric(9,4)  default 0,          -- percent of the value that is the ICMS base
    ALIQICMS           numeric(9,4)  default 0,          -- 0: the state's rate applies
    CM                 char(2)       default ' ',        -- fiscal message
    CF                 char(4)       default ' ',        -- fiscal classification
    ORIGEM             char(1)       default ' ',        -- I imported, G or H foreign bought here, else national
    TEXTONF            char(1)       default ' ',        -- S: the technical text goes on invoices
    MENSORIGEM         smallint      default 0,          -- 1: invoices tell where its coded units came from
    TEXTOPADRAO        char(5)       default ' ',        -- standard text of the service sold with it
    PERCSERVICO        numeric(9,4)  default 0,          -- that service's share of the price
    NUMERACAOSERIAL    int           default 0,          -- OID of the kind of serial number
    EMISETIQ           smallint      default 0,          -- above 0: needs labels on arrival
    QTFISCAL           numeric(18,6) not null default 0, -- fiscal stock of all branches
    QTREAL             numeric(18,6) not null default 0, -- physical stock of all branches
    primary key (CODPRO)
);
create index IX_PRODUTOCAD_CODINTERNO on PRODUTOCAD (CODINTERNO);
create index IX_PRODUTOCAD_DESCR on PRODUTOCAD (DESCR);
create index IX_PRODUTOCAD_CLASPROD on PRODUTOCAD (CLASPROD);
create index IX_PRODUTOCAD_CODFOR on PRODUTOCAD (CODFOR);

-- What the maker says of a product.
create table COMPLEMENTOPRODUTO (
    CODPRO           char(5)     not null,
    CODPROFABRICANTE char(25)    default ' ',
    DESCFABRICANTE   varchar(60) default ' ',
    primary key (CODPRO)
);

-- A product's technical text, in ten pieces.
create table PRODGESCAD (
    CODPRO  char(5)  not null,
    TEXTO01 char(35) default ' ',
    TEXTO02 char(35) default ' ',
    TEXTO03 char(35) default ' ',
    TEXTO04 char(35) default ' ',
    TEXTO05 char(35) default ' ',
    TEXTO06 char(35) default ' ',
    TEXTO07 char(35) default ' ',
    TEXTO08 char(35) default ' ',
    TEXTO09 char(35) default ' ',
    TEXTO10 char(35) default ' ',
    primary key (CODPRO)
);

-- Further references of a product, such as bar codes.
create table PRODREFCAD (
    CODPRO     char(5)  not null,
    REFERENCIA char(20) default ' '
);
create index IX_PRODREFCAD_REFERENCIA on PRODREFCAD (REFERENCIA);
create index IX_PRODREFCAD_CODPRO on PRODREFCAD (CODPRO);

-- A customer's own reference for a product.
create table PRODCLICAD (
    CODPRO     char(5)  not null,
    CODCLIE    int      not null,
    REFERENCIA char(20) default ' ',
    primary key (CODPRO, CODCLIE)
);

-- Pairs of products of which the second can replace the first.
create table SIMILARCAD (
    CODPRO     char(5)  not null,
    DV         char(1)  default ' ',
    CODINTERNO char(16) default ' ',
    CODPROSIM  char(5)  not null,
    DVSIM      char(1)  default ' ',
    CODINTSIM  char(16) default ' ',
    primary key (CODPRO, CODPROSIM)
);
create index IX_SIMILARCAD_CODPROSIM on SIMILARCAD (CODPROSIM);

-- Kit structures: one row per kit and component. A component may be a kit itself.
create table PRODCONEST (
    CODPRO     char(5)       not null,
    CODINTERNO char(16)      default ' ',
    CODCOMP    char(5)       not null,
    CODINTCOMP char(16)      default ' ',
    QUANT      numeric(15,3) default 0,   -- in one kit
    PERCENTUAL numeric(6,2)  default 0,
    NAOMONTA   smallint      default 0,   -- 1: delivered loose, not assembled
    PREMONTADO char(1)       default ' ', -- S: the kit is kept ready assembled
    ESPECIFICA varchar(254)  default ' ',
    primary key (CODPRO, CODCOMP)
);
create index IX_PRODCONEST_CODCOMP on PRODCONEST (CODCOMP);
create index IX_PRODCONEST_CODINTERNO on PRODCONEST (CODINTERNO);

-- Product classes, a hierarchy by code prefix.
create table CLASSIFCAD (
    CLASPROD char(14) not null,
    DESCR    char(35) default ' ',
    ANAL     bit      default 0, -- 1: a leaf, which can hold products
    primary key (CLASPROD)
);

-- Product statuses.
create table STATPROCAD (
    CODIGO    char(2)  not null,
    DESCRICAO char(30) default ' ',
    primary key (CODIGO)
);

-- The price of a product in a sales area.
create table AREAPRECAD (
    AREAVEND int           not null,
    CODPRO   char(5)       not null,
    PRECOVEN numeric(15,5) default 0,
    MARKUP   numeric(9,4)  default 0,
    primary key (AREAVEND, CODPRO)
);

-- Special offers, valid on both end days.
create table OFERTASEST (
    CODPRO     char(5)       not null,
    PRECOUNIT  numeric(15,5) default 0,
    DTVALIDINI datetime      null,
    DTVALIDFIN datetime      null
);
create index IX_OFERTASEST_CODPRO on OFERTASEST (CODPRO);
