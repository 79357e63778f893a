-- Customer orders (budgets), the assembly of their kits, and purchase orders.

-- A customer order, from quote to invoicing.
create table PEDICLICAD (
    FILIAL           char(2)       not null,
    NUMPED           int           not null,    -- negative: a temporary order for a transfer
    NUMORC           char(10)      default ' ', -- the order that a temporary one stands for
    TPO              char(30)      default ' ', -- operation type: 2... sale, 8... other exit, 9... transfer
    CODVEND          char(5)       default ' ',
    DTPEDIDO         datetime      null,
    DATAATU          datetime      null,
    DTVALIDADE       datetime      null,
    DTPREVENT        datetime      null,
    -- Situation.
    SITVEN           char(1)       default ' ', -- A quoting, 0 to release, 1 to invoice, 2 invoiced, 3 cancelled...
    SITMANUT         char(1)       default ' ', -- who holds it: blank nobody, 8 a cash desk...
    SITCONF          smallint      default 0,   -- checking of the goods: 0 not needed, 1 waiting, 3 done...
    SITMON           char(1)       default ' ', -- assembly: blank waiting, 0 in a lot, 1 under way, 2 done
    SITUACAO         char(1)       default ' ', -- L once its items are on invoices
    TEMCONJUNTO      smallint      default 0,   -- 1: holds a kit
    RESERVACONJUNTO  char(1)       default ' ', -- N: its items hold no reservation
    ORDPROD          varchar(20)   default ' ', -- filled: released without the stock check
    EMPENHO          smallint      default 0,   -- 1: a public body's commitment order
    VIAMONT          smallint      default 0,   -- copies printed
    -- The customer, as recorded with the order.
    CODCLIE          int           default 7,
    RAZAOCLI         varchar(254)  default ' ',
    CGCCLI           varchar(20)   default ' ',
    INSCLI           varchar(20)   default ' ',
    ENDERCLI         varchar(100)  default ' ',
    NUMCLIE          varchar(50)   default ' ',
    COMPLCLI         varchar(100)  default ' ',
    BAIRRCLI         varchar(60)   default ' ',
    CIDADCLI         varchar(254)  default ' ',
    CEPCLI           varchar(10)   default ' ',
    ESTCLI           char(2)       default ' ',
    TELECLI          varchar(100)  default ' ',
    CODENDENT        int           default 0,   -- OID of the delivery address
    CODENDCOB        int           default 0,   -- OID of the billing address
    -- Value and payment.
    VALPED           numeric(15,2) default 0,   -- goods - DESCONTO + FRETEORC
    DESCONTO         numeric(15,2) default 0,
    FRETEORC         numeric(15,2) default 0,
    VALFRETE         numeric(15,2) default 0,
    PERFRETE         numeric(9,4)  default 0,
    VALSEGURO        numeric(15,2) default 0,
    PERSEGURO        numeric(9,4)  default 0,
    VALENTRAD        numeric(15,2) default 0,   -- down payment
    MOEDCOR          int           default 0,
    RFORMADEPAGAR    int           default 0,   -- OID of the payment plan
    CONDPAGPED       int           default 0,
    CONDPAGPOSTERIOR int           default 0,
    -- Sales through a reseller.
    TIPOVENDA        char(1)       default ' ', -- R: a resale
    OIDREVENDA       int           default 0,
    RECEBER          char(1)       default ' ', -- C: the store collects from the customer
    TXREVENDA        numeric(9,4)  default 0,
    TAXANF           numeric(17,4) default 0,
    VALORREC         numeric(15,2) default 0,
    -- Delivery, transfers and deposits.
    CODTRAN          char(3)       default ' ',
    CODTRAN2         char(3)       default ' ',
    CODROTE          char(2)       default ' ',
    TIPOFRETE        char(1)       default ' ', -- paid by 1 the store, 2 the recipient
    NUMFRETE         char(10)      default ' ',
    DESTINO          varchar(3)    default ' ', -- receiving branch or deposit
    DEPORIGEM        varchar(3)    default ' ', -- deposit that the goods come from
    TPOOUTRAENT      int           default 0,   -- OID of the operation type of the deposit's entry note
    CODFOROUT        int           default 0,   -- supplier of that note
    CODPEDI          char(10)      default ' ', -- its number under sales management
    NUMPEDFIL        int           default 7,   -- its number at the branch that asked for the goods
    -- Texts for the invoice.
    CODMENS          char(2)       default ' ', -- fiscal message forced on the items of an other exit
    TIPNOTA          char(1)       default ' ', -- 1: OBSERV goes into the invoice's free text
    OBS              varchar(254)  default ' ',
    OBSERV           varchar(2000) default ' ',
    primary key (FILIAL, NUMPED)
);
create index IX_PEDICLICAD_NUMPED on PEDICLICAD (NUMPED);
create index IX_PEDICLICAD_FILIAL_SITVEN on PEDICLICAD (FILIAL, SITVEN, DTPEDIDO);
create index IX_PEDICLICAD_FILIAL_DTPEDIDO on PEDICLICAD (FILIAL, DTPEDIDO);
create index IX_PEDICLICAD_CODCLIE_SITVEN on PEDICLICAD (CODCLIE, SITVEN);

