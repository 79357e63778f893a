-- Tax tables and the layouts of the pre-printed forms.

-- The legal messages that explain an item's taxation.
create table TABMENSCAD (
    CM        char(2)      not null,
    DISCRMENS varchar(254) default ' ',
    TIPO      char(1)      default ' ', -- I for ICMS, P for IPI
    -- I exempt, N not taxed, P suspended, D deferred, A charged before, S substitution, O other.
    USOMENS   char(1)      default ' ',
    primary key (CM)
);

-- Fiscal classifications.
create table CLAFISCCAD (
    CF         char(4)      not null,
    CLASFISCAL char(10)     default ' ', -- the Mercosur nomenclature code
    PERCIPI    numeric(9,4) default 0,
    CM         char(2)      default ' ',
    ISENOUTR   char(1)      default ' ', -- without IPI: O is booked as "other", else as exempt
    primary key (CF)
);

-- Fiscal codes of operations (CFOP).
create table CADACFOCAD (
    CFO       char(4)  not null,
    DESCCFO   char(60) default ' ',
    APURADIFE char(1)  default ' ', -- S: owes the difference between state rates
    primary key (CFO)
);

-- Legacy natures of operation; invoices name a category of the object model instead.
create table NATOPERCAD (
    CODNATOP int      not null,
    DESNATOP char(40) default ' ',
    primary key (CODNATOP)
);

-- The municipal list of services of a branch.
create table TABSERVLIF (
    FILIAL    char(2)  not null,
    CODSERV   char(10) not null,
    DESCSERV1 char(60) default ' ',
    DESCSERV2 char(60) default ' ',
    primary key (FILIAL, CODSERV)
);

-- Exceptions to a product's ICMS. A blank key fits everything; the most specific rule wins.
create table BASECALFAT (
    CODPRO               char(5)      default ' ',
    TPO                  char(30)     default ' ',
    ESTADOORIGEM         char(2)      default ' ',
    ESTADODESTINO        char(2)      default ' ',
    CLASSIFICACAOCLIENTE int          default 0,   -- OID of a customer class
    TIPOCLIENTE          char(1)      default ' ', -- J contributors, A non-contributors
    ALIQUOTAPRODUTO      char(1)      default ' ', -- S: the product's own rate stays
    ALIQCONT             numeric(9,4) default 0,   -- rate to contributors
    ALIQNCONT            numeric(9,4) default 0,   -- rate to non-contributors
    BASECALCPRODUTO      char(1)      default ' ', -- S: the product's own base stays
    BASECONT             numeric(9,4) default 0,
    BASENCONT            numeric(9,4) default 0,
    CODMENS              char(2)      default ' '
);
create index IX_BASECALFAT_CODPRO on BASECALFAT (CODPRO);

-- Legacy invoicing parameters of the company. The checkout opens the table; the settings
-- themselves are named parameters of the object model.
create table TABPARAFAT (
    NOVALEGIS char(1) default ' '
);

-- Legacy invoicing parameters of each branch, likewise.
create table PARFILIFAT (
    FILIAL char(2) not null,
    primary key (FILIAL)
);

-- Invoice layouts: one row per printed field. The widths are those of the packed record.
create table FORNFISFAT (
    FILIAL   char(2)  default ' ', -- blank: for branches without a layout of their own
    TIPONOTA char(1)  default ' ', -- S service invoice, C unused, else goods invoice
    CAMPO    char(50) default ' ', -- expression or fixed text
    CODCALC  smallint default 0,   -- how the value is worked out
    CODINST  smallint default 0,   -- instruction to run first
    COLUNA   char(3)  default ' ',
    LINHA    char(2)  default ' ',
    MASCARA  char(80) default ' ',
    TAMIMPR  smallint default 0,
    DECIMAIS smallint default 0,
    PRIPAG   char(1)  default ' '  -- N last page only, S all but the last, * asterisks until the last
);

