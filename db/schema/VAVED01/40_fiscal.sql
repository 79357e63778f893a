-- Tax tables and the layouts of the pre-printed forms.

-- The legal messages that explain an item's taxation.
CREATE TABLE TABMENSCAD (
    CM        char(2)      NOT NULL,
    DISCRMENS varchar(254) DEFAULT ' ',
    TIPO      char(1)      DEFAULT ' ', -- I for ICMS, P for IPI
    -- I exempt, N not taxed, P suspended, D deferred, A charged before, S substitution, O other.
    USOMENS   char(1)      DEFAULT ' ',
    PRIMARY KEY (CM)
);

-- Fiscal classifications.
CREATE TABLE CLAFISCCAD (
    CF         char(4)      NOT NULL,
    CLASFISCAL char(10)     DEFAULT ' ', -- the Mercosur nomenclature code
    PERCIPI    numeric(9,4) DEFAULT 0,
    CM         char(2)      DEFAULT ' ',
    ISENOUTR   char(1)      DEFAULT ' ', -- without IPI: O is booked as "other", else as exempt
    PRIMARY KEY (CF)
);

-- Fiscal codes of operations (CFOP).
CREATE TABLE CADACFOCAD (
    CFO       char(4)  NOT NULL,
    DESCCFO   char(60) DEFAULT ' ',
    APURADIFE char(1)  DEFAULT ' ', -- S: owes the difference between state rates
    PRIMARY KEY (CFO)
);

-- Legacy natures of operation; invoices name a category of the object model instead.
CREATE TABLE NATOPERCAD (
    CODNATOP int      NOT NULL,
    DESNATOP char(40) DEFAULT ' ',
    PRIMARY KEY (CODNATOP)
);

-- The municipal list of services of a branch.
CREATE TABLE TABSERVLIF (
    FILIAL    char(2)  NOT NULL,
    CODSERV   char(10) NOT NULL,
    DESCSERV1 char(60) DEFAULT ' ',
    DESCSERV2 char(60) DEFAULT ' ',
    PRIMARY KEY (FILIAL, CODSERV)
);

-- Exceptions to a product's ICMS. A blank key fits everything; the most specific rule wins.
CREATE TABLE BASECALFAT (
    CODPRO               char(5)      DEFAULT ' ',
    TPO                  char(30)     DEFAULT ' ',
    ESTADOORIGEM         char(2)      DEFAULT ' ',
    ESTADODESTINO        char(2)      DEFAULT ' ',
    CLASSIFICACAOCLIENTE int          DEFAULT 0,   -- OID of a customer class
    TIPOCLIENTE          char(1)      DEFAULT ' ', -- J contributors, A non-contributors
    ALIQUOTAPRODUTO      char(1)      DEFAULT ' ', -- S: the product's own rate stays
    ALIQCONT             numeric(9,4) DEFAULT 0,   -- rate to contributors
    ALIQNCONT            numeric(9,4) DEFAULT 0,   -- rate to non-contributors
    BASECALCPRODUTO      char(1)      DEFAULT ' ', -- S: the product's own base stays
    BASECONT             numeric(9,4) DEFAULT 0,
    BASENCONT            numeric(9,4) DEFAULT 0,
    CODMENS              char(2)      DEFAULT ' '
);
CREATE INDEX IX_BASECALFAT_CODPRO ON BASECALFAT (CODPRO);

-- Legacy invoicing parameters of the company. The checkout opens the table; the settings
-- themselves are named parameters of the object model.
CREATE TABLE TABPARAFAT (
    NOVALEGIS char(1) DEFAULT ' '
);

-- Legacy invoicing parameters of each branch, likewise.
CREATE TABLE PARFILIFAT (
    FILIAL char(2) NOT NULL,
    PRIMARY KEY (FILIAL)
);