-- The items of customer orders.
create table ITEMCLICAD (
    ITEM                int           identity(101,1) not null,
    FILIAL              char(2)       default ' ',
    NUMPED              int           default 0,
    CODPRO              char(5)       default ' ',
    DV                  char(1)       default ' ',
    UNID                char(3)       default ' ',
    QUANT               numeric(15,3) default 0,
    QUANTENT            numeric(15,3) not null default 0, -- already invoiced
    QUANTAPRO           numeric(15,3) default 0,          -- approved under sales management
    PRECO               numeric(15,5) default 0,
    PRECONF             numeric(15,5) default 0,          -- price on the invoice of a resale
    DESCUNIT            numeric(15,5) default 0,          -- discount per unit
    VALDESC             numeric(15,2) default 0,
    PERDESC             numeric(9,4)  default 0,
    ALIQIPI             numeric(9,4)  default 0,
    VALORIPI            numeric(15,2) default 0,
    PRECOCOMICMS        numeric(15,5) default 0,          -- public bodies: the unit price with ICMS, and that ICMS
    VALORICMS           numeric(15,5) default 0,
    PRUNIT1PED          numeric(15,5) default 0,          -- price and IPI under sales management
    IPIPED              numeric(17,4) default 0,
    VALENTRADA          numeric(15,2) default 0,          -- share of the down payment
    TIPOENTR            char(1)       default ' ',        -- C at the counter, E to be collected, F to be delivered
    NUMCARGA            char(1)       default ' ',        -- load
    DTPREVENT           datetime      null,
    RESERVA             char(1)       default ' ',        -- S: holds a stock reservation
    LIBQUANT            char(1)       default ' ',        -- *: sold beyond the stock of another branch, under a release
    MOSTRUARIO          smallint      default 0,          -- 1: served from the showroom
    ITEMRELACIONADO     int           default 0,          -- a gift: the item that it goes with
    LOTENF              varchar(30)   default ' ',        -- lot and expiry typed for the invoice
    VALIDADENF          datetime      null,
    SITFAT              smallint      default 0,          -- 1: taken by the invoice NUMORDFAT
    NUMORDFAT           int           default 0,
    -- Items that another branch hands over.
    FILIALRETIRADA      char(2)       default ' ',
    FILIALTRANSFERENCIA char(2)       default ' ',
    FATURAMENTODIRETO   smallint      default 0,
    NUMORDRET           int           default 0,
    NUMORDTRANSF        int           default 0,
    FILIALCLI           char(2)       default ' ',
    NUMPEDFIL           int           default 7,
    primary key (ITEM)
);
create index IX_ITEMCLICAD_NUMPED_FILIAL on ITEMCLICAD (NUMPED, FILIAL);
create index IX_ITEMCLICAD_CODPRO_FILIAL on ITEMCLICAD (CODPRO, FILIAL, RESERVA);

-- An order item's weighing and the offer that priced it.
create table ITEMCLICOMPLEMENTO (
    NUMPED      int           default 0,
    RITEM       int           default 0, -- ITEMCLICAD.ITEM
    ITEMOFERTA  int           default 0,
    PESOINICIAL numeric(15,3) default 0,
    PESOFINAL   numeric(15,3) default 0
);
create index IX_ITEMCLICOMPLEMENTO_NUMPED_RITEM on ITEMCLICOMPLEMENTO (NUMPED, RITEM);

-- An item of a commitment order, in the terms of the tender.
create table ITEMCLIEMPENHO (
    ITEM           int           not null,  -- ITEMCLICAD.ITEM
    ORDEM          int           default 0, -- its place on the invoice
    UNIDADENF      char(3)       default ' ',
    QUANTNF        numeric(15,3) default 0,
    PRECOUNITNF    numeric(15,5) default 0,
    COTACAOPERDIDA smallint      default 0, -- 1: the bid was lost, so it is not invoiced
    TEXTOTECNICO   text          null,
    primary key (ITEM)
);

