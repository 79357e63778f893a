-- Small registers that all companies share.

-- Standard texts: services and other things sold without stock. Invoicing reads a row of this
-- table in place of a product, so it repeats the columns that invoicing needs of one.
CREATE TABLE CADTEXTCAD (
    CODPRO     char(5)       NOT NULL,    -- T and four digits
    DV         char(1)       DEFAULT ' ',
    CODINTERNO char(16)      DEFAULT ' ',
    DESCR      char(35)      DEFAULT ' ',
    DESCTEXT2  char(35)      DEFAULT ' ',
    DESCTEXT3  char(35)      DEFAULT ' ',
    DESCTEXT4  char(35)      DEFAULT ' ',
    DESCTEXT5  char(35)      DEFAULT ' ',
    UNID1      char(3)       DEFAULT ' ',
    UNID2      char(3)       DEFAULT ' ',
    UNID3      char(3)       DEFAULT ' ',
    FACONV     numeric(12,3) DEFAULT 0,
    FACONV3    numeric(12,3) DEFAULT 0,
    PESOUNIT   numeric(15,3) DEFAULT 0,
    PRECOVEN   numeric(15,5) DEFAULT 0,
    UTIVENDA   char(1)       DEFAULT ' ', -- S: offered at the counter
    TEXTONF    char(1)       DEFAULT ' ',
    TAXISS     numeric(9,4)  DEFAULT 0,   -- ISS rate; a text with one is a service
    INCICMS    numeric(9,4)  DEFAULT 0,
    ALIQICMS   numeric(9,4)  DEFAULT 0,
    CM         char(2)       DEFAULT ' ',
    CF         char(4)       DEFAULT ' ',
    ORIGEM     char(1)       DEFAULT ' ',
    COMISVENDA numeric(9,4)  DEFAULT 0,
    COMISRECEB numeric(9,4)  DEFAULT 0,
    PRIMARY KEY (CODPRO)
);

-- Kinds of deposit.
CREATE TABLE TIPODEPCAD (
    CODTIPO   char(1)  NOT NULL,    -- first letter of the codes of its deposits
    DESCRICAO char(30) DEFAULT ' ',
    ATUALRES  char(1)  DEFAULT ' ', -- S: its stock counts against the branch's reservations
    ICMS      char(1)  DEFAULT ' ',
    IPI       char(1)  DEFAULT ' ',
    CODMENS   char(2)  DEFAULT ' ',
    ISENOUT   char(1)  DEFAULT ' ',
    PRIMARY KEY (CODTIPO)
);

-- Delivery routes.
CREATE TABLE TABROTECAD (
    CODROTE char(2)  NOT NULL,
    DESCROT char(40) DEFAULT ' ',
    PRIMARY KEY (CODROTE)
);

-- Price lists.
CREATE TABLE LISTAPREST (
    CODIGO char(2)  NOT NULL,
    DESCR  char(30) DEFAULT ' ',
    PRIMARY KEY (CODIGO)
);

-- Suppliers' sales representatives.
CREATE TABLE REPRESECAD (
    CODREP char(5)  NOT NULL,
    NOME   char(40) DEFAULT ' ',
    PRIMARY KEY (CODREP)
);

-- Lines of business.
CREATE TABLE TBATIVICAD (
    CODATIV   char(2)  NOT NULL,
    DESCRICAO char(40) DEFAULT ' ',
    PRIMARY KEY (CODATIV)
);

-- Reasons for a lost sale.
CREATE TABLE MOTIVOSCAD (
    MOTIVO char(3)  NOT NULL,
    NOME   char(40) DEFAULT ' ',
    PRIMARY KEY (MOTIVO)
);

-- Reasons for a return.
CREATE TABLE MOTDEVOCAD (
    CODMOTDEV char(2)  NOT NULL,
    DESCRICAO char(40) DEFAULT ' ',
    PRIMARY KEY (CODMOTDEV)
);

-- Ways to refund a return.
CREATE TABLE FORREEMCAD (
    CODREEM   char(2)  NOT NULL,
    DESCRICAO char(40) DEFAULT ' ',
    PRIMARY KEY (CODREEM)
);
