-- Customer orders (budgets), the assembly of their kits, and purchase orders.

-- A customer order, from quote to invoicing.
CREATE TABLE PEDICLICAD (
    FILIAL           char(2)       NOT NULL,
    NUMPED           int           NOT NULL,    -- negative: a temporary order for a transfer
    NUMORC           char(10)      DEFAULT ' ', -- the order that a temporary one stands for
    TPO              char(30)      DEFAULT ' ', -- operation type: 2... sale, 8... other exit, 9... transfer
    CODVEND          char(5)       DEFAULT ' ',
    DTPEDIDO         datetime      NULL,
    DATAATU          datetime      NULL,
    DTVALIDADE       datetime      NULL,
    DTPREVENT        datetime      NULL,
    -- Situation.
    SITVEN           char(1)       DEFAULT ' ', -- A quoting, 0 to release, 1 to invoice, 2 invoiced, 3 cancelled...
    SITMANUT         char(1)       DEFAULT ' ', -- who holds it: blank nobody, 8 a cash desk...
    SITCONF          smallint      DEFAULT 0,   -- checking of the goods: 0 not needed, 1 waiting, 3 done...
    SITMON           char(1)       DEFAULT ' ', -- assembly: blank waiting, 0 in a lot, 1 under way, 2 done
    SITUACAO         char(1)       DEFAULT ' ', -- L once its items are on invoices
    TEMCONJUNTO      smallint      DEFAULT 0,   -- 1: holds a kit
    RESERVACONJUNTO  char(1)       DEFAULT ' ', -- N: its items hold no reservation
    ORDPROD          varchar(20)   DEFAULT ' ', -- filled: released without the stock check
    EMPENHO          smallint      DEFAULT 0,   -- 1: a public body's commitment order
    VIAMONT          smallint      DEFAULT 0,   -- copies printed
    -- The customer, as recorded with the order.
    CODCLIE          int           DEFAULT 7,
    RAZAOCLI         varchar(254)  DEFAULT ' ',
    CGCCLI           varchar(20)   DEFAULT ' ',
    INSCLI           varchar(20)   DEFAULT ' ',
    ENDERCLI         varchar(100)  DEFAULT ' ',
    NUMCLIE          varchar(50)   DEFAULT ' ',
    COMPLCLI         varchar(100)  DEFAULT ' ',
    BAIRRCLI         varchar(60)   DEFAULT ' ',
    CIDADCLI         varchar(254)  DEFAULT ' ',
    CEPCLI           varchar(10)   DEFAULT ' ',
    ESTCLI           char(2)       DEFAULT ' ',
    TELECLI          varchar(100)  DEFAULT ' ',
    CODENDENT        int           DEFAULT 0,   -- OID of the delivery address
    CODENDCOB        int           DEFAULT 0,   -- OID of the billing address
    -- Value and payment.
    VALPED           numeric(15,2) DEFAULT 0,   -- goods - DESCONTO + FRETEORC
    DESCONTO         numeric(15,2) DEFAULT 0,
    FRETEORC         numeric(15,2) DEFAULT 0,
    VALFRETE         numeric(15,2) DEFAULT 0,
    PERFRETE         numeric(9,4)  DEFAULT 0,
    VALSEGURO        numeric(15,2) DEFAULT 0,
    PERSEGURO        numeric(9,4)  DEFAULT 0,
    VALENTRAD        numeric(15,2) DEFAULT 0,   -- down payment
    MOEDCOR          int           DEFAULT 0,
    RFORMADEPAGAR    int           DEFAULT 0,   -- OID of the payment plan
    CONDPAGPED       int           DEFAULT 0,
    CONDPAGPOSTERIOR int           DEFAULT 0,
    -- Sales through a reseller.
    TIPOVENDA        char(1)       DEFAULT ' ', -- R: a resale
    OIDREVENDA       int           DEFAULT 0,
    RECEBER          char(1)       DEFAULT ' ', -- C: the store collects from the customer
    TXREVENDA        numeric(9,4)  DEFAULT 0,
    TAXANF           numeric(17,4) DEFAULT 0,
    VALORREC         numeric(15,2) DEFAULT 0,
    -- Delivery, transfers and deposits.
    CODTRAN          char(3)       DEFAULT ' ',
    CODTRAN2         char(3)       DEFAULT ' ',
    CODROTE          char(2)       DEFAULT ' ',
    TIPOFRETE        char(1)       DEFAULT ' ', -- paid by 1 the store, 2 the recipient
    NUMFRETE         char(10)      DEFAULT ' ',
    DESTINO          varchar(3)    DEFAULT ' ', -- receiving branch or deposit
    DEPORIGEM        varchar(3)    DEFAULT ' ', -- deposit that the goods come from
    TPOOUTRAENT      int           DEFAULT 0,   -- OID of the operation type of the deposit's entry note
    CODFOROUT        int           DEFAULT 0,   -- supplier of that note
    CODPEDI          char(10)      DEFAULT ' ', -- its number under sales management
    NUMPEDFIL        int           DEFAULT 7,   -- its number at the branch that asked for the goods
    -- Texts for the invoice.
    CODMENS          char(2)       DEFAULT ' ', -- fiscal message forced on the items of an other exit
    TIPNOTA          char(1)       DEFAULT ' ', -- 1: OBSERV goes into the invoice's free text
    OBS              varchar(254)  DEFAULT ' ',
    OBSERV           varchar(2000) DEFAULT ' ',
    PRIMARY KEY (FILIAL, NUMPED)
);
CREATE INDEX IX_PEDICLICAD_NUMPED ON PEDICLICAD (NUMPED);
CREATE INDEX IX_PEDICLICAD_FILIAL_SITVEN ON PEDICLICAD (FILIAL, SITVEN, DTPEDIDO);
CREATE INDEX IX_PEDICLICAD_FILIAL_DTPEDIDO ON PEDICLICAD (FILIAL, DTPEDIDO);
CREATE INDEX IX_PEDICLICAD_CODCLIE_SITVEN ON PEDICLICAD (CODCLIE, SITVEN);

