-- Stock by branch, deposit, lot and single unit. Quantities are in the product's first unit and
-- change only by relative updates, so they are never null. Six decimals hold any quantity times
-- any conversion factor, which lets an undo restore a figure exactly.

-- The stock of a product at a branch.
CREATE TABLE ITEMFILEST (
    CODPRO           char(5)       NOT NULL,
    FILIAL           char(2)       NOT NULL,
    DV               char(1)       DEFAULT ' ',
    QUANT            numeric(18,6) NOT NULL DEFAULT 0, -- fiscal stock
    ESTESTRATE       numeric(18,6) NOT NULL DEFAULT 0, -- physical stock
    QTDERESERV       numeric(18,6) NOT NULL DEFAULT 0, -- reserved for orders
    QTDEPED          numeric(18,6) NOT NULL DEFAULT 0, -- ordered from suppliers
    QTDETRANSITO     numeric(18,6) NOT NULL DEFAULT 0, -- on its way from another branch
    ENTRFUT          numeric(18,6) NOT NULL DEFAULT 0, -- invoiced, to be delivered
    ENTREXP          numeric(18,6) NOT NULL DEFAULT 0, -- invoiced, to be collected
    QTDAMONTAR       numeric(18,6) NOT NULL DEFAULT 0, -- waiting for assembly
    QTDEMONTAG       numeric(18,6) NOT NULL DEFAULT 0, -- in assembly
    QTDEAFATURAR     numeric(18,6) NOT NULL DEFAULT 0, -- assembled, to be invoiced
    QUANTMOSTRUARIO  numeric(18,6) NOT NULL DEFAULT 0, -- in the showroom
    RESERVMOSTRUARIO numeric(18,6) NOT NULL DEFAULT 0, -- reserved from the showroom
    QUANTRMA         numeric(18,6) NOT NULL DEFAULT 0, -- held for return to the maker
    -- The month's movements, as value and quantity.
    VALVENMES        numeric(18,6) NOT NULL DEFAULT 0, -- fiscal exits
    QTVENDMES        numeric(18,6) NOT NULL DEFAULT 0,
    VALVEDIMES       numeric(18,6) NOT NULL DEFAULT 0, -- physical exits
    QTVEDIMES        numeric(18,6) NOT NULL DEFAULT 0,
    VALCOMPMES       numeric(18,6) NOT NULL DEFAULT 0, -- fiscal entries
    QTCOMPMES        numeric(18,6) NOT NULL DEFAULT 0,
    VALCODIMES       numeric(18,6) NOT NULL DEFAULT 0, -- physical entries
    QTCODIMES        numeric(18,6) NOT NULL DEFAULT 0,
    PRECOCOMP        numeric(15,5) DEFAULT 0,          -- cost of the branch's last purchase
    DTULTVEN         datetime      NULL,               -- last sale
    LOCALIZ          char(14)      DEFAULT ' ',        -- shelf, a code of TABLOCACAD
    CONTROLELOTE     smallint      DEFAULT 0,          -- 1: kept by lot
    UTILIZADO        smallint      DEFAULT 1,          -- 0: the branch does not deal in it
    PRIMARY KEY (CODPRO, FILIAL)
);

-- The closed deposits.
CREATE TABLE DEPFECHCAD (
    DEPOSITO varchar(3)  NOT NULL, -- its first letter is its kind (TIPODEPCAD)
    NOME     char(40)    DEFAULT ' ',
    ENDERECO varchar(60) DEFAULT ' ',
    BAIRRO   varchar(30) DEFAULT ' ',
    CIDADE   varchar(30) DEFAULT ' ',
    ESTADO   char(2)     DEFAULT ' ',
    CEP      varchar(10) DEFAULT ' ',
    CGC      varchar(20) DEFAULT ' ',
    INSCREST varchar(20) DEFAULT ' ',
    PRIMARY KEY (DEPOSITO)
);

