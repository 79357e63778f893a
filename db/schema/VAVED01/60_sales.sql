-- Checkout sales, the money taken for them and their deliveries.

-- One row per checkout sale. No transaction spans a sale: SITUACAO tells how far it got.
create table VENDASSCAD (
    NUMORD           int           not null,    -- also the NUMORD of its first invoice
    FILIAL           char(2)       default ' ',
    LOCALPORTA       int           default 0,   -- OID of the cash box
    DTVEN            datetime      null,
    USUVEN           char(8)       default ' ',
    NUMPED           int           default 0,   -- 0: a counter sale
    TOTVEN           numeric(15,2) default 0,
    FRETEORC         numeric(15,2) default 0,
    NUMFRETE         char(10)      default ' ',
    NORDFRETE        int           default 0,   -- the invoice to be delivered
    RECEBER          char(1)       default ' ', -- resales: who collects, and the reseller's rate
    TAXANF           numeric(9,4)  default 0,
    CONDPAGPOSTERIOR int           default 0,
    OIDDOCDEORIGEM   int           default 0,
    SITUACAO         char(1)       default ' ', -- 2 items written, 3 totalled, 4 printed, 5 complete
    primary key (NUMORD)
);
create index IX_VENDASSCAD_NUMPED on VENDASSCAD (NUMPED);
create index IX_VENDASSCAD_OIDDOCDEORIGEM on VENDASSCAD (OIDDOCDEORIGEM);

-- Cash-box entries: the payments made at a sale.
create table LANCHECCXA (
    NUMORD       int           default 0,   -- the sale
    FILIAL       char(2)       default ' ',
    NUMPED       int           default 0,
    RITEMPREV    int           default 0,   -- the planned payment (PREVCLICAD.ITEM)
    CODIGO       int           default 0,   -- OID of the customer
    TPO          char(30)      default ' ',
    LOCALPORTA   int           default 0,   -- OID of the cash box or bank
    CONTA        int           default 0,
    DOCUMEN      int           default 0,   -- OID of the document type or card administrator
    NUMDOC       varchar(20)   default ' ',
    NUMDOCPAG    varchar(20)   default ' ',
    NUMORDDEV    int           default 0,   -- the return note, when goods are the payment
    DATALANC     datetime      null,
    DATADISP     datetime      null,
    TIPOLANC     char(1)       default ' ', -- C: money in
    MOEDA        char(2)       default ' ',
    VALLANC      numeric(15,2) default 0,
    QUANTPARCELA smallint      default 0,
    HIST1        varchar(254)  default ' ', -- details of a cheque
    CUS          char(1)       default ' ',
    NUMORDFIS    char(10)      default ' ',
    CODUTIL      char(10)      default ' ',
    ATUALIZ      smallint      default 0,
    INTEGRADO    smallint      default 0,
    PROVIS       smallint      default 0,
    IMPOGER      smallint      default 0
);
create index IX_LANCHECCXA_NUMORD on LANCHECCXA (NUMORD);
create index IX_LANCHECCXA_NUMPED on LANCHECCXA (NUMPED);

-- The steps of a sale on a fiscal printer.
create table LOGCUPOM (
    NORDVEN   int          default 0,
    DATAHORA  datetime     null,
    DESCRICAO varchar(254) default ' '
);

-- Invoices whose goods wait to be delivered or collected.
create table EXPEDICCAD (
    NORDNOTA   int           default 0,   -- NUMORD of the invoice
    NORDVEN    int           default 0,   -- NUMORD of the sale
    FILIAL     char(2)       default ' ',
    NUMNOTA    char(13)      default ' ',
    SERIE      char(4)       default ' ',
    TIPOENTR   char(1)       default ' ', -- E to be collected, F to be delivered
    NUMCARGA   char(1)       default ' ',
    DATAENTR   datetime      null,
    BAIENTR    varchar(254)  default ' ',
    CIDENTR    varchar(254)  default ' ',
    NUMFRETE   char(10)      default ' ',
    VALORFRETE numeric(15,2) default 0,
    FLAGEMIT   char(1)       default ' ',
    TIPOHIST   char(1)       default ' '  -- the latest step of HISTENTCAD
);
create index IX_EXPEDICCAD_NORDNOTA on EXPEDICCAD (NORDNOTA);
create index IX_EXPEDICCAD_FILIAL_TIPOENTR on EXPEDICCAD (FILIAL, TIPOENTR, NORDNOTA);

-- The steps of an invoice's delivery.
create table HISTENTCAD (
    NUMORD    int          default 0,
    FILIAL    char(2)      default ' ',
    NUMNOTA   char(13)     default ' ',
    SERIE     char(4)      default ' ',
    TIPOHIST  char(1)      default ' ', -- 1 scheduled, 2 carrier named, 4 and above delivered
    DTHIST    datetime     null,
    DTPREVENT datetime     null,
    USUARIO   varchar(60)  default ' ',
    CODTRAN   char(3)      default ' ',
    RESPENTR  varchar(60)  default ' ',
    TEXTO     varchar(254) default ' '
);
create index IX_HISTENTCAD_NUMORD on HISTENTCAD (NUMORD);