-- The items of customer orders.
CREATE TABLE ITEMCLICAD (
    ITEM                int           IDENTITY(101,1) NOT NULL,
    FILIAL              char(2)       DEFAULT ' ',
    NUMPED              int           DEFAULT 0,
    CODPRO              char(5)       DEFAULT ' ',
    DV                  char(1)       DEFAULT ' ',
    UNID                char(3)       DEFAULT ' ',
    QUANT               numeric(15,3) DEFAULT 0,
    QUANTENT            numeric(15,3) NOT NULL DEFAULT 0, -- already invoiced
    QUANTAPRO           numeric(15,3) DEFAULT 0,          -- approved under sales management
    PRECO               numeric(15,5) DEFAULT 0,
    PRECONF             numeric(15,5) DEFAULT 0,          -- price on the invoice of a resale
    DESCUNIT            numeric(15,5) DEFAULT 0,          -- discount per unit
    VALDESC             numeric(15,2) DEFAULT 0,
    PERDESC             numeric(9,4)  DEFAULT 0,
    ALIQIPI             numeric(9,4)  DEFAULT 0,
    VALORIPI            numeric(15,2) DEFAULT 0,
    PRECOCOMICMS        numeric(15,5) DEFAULT 0,          -- public bodies: the unit price with ICMS, and that ICMS
    VALORICMS           numeric(15,5) DEFAULT 0,
    PRUNIT1PED          numeric(15,5) DEFAULT 0,          -- price and IPI under sales management
    IPIPED              numeric(17,4) DEFAULT 0,
    VALENTRADA          numeric(15,2) DEFAULT 0,          -- share of the down payment
    TIPOENTR            char(1)       DEFAULT ' ',        -- C taken at the counter, E to be collected, F to be delivered
    NUMCARGA            char(1)       DEFAULT ' ',        -- load
    DTPREVENT           datetime      NULL,
    RESERVA             char(1)       DEFAULT ' ',        -- S: holds a stock reservation
    MOSTRUARIO          smallint      DEFAULT 0,          -- 1: served from the showroom
    ITEMRELACIONADO     int           DEFAULT 0,          -- a gift: the item that it goes with
    LOTENF              varchar(30)   DEFAULT ' ',        -- lot and expiry typed for the invoice
    VALIDADENF          datetime      NULL,
    SITFAT              smallint      DEFAULT 0,          -- 1: taken by the invoice NUMORDFAT
    NUMORDFAT           int           DEFAULT 0,
    -- Items that another branch hands over.
    FILIALRETIRADA      char(2)       DEFAULT ' ',
    FILIALTRANSFERENCIA char(2)       DEFAULT ' ',
    FATURAMENTODIRETO   smallint      DEFAULT 0,
    NUMORDRET           int           DEFAULT 0,
    NUMORDTRANSF        int           DEFAULT 0,
    FILIALCLI           char(2)       DEFAULT ' ',
    NUMPEDFIL           int           DEFAULT 7,
    PRIMARY KEY (ITEM)
);
CREATE INDEX IX_ITEMCLICAD_NUMPED_FILIAL ON ITEMCLICAD (NUMPED, FILIAL);
CREATE INDEX IX_ITEMCLICAD_CODPRO_FILIAL ON ITEMCLICAD (CODPRO, FILIAL, RESERVA);