-- The stock that a branch keeps of a product in a deposit.
CREATE TABLE ITEMDEPEST (
    CODPRO       char(5)       NOT NULL,
    FILIAL       char(2)       NOT NULL,
    DEPOSITO     varchar(3)    NOT NULL,
    QUANT        numeric(18,6) NOT NULL DEFAULT 0, -- fiscal stock
    ESTESTRATE   numeric(18,6) NOT NULL DEFAULT 0, -- physical stock
    QTDETRANSITO numeric(18,6) NOT NULL DEFAULT 0,
    PRECOENTR    numeric(18,6) NOT NULL DEFAULT 0,
    SALDOCUST    numeric(18,6) NOT NULL DEFAULT 0,
    SALDOINIC    numeric(18,6) NOT NULL DEFAULT 0,
    PRIMARY KEY (CODPRO, FILIAL, DEPOSITO)
);

-- Shelves and other physical locations, a hierarchy by code prefix.
CREATE TABLE TABLOCACAD (
    CLASLOC char(14) DEFAULT ' ',
    FILIAL  char(2)  DEFAULT ' ',
    DESCR   char(35) DEFAULT ' '
);
CREATE INDEX IX_TABLOCACAD_CLASLOC ON TABLOCACAD (CLASLOC);

-- The stock module's parameters: one row.
CREATE TABLE PARAMETEST (
    DIGREF char(1) DEFAULT ' '  -- S: references end with a check digit
);

-- A lot of a product at a branch.
CREATE TABLE LOTE (
    CODPRO         char(5)       NOT NULL,
    LOTEINTERNO    char(6)       NOT NULL,    -- our number, padded with zeros to this width
    FILIAL         char(2)       NOT NULL,
    LOTE           varchar(30)   DEFAULT ' ', -- the supplier's code
    VALIDADE       datetime      NULL,
    DATAFABRICACAO datetime      NULL,
    BITOLA         int           DEFAULT 0,   -- OID of the calibre
    TONALIDADE     int           DEFAULT 0,   -- OID of the shade
    QUANTIDADE     numeric(18,6) DEFAULT 0,   -- received
    NUMORD         int           DEFAULT 0,   -- the note that brought it
    USUARIO        int           DEFAULT 0,
    DATA           datetime      NULL,
    PRIMARY KEY (CODPRO, LOTEINTERNO, FILIAL)
);

-- Lot movements; their sum is the lot's balance.
CREATE TABLE SAIDALOTE (
    FILIAL      char(2)       DEFAULT ' ',
    NUMORD      int           DEFAULT 0,
    RITEM       char(5)       DEFAULT ' ', -- ITEM of the note's line
    CODPRO      char(5)       DEFAULT ' ',
    LOTEINTERNO char(6)       DEFAULT ' ',
    QUANT       numeric(18,6) DEFAULT 0,   -- negative leaves the branch, positive enters it
    ATUALIZADO  smallint      DEFAULT 0    -- 1: posted
);
CREATE INDEX IX_SAIDALOTE_NUMORD_RITEM ON SAIDALOTE (NUMORD, RITEM);
CREATE INDEX IX_SAIDALOTE_CODPRO_LOTEINTERNO ON SAIDALOTE (CODPRO, LOTEINTERNO);

-- The part of a lot that is reserved for an order item.
CREATE TABLE RESERVALOTE (
    FILIAL       char(2)       DEFAULT ' ',
    NUMPED       int           DEFAULT 0,
    RITEM        int           DEFAULT 0,   -- ITEMCLICAD.ITEM
    CODPRO       char(5)       DEFAULT ' ',
    LOTEINTERNO  char(6)       DEFAULT ' ',
    QUANT        numeric(18,6) DEFAULT 0,
    RESERVADOPOR char(1)       DEFAULT ' '  -- 1: the quote screen
);
CREATE INDEX IX_RESERVALOTE_NUMPED_CODPRO ON RESERVALOTE (NUMPED, CODPRO);
CREATE INDEX IX_RESERVALOTE_CODPRO_LOTEINTERNO ON RESERVALOTE (CODPRO, LOTEINTERNO);

