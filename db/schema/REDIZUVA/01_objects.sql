-- The core of the object model.
--
-- An object is an ITEM row plus a row in each of its class tables, all under one OID. A column whose
-- name begins with R refers to another object; 7 there means "no object". Programs write the tables
-- and read the views ending in _R, which join a class to its ITEM and hide what is marked deleted.
-- ITEM grows with every sale, so the view of a small class joins it as the optional side: listing the
-- class then never starts by reading ITEM.

-- What every object has: a class (CID), a code, a name and the object it stands under (RESCOPO).
create table ITEM (
    OID           int          primary key,
    CID           int          default 0,
    CODIGO        varchar(30)  default '',
    NOME          varchar(254) default '',
    RESCOPO       int          default 7,
    OBSERVACAO    varchar(254) default '',
    CRIADOPOR     int          default 7,
    CRIADOEM      datetime,
    ATUALIZADOPOR int          default 7,
    ATUALIZADOEM  datetime,
    EXCLUIDO      smallint     default 0
);
create index ITEM_NOME on ITEM (NOME);
create index ITEM_CODIGO on ITEM (CODIGO);

-- The tree of categories. Programs know a category by a fixed OID or by NOMEINTERNO; the root is its own parent.
create table CATEGORIA (
    OID         int          primary key,
    RSUPER      int          default 7,
    NOMEINTERNO varchar(100) default ''
);
create index CATEGORIA_NOMEINTERNO on CATEGORIA (NOMEINTERNO);
create index CATEGORIA_RSUPER on CATEGORIA (RSUPER);

-- Every category (RSUB) paired with itself and with each of its ancestors (RSUPER).
create table DESCENDENCIA (
    OID    int primary key,
    RSUPER int default 7,
    RSUB   int default 7
);
create index DESCENDENCIA_RSUPER on DESCENDENCIA (RSUPER, RSUB);
create index DESCENDENCIA_RSUB on DESCENDENCIA (RSUB);

-- Tags an object with a category: this is what makes a person a customer or an address the main one.
create table CLASSIFICACAO (
    OID        int primary key,
    RITEM      int default 7,
    RCATEGORIA int default 7
);
create index CLASSIFICACAO_RITEM on CLASSIFICACAO (RITEM, RCATEGORIA);
create index CLASSIFICACAO_RCATEGORIA on CLASSIFICACAO (RCATEGORIA);

-- Makes an object (RITEM) a member of another (RGRUPO), such as a contact of a customer.
create table AGRUPAMENTO (
    OID    int primary key,
    RGRUPO int default 7,
    RITEM  int default 7,
    RPAPEL int default 7
);
create index AGRUPAMENTO_RGRUPO on AGRUPAMENTO (RGRUPO);
create index AGRUPAMENTO_RITEM on AGRUPAMENTO (RITEM);

-- One object uses another: a user a branch (RUNIDADE 10449 marks the default one), a credit note a sale.
create table UTILIZACAO (
    OID        int primary key,
    RITEM      int default 7,
    RUTILIZADO int default 7,
    RUNIDADE   int default 7
);
create index UTILIZACAO_RITEM on UTILIZACAO (RITEM);

-- Defines an additional datum or a named parameter: RTIPO is the category that names it, RITEM who may have it.
create table DADOADICIONAL (
    OID   int primary key,
    RITEM int default 7,
    RTIPO int default 7
);
create index DADOADICIONAL_RTIPO on DADOADICIONAL (RTIPO, OID);

-- The value of a definition for one owner, in the column of its type. Owner 1 holds the global default.
create table ADITIVO (
    OID        int           primary key,
    RITEM      int           default 7,
    RDEFINICAO int           default 7,
    SVALOR     varchar(254),
    LSVALOR    text,
    DTVALOR    datetime,
    NVALOR     numeric(18,4)
);
create index ADITIVO_RITEM on ADITIVO (RITEM, RDEFINICAO);
create index ADITIVO_SVALOR on ADITIVO (SVALOR, RDEFINICAO);

-- A trait that an object is given. Its class (CID) is the category that names the trait, so such a category
-- describes objects rather than grouping them, and the trees that reports choose from leave it out.
create table ATRIBUTO (
    OID int primary key
);

GO
create view CATEGORIA_R as
select c.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, c.RSUPER, c.NOMEINTERNO
from CATEGORIA c left join ITEM i on i.OID = c.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view ATRIBUTO_R as
select a.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO
from ATRIBUTO a left join ITEM i on i.OID = a.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