-- The promotion under which an order item was sold.
create table ITEMCLIPROMO (
    RITEMCLI  int not null,
    RPROMOCAO int not null,
    primary key (RITEMCLI, RPROMOCAO)
);

-- A standard text as it was reworded for one sale.
create table VENDATEXTOPADRAO (
    NUMPED    int      default 0, -- NUMORD of the note
    ITEM      char(5)  default ' ',
    DESCR     char(35) default ' ',
    DESCTEXT2 char(35) default ' ',
    DESCTEXT3 char(35) default ' ',
    DESCTEXT4 char(35) default ' ',
    DESCTEXT5 char(35) default ' '
);
create index IX_VENDATEXTOPADRAO_NUMPED_ITEM on VENDATEXTOPADRAO (NUMPED, ITEM);

-- The planned payments of customer orders.
create table PREVCLICAD (
    ITEM             int           identity(101,1) not null,
    FILIAL           char(2)       default ' ',
    NUMPED           int           default 0,
    DTPREV           datetime      null,
    VALPREV          numeric(15,2) default 0,
    TPO              char(30)      default ' ',
    TIPOPAR          char(1)       default ' ', -- 0 or 1 paid at the sale, 2 due later
    TIPODOC          int           default 0,   -- OID of the document type
    OIDCLIENTE       int           default 7,   -- card administrator or finance company
    LOCALPORTA       int           default 0,   -- cash box or bank that holds the payment
    CONTAPORTA       int           default 0,   -- its account
    NUMDOC           char(11)      default ' ',
    COMPLDOC         char(25)      default ' ',
    INFOCHEQUE       varchar(254)  default ' ',
    NUMPARC          smallint      default 0,   -- instalments of a card or financing, and their value
    VALPARC          numeric(15,2) default 0,
    VALREC           numeric(15,2) default 0,   -- what the finance company pays
    RCARENCIAPARCELA int           default 0,
    RECDOCENTR       smallint      default 0,
    RECDOCENTREGA    smallint      default 0,   -- 1: to be received on delivery
    RECEBIDO         datetime      null,        -- when it was received in advance
    RDOCDEORIGEM     int           default 0,   -- the receivable that it became
    OIDPREVFLUXO     int           default 0,   -- its row in the cash-flow forecast
    primary key (ITEM)
);
create index IX_PREVCLICAD_NUMPED_FILIAL on PREVCLICAD (NUMPED, FILIAL);

-- The instalments of a financed payment.
create table PREVPARCELA (
    RITEMPREV  int           not null, -- PREVCLICAD.ITEM
    PARCELA    smallint      default 0,
    VENCIMENTO datetime      null,
    VALOR      numeric(15,2) default 0
);
create index IX_PREVPARCELA_RITEMPREV on PREVPARCELA (RITEMPREV);

-- Delivery addresses typed for a customer who is not registered.
create table ENTRCLICAD (
    FILIAL      char(2)      default ' ',
    NUMPED      int          default 0,
    SELECIONADO smallint     default 0, -- 1 or 3: the goods go there
    ENDENTR     varchar(254) default ' ',
    BAIRENTR    varchar(60)  default ' ',
    CIDENTR     varchar(60)  default ' ',
    CEPENTR     varchar(10)  default ' ',
    ESTENTR     char(2)      default ' '
);
create index IX_ENTRCLICAD_NUMPED_FILIAL on ENTRCLICAD (NUMPED, FILIAL);

-- The freight of each load of an order.
create table FRETPEDCAD (
    FILIAL    char(2)       default ' ',
    NUMPED    int           default 0,
    NUMCARGA  char(1)       default ' ',
    TICKET    char(10)      default ' ',
    VALOR     numeric(15,2) default 0,
    DTPREVENT datetime      null,
    NUMORD    int           default 0  -- the invoice that carries it
);
create index IX_FRETPEDCAD_NUMPED_NUMCARGA on FRETPEDCAD (NUMPED, NUMCARGA);

-- What happened to an order, and its situations at that moment.
create table HISTORICOPEDIDO (
    OID       int          not null,
    DATA      datetime     null,
    FILIAL    char(2)      default ' ',
    NUMPED    int          default 0,
    USUARIO   int          default 0,
    CODSEN    char(3)      default ' ', -- the supervisor who released it
    CODVEND   char(5)      default ' ',
    SITVEN    char(1)      default ' ',
    SITCONF   smallint     default 0,
    HISTORICO varchar(500) default ' ',
    primary key (OID)
);
create index IX_HISTORICOPEDIDO_NUMPED on HISTORICOPEDIDO (NUMPED);