-- An order item's weighing and the offer that priced it.
CREATE TABLE ITEMCLICOMPLEMENTO (
    NUMPED      int           DEFAULT 0,
    RITEM       int           DEFAULT 0, -- ITEMCLICAD.ITEM
    ITEMOFERTA  int           DEFAULT 0,
    PESOINICIAL numeric(15,3) DEFAULT 0,
    PESOFINAL   numeric(15,3) DEFAULT 0
);
CREATE INDEX IX_ITEMCLICOMPLEMENTO_NUMPED_RITEM ON ITEMCLICOMPLEMENTO (NUMPED, RITEM);

-- An item of a commitment order, in the terms of the tender.
CREATE TABLE ITEMCLIEMPENHO (
    ITEM           int           NOT NULL,  -- ITEMCLICAD.ITEM
    ORDEM          int           DEFAULT 0, -- its place on the invoice
    UNIDADENF      char(3)       DEFAULT ' ',
    QUANTNF        numeric(15,3) DEFAULT 0,
    PRECOUNITNF    numeric(15,5) DEFAULT 0,
    COTACAOPERDIDA smallint      DEFAULT 0, -- 1: the bid was lost, so it is not invoiced
    TEXTOTECNICO   text          NULL,
    PRIMARY KEY (ITEM)
);

-- The promotion under which an order item was sold.
CREATE TABLE ITEMCLIPROMO (
    RITEMCLI  int NOT NULL,
    RPROMOCAO int NOT NULL,
    PRIMARY KEY (RITEMCLI, RPROMOCAO)
);

-- A standard text as it was reworded for one sale.
CREATE TABLE VENDATEXTOPADRAO (
    NUMPED    int      DEFAULT 0, -- NUMORD of the note
    ITEM      char(5)  DEFAULT ' ',
    DESCR     char(35) DEFAULT ' ',
    DESCTEXT2 char(35) DEFAULT ' ',
    DESCTEXT3 char(35) DEFAULT ' ',
    DESCTEXT4 char(35) DEFAULT ' ',
    DESCTEXT5 char(35) DEFAULT ' '
);
CREATE INDEX IX_VENDATEXTOPADRAO_NUMPED_ITEM ON VENDATEXTOPADRAO (NUMPED, ITEM);

-- The planned payments of customer orders.
CREATE TABLE PREVCLICAD (
    ITEM             int           IDENTITY(101,1) NOT NULL,
    FILIAL           char(2)       DEFAULT ' ',
    NUMPED           int           DEFAULT 0,
    DTPREV           datetime      NULL,
    VALPREV          numeric(15,2) DEFAULT 0,
    TPO              char(30)      DEFAULT ' ',
    TIPOPAR          char(1)       DEFAULT ' ', -- 0 or 1 paid at the sale, 2 due later
    TIPODOC          int           DEFAULT 0,   -- OID of the document type
    OIDCLIENTE       int           DEFAULT 7,   -- card administrator or finance company
    LOCALPORTA       int           DEFAULT 0,   -- cash box or bank that holds the payment
    CONTAPORTA       int           DEFAULT 0,   -- its account
    NUMDOC           char(11)      DEFAULT ' ',
    COMPLDOC         char(25)      DEFAULT ' ',
    INFOCHEQUE       varchar(254)  DEFAULT ' ',
    NUMPARC          smallint      DEFAULT 0,   -- instalments of a card or financing, and their value
    VALPARC          numeric(15,2) DEFAULT 0,
    VALREC           numeric(15,2) DEFAULT 0,   -- what the finance company pays
    RCARENCIAPARCELA int           DEFAULT 0,
    RECDOCENTR       smallint      DEFAULT 0,
    RECDOCENTREGA    smallint      DEFAULT 0,   -- 1: to be received on delivery
    RECEBIDO         datetime      NULL,        -- when it was received in advance
    RDOCDEORIGEM     int           DEFAULT 0,   -- the receivable that it became
    OIDPREVFLUXO     int           DEFAULT 0,   -- its row in the cash-flow forecast
    PRIMARY KEY (ITEM)
);
CREATE INDEX IX_PREVCLICAD_NUMPED_FILIAL ON PREVCLICAD (NUMPED, FILIAL);

