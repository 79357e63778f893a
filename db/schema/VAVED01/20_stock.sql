-- Stock by branch, deposit, lot and single unit. Quantities are in the product's first unit and
-- change only by relative updates, so they are never null. Six decimals hold any quantity times
-- any conversion factor, which lets an undo restore a figure exactly.

-- The stock of a product at a branch.
create table ITEMFILEST (
    CODPRO           char(5)       not null,
    FILIAL           char(2)       not null,
    DV               char(1)       default ' ',
    QUANT            numeric(18,6) not null default 0, -- fiscal stock
    ESTESTRATE       numeric(18,6) not null default 0, -- physical stock
    QTDERESERV       numeric(18,6) not null default 0, -- reserved for orders
    QTDEPED          numeric(18,6) not null default 0, -- ordered from suppliers
    QTDETRANSITO     numeric(18,6) not null default 0, -- on its way from another branch
    ENTRFUT          numeric(18,6) not null default 0, -- invoiced, to be delivered
    ENTREXP          numeric(18,6) not null default 0, -- invoiced, to be collected
    QTDAMONTAR       numeric(18,6) not null default 0, -- waiting for assembly
    QTDEMONTAG       numeric(18,6) not null default 0, -- in assembly
    QTDEAFATURAR     numeric(18,6) not null default 0, -- assembled, to be invoiced
    QUANTMOSTRUARIO  numeric(18,6) not null default 0, -- in the showroom
    RESERVMOSTRUARIO numeric(18,6) not null default 0, -- reserved from the showroom
    QUANTRMA         numeric(18,6) not null default 0, -- held for return to the maker
    -- The month's movements, as value and quantity.
    VALVENMES        numeric(18,6) not null default 0, -- fiscal exits
    QTVENDMES        numeric(18,6) not null default 0,
    VALVEDIMES       numeric(18,6) not null default 0, -- physical exits
    QTVEDIMES        numeric(18,6) not null default 0,
    VALCOMPMES       numeric(18,6) not null default 0, -- fiscal entries
    QTCOMPMES        numeric(18,6) not null default 0,
    VALCODIMES       numeric(18,6) not null default 0, -- physical entries
    QTCODIMES        numeric(18,6) not null default 0,
    PRECOCOMP        numeric(15,5) default 0,          -- cost of the branch's last purchase
    DTULTVEN         datetime      null,               -- last sale
    LOCALIZ          char(14)      default ' ',        -- shelf, a code of TABLOCACAD
    CONTROLELOTE     smallint      default 0,          -- 1: kept by lot
    UTILIZADO        smallint      default 1,          -- 0: the branch does not deal in it
    primary key (CODPRO, FILIAL)
);

-- The closed deposits.
create table DEPFECHCAD (
    DEPOSITO varchar(3)  not null, -- its first letter is its kind (TIPODEPCAD)
    NOME     char(40)    default ' ',
    ENDERECO varchar(60) default ' ',
    BAIRRO   varchar(30) default ' ',
    CIDADE   varchar(30) default ' ',
    ESTADO   char(2)     default ' ',
    CEP      varchar(10) default ' ',
    CGC      varchar(20) default ' ',
    INSCREST varchar(20) default ' ',
    primary key (DEPOSITO)
);

-- The stock that a branch keeps of a product in a deposit.
create table ITEMDEPEST (
    CODPRO       char(5)       not null,
    FILIAL       char(2)       not null,
    DEPOSITO     varchar(3)    not null,
    QUANT        numeric(18,6) not null default 0, -- fiscal stock
    ESTESTRATE   numeric(18,6) not null default 0, -- physical stock
    QTDETRANSITO numeric(18,6) not null default 0,
    PRECOENTR    numeric(18,6) not null default 0,
    SALDOCUST    numeric(18,6) not null default 0,
    SALDOINIC    numeric(18,6) not null default 0,
    primary key (CODPRO, FILIAL, DEPOSITO)
);

-- Shelves and other physical locations, a hierarchy by code prefix.
create table TABLOCACAD (
    CLASLOC char(14) default ' ',
    FILIAL  char(2)  default ' ',
    DESCR   char(35) default ' '
);
create index IX_TABLOCACAD_CLASLOC on TABLOCACAD (CLASLOC);

-- The stock module's parameters: one row.
create table PARAMETEST (
    DIGREF char(1) default ' '  -- S: references end with a check digit
);

-- A lot of a product at a branch.
create table LOTE (
    CODPRO         char(5)       not null,
    LOTEINTERNO    char(6)       not null,    -- our number, padded with zeros to this width
    FILIAL         char(2)       not null,
    LOTE           varchar(30)   default ' ', -- the supplier's code
    VALIDADE       datetime      null,
    DATAFABRICACAO datetime      null,
    BITOLA         int           default 0,   -- OID of the calibre
    TONALIDADE     int           default 0,   -- OID of the shade
    QUANTIDADE     numeric(18,6) default 0,   -- received
    NUMORD         int           default 0,   -- the note that brought it
    USUARIO        int           default 0,
    DATA           datetime      null,
    primary key (CODPRO, LOTEINTERNO, FILIAL)
);