-- A trace of the stock and reservation of an order's items.
create table LOGITEMFIL (
    FILIAL      char(2)       default ' ',
    NUMPED      int           default 0,
    CODPRO      char(5)       default ' ',
    QUANTPEDIDO numeric(15,3) default 0,
    QUANTRESERV numeric(18,6) default 0,
    QUANTEST    numeric(18,6) default 0,
    SITVEN      char(1)       default ' ',
    SITCONF     smallint      default 0,
    DATAHORA    datetime      null,
    DESCRICAO   varchar(500)  default ' '
);

-- The kit structure reserved for an order item, with that order's quantities.
create table RESERVAITEMCONJUNTO (
    FILIAL      char(2)       default ' ',
    NUMPED      int           default 0,
    ITEM        int           default 0,   -- ITEMCLICAD.ITEM
    CODPRO      char(5)       default ' ', -- the kit
    CODPROCONJ  char(5)       default ' ', -- the component; the kit itself for a product assembled as it is
    QUANTCONJ   numeric(15,3) default 0,   -- for the whole order item
    QUANTRESERV numeric(15,3) default 0,   -- the part of it already reserved
    QUANTDISP   numeric(15,3) default 0,
    QUANTPED    numeric(15,3) default 0,
    NAOMONTA    smallint      default 0    -- 1: delivered loose
);
create index IX_RESERVAITEMCONJUNTO_NUMPED_FILIAL on RESERVAITEMCONJUNTO (NUMPED, FILIAL);

-- The orders of each assembly lot.
create table LOTEMONTAGEM (
    LOTE   int not null,
    NUMPED int not null,
    primary key (LOTE, NUMPED)
);
create index IX_LOTEMONTAGEM_NUMPED on LOTEMONTAGEM (NUMPED);

-- An order that is in assembly or assembled.
create table CONJCABCAD (
    FILIAL    char(2)  not null,
    NUMPED    int      not null,
    DTHORAINI datetime null,
    DTHORAFIM datetime null,      -- null until confirmed
    CODVEND   char(5)  default ' ',
    CODGER    char(5)  default ' ',
    OIDFUNC   int      default 7, -- the employee who assembled it
    primary key (FILIAL, NUMPED)
);

-- Purchase orders.
create table PEDIFORCAD (
    FILIAL    char(2)       not null,
    NUMPED    int           not null,
    CODORDC   char(10)      default ' ', -- its number under purchasing
    CODFOR    int           default 0,
    CODREP    char(5)       default ' ',
    TPO       char(30)      default ' ',
    DTPEDIDO  datetime      null,
    DTPREVREC datetime      null,
    LIBERA    char(1)       default ' ', -- N: not released
    CONDPAG   int           default 0,
    VALPED    numeric(15,2) default 0,
    DESCONTO  numeric(15,2) default 0,
    VALFRETE  numeric(15,2) default 0,
    DESPINCL  numeric(15,2) default 0,   -- expenses included in the note
    DESPNINCL numeric(15,2) default 0,   -- expenses outside it
    primary key (FILIAL, NUMPED)
);
create index IX_PEDIFORCAD_NUMPED on PEDIFORCAD (NUMPED);

-- The items of purchase orders.
create table ITEMFORCAD (
    FILIAL   char(2)       default ' ',
    NUMPED   int           default 0,
    CODPRO   char(5)       default ' ',
    QUANT    numeric(15,3) default 0,
    QUANTREC numeric(15,3) not null default 0, -- already received
    PRECO    numeric(15,5) default 0,
    DESCUNIT numeric(9,4)  default 0,          -- discount, in percent
    ALIQIPI  numeric(9,4)  default 0
);
create index IX_ITEMFORCAD_NUMPED_FILIAL on ITEMFORCAD (NUMPED, FILIAL);
create index IX_ITEMFORCAD_CODPRO_FILIAL on ITEMFORCAD (CODPRO, FILIAL);

-- The planned payments of purchase orders.
create table PREVFORCAD (
    ITEM         int           identity(101,1) not null,
    FILIAL       char(2)       default ' ',
    NUMPED       int           default 0,
    DTPREV       datetime      null,
    VALPREV      numeric(15,2) default 0,
    OIDPREVFLUXO int           default 0, -- its row in the cash-flow forecast
    primary key (ITEM)
);
create index IX_PREVFORCAD_NUMPED_FILIAL on PREVFORCAD (NUMPED, FILIAL);