-- What happened to a lot, in words.
CREATE TABLE HISTORICOLOTE (
    CODPRO      char(5)       DEFAULT ' ',
    LOTEINTERNO char(6)       DEFAULT ' ',
    HISTORICO   varchar(2000) DEFAULT ' ',
    DATA        datetime      NULL,
    USUARIO     int           DEFAULT 0
);
CREATE INDEX IX_HISTORICOLOTE_CODPRO_LOTEINTERNO ON HISTORICOLOTE (CODPRO, LOTEINTERNO);

-- The serial numbers that the store has issued.
CREATE TABLE CONTROLANUMSERIE (
    CODPRO      char(5) NOT NULL,
    NUMEROSERIE char(6) NOT NULL, -- padded with zeros to this width
    PRIMARY KEY (CODPRO, NUMEROSERIE)
);

-- Movements of serial-numbered units; the latest is the unit's state.
CREATE TABLE CONTROLESERIAL (
    CODPRO          char(5)  DEFAULT ' ',
    NUMEROSERIAL    char(16) DEFAULT ' ',
    CODPROPAI       char(5)  DEFAULT ' ', -- the kit and the unit of it that hold this one
    NUMEROSERIALPAI char(16) DEFAULT ' ',
    NUMPED          int      DEFAULT 0,
    NUMORD          int      DEFAULT 0,
    OPERACAO        char(1)  DEFAULT ' ', -- 1 entered stock ... 5 invoiced, 7 cancelled
    DATA            datetime NULL
);
CREATE INDEX IX_CONTROLESERIAL_CODPRO_NUMEROSERIAL ON CONTROLESERIAL (CODPRO, NUMEROSERIAL, DATA);
CREATE INDEX IX_CONTROLESERIAL_NUMPED_CODPRO ON CONTROLESERIAL (NUMPED, CODPRO);

-- What happened to a unit sent back for repair or exchange.
CREATE TABLE HISTORICORMA (
    OID             int           NOT NULL,
    DATA            datetime      NULL,
    FILIAL          char(2)       DEFAULT ' ',
    CODPRO          char(5)       DEFAULT ' ',
    NUMSERIAL       varchar(30)   DEFAULT ' ',
    HISTORICO       varchar(2000) DEFAULT ' ',
    USUARIO         int           DEFAULT 0,
    ITEMCONTROLERMA int           NULL,
    PRIMARY KEY (OID)
);
CREATE INDEX IX_HISTORICORMA_CODPRO_NUMSERIAL ON HISTORICORMA (CODPRO, NUMSERIAL);

-- Individually coded ("hexa") units: one row per unit and branch that it entered.
CREATE TABLE ITEMHEXCAD (
    CODHEXA   char(20) DEFAULT ' ',
    CODPRO    char(5)  DEFAULT ' ',
    FILIALENT char(2)  DEFAULT ' ', -- the entry invoice
    NOTAENT   char(13) DEFAULT ' ',
    SERIEENT  char(4)  DEFAULT ' ',
    FORNENT   int      DEFAULT 0,
    FILIAL    char(2)  DEFAULT ' ', -- the order that holds the unit
    NUMPED    int      DEFAULT 7,
    NOTASAI   char(13) DEFAULT ' ', -- the exit invoice; blank until invoiced
    SERIESAI  char(4)  DEFAULT ' '
);
CREATE INDEX IX_ITEMHEXCAD_CODHEXA ON ITEMHEXCAD (CODHEXA);
CREATE INDEX IX_ITEMHEXCAD_NUMPED_CODPRO ON ITEMHEXCAD (NUMPED, CODPRO);
CREATE INDEX IX_ITEMHEXCAD_NOTAENT ON ITEMHEXCAD (NOTAENT);

-- The notes that a coded unit went through.
CREATE TABLE HISTORICOHEXA (
    HEXA          char(20) DEFAULT ' ',
    NUMDOC        int      DEFAULT 0, -- NUMORD of the note
    TIPODOCUMENTO smallint DEFAULT 0, -- 1 exit, 4 transfer entry
    USUARIO       int      DEFAULT 0,
    DATA          datetime NULL
);
CREATE INDEX IX_HISTORICOHEXA_HEXA ON HISTORICOHEXA (HEXA);