-- Lot movements; their sum is the lot's balance.
create table SAIDALOTE (
    FILIAL      char(2)       default ' ',
    NUMORD      int           default 0,
    RITEM       char(5)       default ' ', -- ITEM of the note's line
    CODPRO      char(5)       default ' ',
    LOTEINTERNO char(6)       default ' ',
    QUANT       numeric(18,6) default 0,   -- negative leaves the branch, positive enters it
    ATUALIZADO  smallint      default 0    -- 1: posted
);
create index IX_SAIDALOTE_NUMORD_RITEM on SAIDALOTE (NUMORD, RITEM);
create index IX_SAIDALOTE_CODPRO_LOTEINTERNO on SAIDALOTE (CODPRO, LOTEINTERNO);

-- The part of a lot that is reserved for an order item.
create table RESERVALOTE (
    FILIAL       char(2)       default ' ',
    NUMPED       int           default 0,
    RITEM        int           default 0,   -- ITEMCLICAD.ITEM
    CODPRO       char(5)       default ' ',
    LOTEINTERNO  char(6)       default ' ',
    QUANT        numeric(18,6) default 0,
    RESERVADOPOR char(1)       default ' '  -- 1: the quote screen
);
create index IX_RESERVALOTE_NUMPED_CODPRO on RESERVALOTE (NUMPED, CODPRO);
create index IX_RESERVALOTE_CODPRO_LOTEINTERNO on RESERVALOTE (CODPRO, LOTEINTERNO);

-- What happened to a lot, in words.
create table HISTORICOLOTE (
    CODPRO      char(5)       default ' ',
    LOTEINTERNO char(6)       default ' ',
    HISTORICO   varchar(2000) default ' ',
    DATA        datetime      null,
    USUARIO     int           default 0
);
create index IX_HISTORICOLOTE_CODPRO_LOTEINTERNO on HISTORICOLOTE (CODPRO, LOTEINTERNO);

-- The serial numbers that the store has issued.
create table CONTROLANUMSERIE (
    CODPRO      char(5) not null,
    NUMEROSERIE char(6) not null, -- padded with zeros to this width
    primary key (CODPRO, NUMEROSERIE)
);

-- Movements of serial-numbered units; the latest is the unit's state.
create table CONTROLESERIAL (
    CODPRO          char(5)  default ' ',
    NUMEROSERIAL    char(16) default ' ',
    CODPROPAI       char(5)  default ' ', -- the kit and the unit of it that hold this one
    NUMEROSERIALPAI char(16) default ' ',
    NUMPED          int      default 0,
    NUMORD          int      default 0,
    OPERACAO        char(1)  default ' ', -- 1 entered stock ... 5 invoiced, 7 cancelled
    DATA            datetime null
);
create index IX_CONTROLESERIAL_CODPRO_NUMEROSERIAL on CONTROLESERIAL (CODPRO, NUMEROSERIAL, DATA);
create index IX_CONTROLESERIAL_NUMPED_CODPRO on CONTROLESERIAL (NUMPED, CODPRO);

-- What happened to a unit sent back for repair or exchange.
create table HISTORICORMA (
    OID             int           not null,
    DATA            datetime      null,
    FILIAL          char(2)       default ' ',
    CODPRO          char(5)       default ' ',
    NUMSERIAL       varchar(30)   default ' ',
    HISTORICO       varchar(2000) default ' ',
    USUARIO         int           default 0,
    ITEMCONTROLERMA int           null,
    primary key (OID)
);
create index IX_HISTORICORMA_CODPRO_NUMSERIAL on HISTORICORMA (CODPRO, NUMSERIAL);

-- Individually coded ("hexa") units: one row per unit and branch that it entered.
create table ITEMHEXCAD (
    CODHEXA   char(20) default ' ',
    CODPRO    char(5)  default ' ',
    FILIALENT char(2)  default ' ', -- the entry invoice
    NOTAENT   char(13) default ' ',
    SERIEENT  char(4)  default ' ',
    FORNENT   int      default 0,
    FILIAL    char(2)  default ' ', -- the order that holds the unit
    NUMPED    int      default 7,
    NOTASAI   char(13) default ' ', -- the exit invoice; blank until invoiced
    SERIESAI  char(4)  default ' '
);
create index IX_ITEMHEXCAD_CODHEXA on ITEMHEXCAD (CODHEXA);
create index IX_ITEMHEXCAD_NUMPED_CODPRO on ITEMHEXCAD (NUMPED, CODPRO);
create index IX_ITEMHEXCAD_NOTAENT on ITEMHEXCAD (NOTAENT);

-- The notes that a coded unit went through.
create table HISTORICOHEXA (
    HEXA          char(20) default ' ',
    NUMDOC        int      default 0, -- NUMORD of the note
    TIPODOCUMENTO smallint default 0, -- 1 exit, 4 transfer entry
    USUARIO       int      default 0,
    DATA          datetime null
);
create index IX_HISTORICOHEXA_HEXA on HISTORICOHEXA (HEXA);