-- The instalments of a financed payment.
CREATE TABLE PREVPARCELA (
    RITEMPREV  int           NOT NULL, -- PREVCLICAD.ITEM
    PARCELA    smallint      DEFAULT 0,
    VENCIMENTO datetime      NULL,
    VALOR      numeric(15,2) DEFAULT 0
);
CREATE INDEX IX_PREVPARCELA_RITEMPREV ON PREVPARCELA (RITEMPREV);

-- Delivery addresses typed for a customer who is not registered.
CREATE TABLE ENTRCLICAD (
    FILIAL      char(2)      DEFAULT ' ',
    NUMPED      int          DEFAULT 0,
    SELECIONADO smallint     DEFAULT 0, -- 1 or 3: the goods go there
    ENDENTR     varchar(254) DEFAULT ' ',
    BAIRENTR    varchar(60)  DEFAULT ' ',
    CIDENTR     varchar(60)  DEFAULT ' ',
    CEPENTR     varchar(10)  DEFAULT ' ',
    ESTENTR     char(2)      DEFAULT ' '
);
CREATE INDEX IX_ENTRCLICAD_NUMPED_FILIAL ON ENTRCLICAD (NUMPED, FILIAL);

-- The freight of each load of an order.
CREATE TABLE FRETPEDCAD (
    FILIAL    char(2)       DEFAULT ' ',
    NUMPED    int           DEFAULT 0,
    NUMCARGA  char(1)       DEFAULT ' ',
    TICKET    char(10)      DEFAULT ' ',
    VALOR     numeric(15,2) DEFAULT 0,
    DTPREVENT datetime      NULL,
    NUMORD    int           DEFAULT 0  -- the invoice that carries it
);
CREATE INDEX IX_FRETPEDCAD_NUMPED_NUMCARGA ON FRETPEDCAD (NUMPED, NUMCARGA);

-- What happened to an order, and its situations at that moment.
CREATE TABLE HISTORICOPEDIDO (
    OID       int          NOT NULL,
    DATA      datetime     NULL,
    FILIAL    char(2)      DEFAULT ' ',
    NUMPED    int          DEFAULT 0,
    USUARIO   int          DEFAULT 0,
    CODSEN    char(3)      DEFAULT ' ', -- the supervisor who released it
    CODVEND   char(5)      DEFAULT ' ',
    SITVEN    char(1)      DEFAULT ' ',
    SITCONF   smallint     DEFAULT 0,
    HISTORICO varchar(500) DEFAULT ' ',
    PRIMARY KEY (OID)
);
CREATE INDEX IX_HISTORICOPEDIDO_NUMPED ON HISTORICOPEDIDO (NUMPED);

-- A trace of the stock and reservation of an order's items.
CREATE TABLE LOGITEMFIL (
    FILIAL      char(2)       DEFAULT ' ',
    NUMPED      int           DEFAULT 0,
    CODPRO      char(5)       DEFAULT ' ',
    QUANTPEDIDO numeric(15,3) DEFAULT 0,
    QUANTRESERV numeric(18,6) DEFAULT 0,
    QUANTEST    numeric(18,6) DEFAULT 0,
    SITVEN      char(1)       DEFAULT ' ',
    SITCONF     smallint      DEFAULT 0,
    DATAHORA    datetime      NULL,
    DESCRICAO   varchar(500)  DEFAULT ' '
);

