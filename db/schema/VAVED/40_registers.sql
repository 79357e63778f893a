-- Small registers that all companies share.

-- Standard texts: services and other things sold without stock. Invoicing reads a row of this
-- table in place of a product, so it repeats the columns that invoicing needs of one.
create table CADTEXTCAD (
    CODPRO     char(5)       not null,    -- T and four digits
    DV         char(1)       default ' ',
    CODINTERNO char(16)      default ' ',
    DESCR      char(35)      default ' ',
    DESCTEXT2  char(35)      default ' ',
    DESCTEXT3  char(35)      default ' ',
    DESCTEXT4  char(35)      default ' ',
    DESCTEXT5  char(35)      default ' ',
    UNID1      char(3)       default ' ',
    UNID2      char(3)       default ' ',
    UNID3      char(3)       default ' ',
    FACONV     numeric(12,3) default 0,
    FACONV3    numeric(12,3) default 0,
    PESOUNIT   numeric(15,3) default 0,
    PRECOVEN   numeric(15,5) default 0,
    UTIVENDA   char(1)       default ' ', -- S: offered at the counter
    TEXTONF    char(1)       default ' ',
    TAXISS     numeric(9,4)  default 0,   -- ISS rate; a text with one is a service
    INCICMS    numeric(9,4)  default 0,
    ALIQICMS   numeric(9,4)  default 0,
    CM         char(2)       default ' ',
    CF         char(4)       default ' ',
    ORIGEM     char(1)       default ' ',
    COMISVENDA numeric(9,4)  default 0,
    COMISRECEB numeric(9,4)  default 0,
    primary key (CODPRO)
);

-- Kinds of deposit.
create table TIPODEPCAD (
    CODTIPO   char(1)  not null,    -- first letter of the codes of its deposits
    DESCRICAO char(30) default ' ',
    ATUALRES  char(1)  default ' ', -- S: its stock counts against the branch's reservations
    ICMS      char(1)  default ' ',
    IPI       char(1)  default ' ',
    CODMENS   char(2)  default ' ',
    ISENOUT   char(1)  default ' ',
    primary key (CODTIPO)
);

-- Delivery routes.
create table TABROTECAD (
    CODROTE char(2)  not null,
    DESCROT char(40) default ' ',
    primary key (CODROTE)
);

-- Price lists.
create table LISTAPREST (
    CODIGO char(2)  not null,
    DESCR  char(30) default ' ',
    primary key (CODIGO)
);

-- Suppliers' sales representatives.
create table REPRESECAD (
    CODREP char(5)  not null,
    NOME   char(40) default ' ',
    primary key (CODREP)
);

-- Lines of business.
create table TBATIVICAD (
    CODATIV   char(2)  not null,
    DESCRICAO char(40) default ' ',
    primary key (CODATIV)
);

-- Reasons for a lost sale.
create table MOTIVOSCAD (
    MOTIVO char(3)  not null,
    NOME   char(40) default ' ',
    primary key (MOTIVO)
);

-- Reasons for a return.
create table MOTDEVOCAD (
    CODMOTDEV char(2)  not null,
    DESCRICAO char(40) default ' ',
    primary key (CODMOTDEV)
);

-- Ways to refund a return.
create table FORREEMCAD (
    CODREEM   char(2)  not null,
    DESCRICAO char(40) default ' ',
    primary key (CODREEM)
);