-- Invoice layouts: one row per printed field. The widths are those of the packed record.
CREATE TABLE FORNFISFAT (
    FILIAL   char(2)  DEFAULT ' ', -- blank: for branches without a layout of their own
    TIPONOTA char(1)  DEFAULT ' ', -- S service invoice, C unused, else goods invoice
    CAMPO    char(50) DEFAULT ' ', -- expression or fixed text
    CODCALC  smallint DEFAULT 0,   -- how the value is worked out
    CODINST  smallint DEFAULT 0,   -- instruction to run first
    COLUNA   char(3)  DEFAULT ' ',
    LINHA    char(2)  DEFAULT ' ',
    MASCARA  char(80) DEFAULT ' ',
    TAMIMPR  smallint DEFAULT 0,
    DECIMAIS smallint DEFAULT 0,
    PRIPAG   char(1)  DEFAULT ' '  -- N last page only, S all but the last, * asterisks until the last
);

-- Bank-slip layouts, one row per bank. Each field has five columns: SN_ whether it is printed (S),
-- TI_ its caption, LI_ its line, CO_ its column and TM_ its width.
CREATE TABLE FORBOLECAD (
    CODBAN     int         NOT NULL,    -- OID of the bank
    NUMCOL_BOL smallint    DEFAULT 0,   -- columns of a slip
    NUMCOL_ENT smallint    DEFAULT 0,   -- columns between slips
    NUMLIN_BOL smallint    DEFAULT 0,   -- lines of a slip
    NUMLIN_ENT smallint    DEFAULT 0,   -- lines to the next slip
    SN_DTEMIS  char(1)     DEFAULT ' ', -- issue date
    TI_DTEMIS  varchar(30) DEFAULT ' ',
    LI_DTEMIS  smallint    DEFAULT 0,
    CO_DTEMIS  smallint    DEFAULT 0,
    TM_DTEMIS  smallint    DEFAULT 0,
    SN_DTVENC  char(1)     DEFAULT ' ', -- due date
    TI_DTVENC  varchar(30) DEFAULT ' ',
    LI_DTVENC  smallint    DEFAULT 0,
    CO_DTVENC  smallint    DEFAULT 0,
    TM_DTVENC  smallint    DEFAULT 0,
    SN_NOMAGE  char(1)     DEFAULT ' ', -- agency
    TI_NOMAGE  varchar(30) DEFAULT ' ',
    LI_NOMAGE  smallint    DEFAULT 0,
    CO_NOMAGE  smallint    DEFAULT 0,
    TM_NOMAGE  smallint    DEFAULT 0,
    SN_NUMDUP  char(1)     DEFAULT ' ', -- number of the receivable
    TI_NUMDUP  varchar(30) DEFAULT ' ',
    LI_NUMDUP  smallint    DEFAULT 0,
    CO_NUMDUP  smallint    DEFAULT 0,
    TM_NUMDUP  smallint    DEFAULT 0,
    SN_VALDUP  char(1)     DEFAULT ' ', -- value
    TI_VALDUP  varchar(30) DEFAULT ' ',
    LI_VALDUP  smallint    DEFAULT 0,
    CO_VALDUP  smallint    DEFAULT 0,
    TM_VALDUP  smallint    DEFAULT 0,
    SN_VALJUR  char(1)     DEFAULT ' ', -- interest per day
    TI_VALJUR  varchar(30) DEFAULT ' ',
    LI_VALJUR  smallint    DEFAULT 0,
    CO_VALJUR  smallint    DEFAULT 0,
    TM_VALJUR  smallint    DEFAULT 0,
    SN_JURMEN  char(1)     DEFAULT ' ', -- monthly interest rate
    TI_JURMEN  varchar(30) DEFAULT ' ',
    LI_JURMEN  smallint    DEFAULT 0,
    CO_JURMEN  smallint    DEFAULT 0,
    TM_JURMEN  smallint    DEFAULT 0,
    SN_RAZSOC  char(1)     DEFAULT ' ', -- customer
    TI_RAZSOC  varchar(30) DEFAULT ' ',
    LI_RAZSOC  smallint    DEFAULT 0,
    CO_RAZSOC  smallint    DEFAULT 0,
    TM_RAZSOC  smallint    DEFAULT 0,
    SN_ENDERE  char(1)     DEFAULT ' ', -- billing address
    TI_ENDERE  varchar(30) DEFAULT ' ',
    LI_ENDERE  smallint    DEFAULT 0,
    CO_ENDERE  smallint    DEFAULT 0,
    TM_ENDERE  smallint    DEFAULT 0,
    SN_BAIRRO  char(1)     DEFAULT ' ',
    TI_BAIRRO  varchar(30) DEFAULT ' ',
    LI_BAIRRO  smallint    DEFAULT 0,
    CO_BAIRRO  smallint    DEFAULT 0,
    TM_BAIRRO  smallint    DEFAULT 0,
    SN_CIDADE  char(1)     DEFAULT ' ',
    TI_CIDADE  varchar(30) DEFAULT ' ',
    LI_CIDADE  smallint    DEFAULT 0,
    CO_CIDADE  smallint    DEFAULT 0,
    TM_CIDADE  smallint    DEFAULT 0,
    SN_ESTADO  char(1)     DEFAULT ' ',
    TI_ESTADO  varchar(30) DEFAULT ' ',
    LI_ESTADO  smallint    DEFAULT 0,
    CO_ESTADO  smallint    DEFAULT 0,
    TM_ESTADO  smallint    DEFAULT 0,
    SN_CEP     char(1)     DEFAULT ' ',
    TI_CEP     varchar(30) DEFAULT ' ',
    LI_CEP     smallint    DEFAULT 0,
    CO_CEP     smallint    DEFAULT 0,
    TM_CEP     smallint    DEFAULT 0,
    SN_CGC     char(1)     DEFAULT ' ',
    TI_CGC     varchar(30) DEFAULT ' ',
    LI_CGC     smallint    DEFAULT 0,
    CO_CGC     smallint    DEFAULT 0,
    TM_CGC     smallint    DEFAULT 0,
    SN_TELCLIE char(1)     DEFAULT ' ', -- phone
    TI_TELCLIE varchar(30) DEFAULT ' ',
    LI_TELCLIE smallint    DEFAULT 0,
    CO_TELCLIE smallint    DEFAULT 0,
    TM_TELCLIE smallint    DEFAULT 0,
    SN_SIMB    char(1)     DEFAULT ' ', -- currency symbol
    TI_SIMB    varchar(30) DEFAULT ' ',
    LI_SIMB    smallint    DEFAULT 0,
    CO_SIMB    smallint    DEFAULT 0,
    TM_SIMB    smallint    DEFAULT 0,
    SN_OBSBOL1 char(1)     DEFAULT ' ', -- the bank's five instruction lines
    TI_OBSBOL1 varchar(30) DEFAULT ' ',
    LI_OBSBOL1 smallint    DEFAULT 0,
    CO_OBSBOL1 smallint    DEFAULT 0,
    TM_OBSBOL1 smallint    DEFAULT 0,
    SN_OBSBOL2 char(1)     DEFAULT ' ',
    TI_OBSBOL2 varchar(30) DEFAULT ' ',
    LI_OBSBOL2 smallint    DEFAULT 0,
    CO_OBSBOL2 smallint    DEFAULT 0,
    TM_OBSBOL2 smallint    DEFAULT 0,
    SN_OBSBOL3 char(1)     DEFAULT ' ',
    TI_OBSBOL3 varchar(30) DEFAULT ' ',
    LI_OBSBOL3 smallint    DEFAULT 0,
    CO_OBSBOL3 smallint    DEFAULT 0,
    TM_OBSBOL3 smallint    DEFAULT 0,
    SN_OBSBOL4 char(1)     DEFAULT ' ',
    TI_OBSBOL4 varchar(30) DEFAULT ' ',
    LI_OBSBOL4 smallint    DEFAULT 0,
    CO_OBSBOL4 smallint    DEFAULT 0,
    TM_OBSBOL4 smallint    DEFAULT 0,
    SN_OBSBOL5 char(1)     DEFAULT ' ',
    TI_OBSBOL5 varchar(30) DEFAULT ' ',
    LI_OBSBOL5 smallint    DEFAULT 0,
    CO_OBSBOL5 smallint    DEFAULT 0,
    TM_OBSBOL5 smallint    DEFAULT 0,
    PRIMARY KEY (CODBAN)
);
