-- Checkout sales, the money taken for them and their deliveries.

-- One row per checkout sale. No transaction spans a sale: SITUACAO tells how far it got.
CREATE TABLE VENDASSCAD (
    NUMORD           int           NOT NULL,    -- also the NUMORD of its first invoice
    FILIAL           char(2)       DEFAULT ' ',
    LOCALPORTA       int           DEFAULT 0,   -- OID of the cash box
    DTVEN            datetime      NULL,
    USUVEN           char(8)       DEFAULT ' ',
    NUMPED           int           DEFAULT 0,   -- 0: a counter sale
    TOTVEN           numeric(15,2) DEFAULT 0,
    FRETEORC         numeric(15,2) DEFAULT 0,
    NUMFRETE         char(10)      DEFAULT ' ',
    NORDFRETE        int           DEFAULT 0,   -- the invoice to be delivered
    RECEBER          char(1)       DEFAULT ' ', -- resales: who collects, and the reseller's rate
    TAXANF           numeric(9,4)  DEFAULT 0,
    CONDPAGPOSTERIOR int           DEFAULT 0,
    OIDDOCDEORIGEM   int           DEFAULT 0,
    SITUACAO         char(1)       DEFAULT ' ', -- 2 items written, 3 totalled, 4 printed, 5 complete
    PRIMARY KEY (NUMORD)
);
CREATE INDEX IX_VENDASSCAD_NUMPED ON VENDASSCAD (NUMPED);
CREATE INDEX IX_VENDASSCAD_OIDDOCDEORIGEM ON VENDASSCAD (OIDDOCDEORIGEM);

-- Cash-box entries: the payments made at a sale.
CREATE TABLE LANCHECCXA (
    NUMORD       int           DEFAULT 0,   -- the sale
    FILIAL       char(2)       DEFAULT ' ',
    NUMPED       int           DEFAULT 0,
    RITEMPREV    int           DEFAULT 0,   -- the planned payment (PREVCLICAD.ITEM)
    CODIGO       int           DEFAULT 0,   -- OID of the customer
    TPO          char(30)      DEFAULT ' ',
    LOCALPORTA   int           DEFAULT 0,   -- OID of the cash box or bank
    CONTA        int           DEFAULT 0,
    DOCUMEN      int           DEFAULT 0,   -- OID of the document type or card administrator
    NUMDOC       varchar(20)   DEFAULT ' ',
    NUMDOCPAG    varchar(20)   DEFAULT ' ',
    NUMORDDEV    int           DEFAULT 0,   -- the return note, when goods are the payment
    DATALANC     datetime      NULL,
    DATADISP     datetime      NULL,
    TIPOLANC     char(1)       DEFAULT ' ', -- C: money in
    MOEDA        char(2)       DEFAULT ' ',
    VALLANC      numeric(15,2) DEFAULT 0,
    QUANTPARCELA smallint      DEFAULT 0,
    HIST1        varchar(254)  DEFAULT ' ', -- details of a cheque
    CUS          char(1)       DEFAULT ' ',
    NUMORDFIS    char(10)      DEFAULT ' ',
    CODUTIL      char(10)      DEFAULT ' ',
    ATUALIZ      smallint      DEFAULT 0,
    INTEGRADO    smallint      DEFAULT 0,
    PROVIS       smallint      DEFAULT 0,
    IMPOGER      smallint      DEFAULT 0
);
CREATE INDEX IX_LANCHECCXA_NUMORD ON LANCHECCXA (NUMORD);
CREATE INDEX IX_LANCHECCXA_NUMPED ON LANCHECCXA (NUMPED);

-- The steps of a sale on a fiscal printer.
CREATE TABLE LOGCUPOM (
    NORDVEN   int          DEFAULT 0,
    DATAHORA  datetime     NULL,
    DESCRICAO varchar(254) DEFAULT ' '
);

-- Invoices whose goods wait to be delivered or collected.
CREATE TABLE EXPEDICCAD (
    NORDNOTA   int           DEFAULT 0,   -- NUMORD of the invoice
    NORDVEN    int           DEFAULT 0,   -- NUMORD of the sale
    FILIAL     char(2)       DEFAULT ' ',
    NUMNOTA    char(13)      DEFAULT ' ',
    SERIE      char(4)       DEFAULT ' ',
    TIPOENTR   char(1)       DEFAULT ' ', -- E to be collected, F to be delivered
    NUMCARGA   char(1)       DEFAULT ' ',
    DATAENTR   datetime      NULL,
    BAIENTR    varchar(254)  DEFAULT ' ',
    CIDENTR    varchar(254)  DEFAULT ' ',
    NUMFRETE   char(10)      DEFAULT ' ',
    VALORFRETE numeric(15,2) DEFAULT 0,
    FLAGEMIT   char(1)       DEFAULT ' ',
    TIPOHIST   char(1)       DEFAULT ' '  -- the latest step of HISTENTCAD
);
CREATE INDEX IX_EXPEDICCAD_NORDNOTA ON EXPEDICCAD (NORDNOTA);

-- The steps of an invoice's delivery.
CREATE TABLE HISTENTCAD (
    NUMORD    int          DEFAULT 0,
    FILIAL    char(2)      DEFAULT ' ',
    NUMNOTA   char(13)     DEFAULT ' ',
    SERIE     char(4)      DEFAULT ' ',
    TIPOHIST  char(1)      DEFAULT ' ', -- 1 scheduled, 2 carrier named, 4 and above delivered
    DTHIST    datetime     NULL,
    DTPREVENT datetime     NULL,
    USUARIO   varchar(60)  DEFAULT ' ',
    CODTRAN   char(3)      DEFAULT ' ',
    RESPENTR  varchar(60)  DEFAULT ' ',
    TEXTO     varchar(254) DEFAULT ' '
);
CREATE INDEX IX_HISTENTCAD_NUMORD ON HISTENTCAD (NUMORD);