-- Bank-slip layouts, one row per bank. Each field has five columns: SN_ whether it is printed (S),
-- TI_ its caption, LI_ its line, CO_ its column and TM_ its width.
create table FORBOLECAD (
    CODBAN     int         not null,    -- OID of the bank
    NUMCOL_BOL smallint    default 0,   -- columns of a slip
    NUMCOL_ENT smallint    default 0,   -- columns between slips
    NUMLIN_BOL smallint    default 0,   -- lines of a slip
    NUMLIN_ENT smallint    default 0,   -- lines to the next slip
    SN_DTEMIS  char(1)     default ' ', -- issue date
    TI_DTEMIS  varchar(30) default ' ',
    LI_DTEMIS  smallint    default 0,
    CO_DTEMIS  smallint    default 0,
    TM_DTEMIS  smallint    default 0,
    SN_DTVENC  char(1)     default ' ', -- due date
    TI_DTVENC  varchar(30) default ' ',
    LI_DTVENC  smallint    default 0,
    CO_DTVENC  smallint    default 0,
    TM_DTVENC  smallint    default 0,
    SN_NOMAGE  char(1)     default ' ', -- agency
    TI_NOMAGE  varchar(30) default ' ',
    LI_NOMAGE  smallint    default 0,
    CO_NOMAGE  smallint    default 0,
    TM_NOMAGE  smallint    default 0,
    SN_NUMDUP  char(1)     default ' ', -- number of the receivable
    TI_NUMDUP  varchar(30) default ' ',
    LI_NUMDUP  smallint    default 0,
    CO_NUMDUP  smallint    default 0,
    TM_NUMDUP  smallint    default 0,
    SN_VALDUP  char(1)     default ' ', -- value
    TI_VALDUP  varchar(30) default ' ',
    LI_VALDUP  smallint    default 0,
    CO_VALDUP  smallint    default 0,
    TM_VALDUP  smallint    default 0,
    SN_VALJUR  char(1)     default ' ', -- interest per day
    TI_VALJUR  varchar(30) default ' ',
    LI_VALJUR  smallint    default 0,
    CO_VALJUR  smallint    default 0,
    TM_VALJUR  smallint    default 0,
    SN_JURMEN  char(1)     default ' ', -- monthly interest rate
    TI_JURMEN  varchar(30) default ' ',
    LI_JURMEN  smallint    default 0,
    CO_JURMEN  smallint    default 0,
    TM_JURMEN  smallint    default 0,
    SN_RAZSOC  char(1)     default ' ', -- customer
    TI_RAZSOC  varchar(30) default ' ',
    LI_RAZSOC  smallint    default 0,
    CO_RAZSOC  smallint    default 0,
    TM_RAZSOC  smallint    default 0,
    SN_ENDERE  char(1)     default ' ', -- billing address
    TI_ENDERE  varchar(30) default ' ',
    LI_ENDERE  smallint    default 0,
    CO_ENDERE  smallint    default 0,
    TM_ENDERE  smallint    default 0,
    SN_BAIRRO  char(1)     default ' ',
    TI_BAIRRO  varchar(30) default ' ',
    LI_BAIRRO  smallint    default 0,
    CO_BAIRRO  smallint    default 0,
    TM_BAIRRO  smallint    default 0,
    SN_CIDADE  char(1)     default ' ',
    TI_CIDADE  varchar(30) default ' ',
    LI_CIDADE  smallint    default 0,
    CO_CIDADE  smallint    default 0,
    TM_CIDADE  smallint    default 0,
    SN_ESTADO  char(1)     default ' ',
    TI_ESTADO  varchar(30) default ' ',
    LI_ESTADO  smallint    default 0,
    CO_ESTADO  smallint    default 0,
    TM_ESTADO  smallint    default 0,
    SN_CEP     char(1)     default ' ',
    TI_CEP     varchar(30) default ' ',
    LI_CEP     smallint    default 0,
    CO_CEP     smallint    default 0,
    TM_CEP     smallint    default 0,
    SN_CGC     char(1)     default ' ',
    TI_CGC     varchar(30) default ' ',
    LI_CGC     smallint    default 0,
    CO_CGC     smallint    default 0,
    TM_CGC     smallint    default 0,
    SN_TELCLIE char(1)     default ' ', -- phone
    TI_TELCLIE varchar(30) default ' ',
    LI_TELCLIE smallint    default 0,
    CO_TELCLIE smallint    default 0,
    TM_TELCLIE smallint    default 0,
    SN_SIMB    char(1)     default ' ', -- currency symbol
    TI_SIMB    varchar(30) default ' ',
    LI_SIMB    smallint    default 0,
    CO_SIMB    smallint    default 0,
    TM_SIMB    smallint    default 0,
    SN_OBSBOL1 char(1)     default ' ', -- the bank's five instruction lines
    TI_OBSBOL1 varchar(30) default ' ',
    LI_OBSBOL1 smallint    default 0,
    CO_OBSBOL1 smallint    default 0,
    TM_OBSBOL1 smallint    default 0,
    SN_OBSBOL2 char(1)     default ' ',
    TI_OBSBOL2 varchar(30) default ' ',
    LI_OBSBOL2 smallint    default 0,
    CO_OBSBOL2 smallint    default 0,
    TM_OBSBOL2 smallint    default 0,
    SN_OBSBOL3 char(1)     default ' ',
    TI_OBSBOL3 varchar(30) default ' ',
    LI_OBSBOL3 smallint    default 0,
    CO_OBSBOL3 smallint    default 0,
    TM_OBSBOL3 smallint    default 0,
    SN_OBSBOL4 char(1)     default ' ',
    TI_OBSBOL4 varchar(30) default ' ',
    LI_OBSBOL4 smallint    default 0,
    CO_OBSBOL4 smallint    default 0,
    TM_OBSBOL4 smallint    default 0,
    SN_OBSBOL5 char(1)     default ' ',
    TI_OBSBOL5 varchar(30) default ' ',
    LI_OBSBOL5 smallint    default 0,
    CO_OBSBOL5 smallint    default 0,
    TM_OBSBOL5 smallint    default 0,
    primary key (CODBAN)
);