-- The kit structure reserved for an order item, with that order's quantities.
CREATE TABLE RESERVAITEMCONJUNTO (
    FILIAL      char(2)       DEFAULT ' ',
    NUMPED      int           DEFAULT 0,
    ITEM        int           DEFAULT 0,   -- ITEMCLICAD.ITEM
    CODPRO      char(5)       DEFAULT ' ', -- the kit
    CODPROCONJ  char(5)       DEFAULT ' ', -- the component; the kit itself for a product assembled as it is
    QUANTCONJ   numeric(15,3) DEFAULT 0,   -- for the whole order item
    QUANTRESERV numeric(15,3) DEFAULT 0,   -- the part of it already reserved
    QUANTDISP   numeric(15,3) DEFAULT 0,
    QUANTPED    numeric(15,3) DEFAULT 0,
    NAOMONTA    smallint      DEFAULT 0    -- 1: delivered loose
);
CREATE INDEX IX_RESERVAITEMCONJUNTO_NUMPED_FILIAL ON RESERVAITEMCONJUNTO (NUMPED, FILIAL);

-- The orders of each assembly lot.
CREATE TABLE LOTEMONTAGEM (
    LOTE   int NOT NULL,
    NUMPED int NOT NULL,
    PRIMARY KEY (LOTE, NUMPED)
);
CREATE INDEX IX_LOTEMONTAGEM_NUMPED ON LOTEMONTAGEM (NUMPED);

-- An order that is in assembly or assembled.
CREATE TABLE CONJCABCAD (
    FILIAL    char(2)  NOT NULL,
    NUMPED    int      NOT NULL,
    DTHORAINI datetime NULL,
    DTHORAFIM datetime NULL,      -- null until confirmed
    CODVEND   char(5)  DEFAULT ' ',
    CODGER    char(5)  DEFAULT ' ',
    OIDFUNC   int      DEFAULT 7, -- the employee who assembled it
    PRIMARY KEY (FILIAL, NUMPED)
);

-- Purchase orders.
CREATE TABLE PEDIFORCAD (
    FILIAL    char(2)       NOT NULL,
    NUMPED    int           NOT NULL,
    CODORDC   char(10)      DEFAULT ' ', -- its number under purchasing
    CODFOR    int           DEFAULT 0,
    CODREP    char(5)       DEFAULT ' ',
    TPO       char(30)      DEFAULT ' ',
    DTPEDIDO  datetime      NULL,
    DTPREVREC datetime      NULL,
    LIBERA    char(1)       DEFAULT ' ', -- N: not released
    CONDPAG   int           DEFAULT 0,
    VALPED    numeric(15,2) DEFAULT 0,
    DESCONTO  numeric(15,2) DEFAULT 0,
    VALFRETE  numeric(15,2) DEFAULT 0,
    DESPINCL  numeric(15,2) DEFAULT 0,   -- expenses included in the note
    DESPNINCL numeric(15,2) DEFAULT 0,   -- expenses outside it
    PRIMARY KEY (FILIAL, NUMPED)
);
CREATE INDEX IX_PEDIFORCAD_NUMPED ON PEDIFORCAD (NUMPED);

-- The items of purchase orders.
CREATE TABLE ITEMFORCAD (
    FILIAL   char(2)       DEFAULT ' ',
    NUMPED   int           DEFAULT 0,
    CODPRO   char(5)       DEFAULT ' ',
    QUANT    numeric(15,3) DEFAULT 0,
    QUANTREC numeric(15,3) NOT NULL DEFAULT 0, -- already received
    PRECO    numeric(15,5) DEFAULT 0,
    DESCUNIT numeric(9,4)  DEFAULT 0,          -- discount, in percent
    ALIQIPI  numeric(9,4)  DEFAULT 0
);
CREATE INDEX IX_ITEMFORCAD_NUMPED_FILIAL ON ITEMFORCAD (NUMPED, FILIAL);
CREATE INDEX IX_ITEMFORCAD_CODPRO_FILIAL ON ITEMFORCAD (CODPRO, FILIAL);

-- The planned payments of purchase orders.
CREATE TABLE PREVFORCAD (
    ITEM         int           IDENTITY(101,1) NOT NULL,
    FILIAL       char(2)       DEFAULT ' ',
    NUMPED       int           DEFAULT 0,
    DTPREV       datetime      NULL,
    VALPREV      numeric(15,2) DEFAULT 0,
    OIDPREVFLUXO int           DEFAULT 0, -- its row in the cash-flow forecast
    PRIMARY KEY (ITEM)
);
CREATE INDEX IX_PREVFORCAD_NUMPED_FILIAL ON PREVFORCAD (NUMPED, FILIAL);
