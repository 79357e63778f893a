-- Countries, states, cities and the addresses in them.

-- A country.
create table PAIS (
    OID   int         primary key,
    SIGLA varchar(20) default ''
);

-- A state; readers take the first two letters of SIGLA.
create table PROVINCIA (
    OID   int         primary key,
    RPAIS int         default 7,
    SIGLA varchar(20) default ''
);

-- A city (class 19) with its telephone area code.
create table CIDADE (
    OID        int        primary key,
    RPROVINCIA int        default 7,
    DDD        varchar(4) default ''
);
create index CIDADE_RPROVINCIA on CIDADE (RPROVINCIA);

-- An address (class 26) of the person RITEM. Its kinds (main, billing, delivery) are classifications.
create table ENDERECO (
    OID         int          primary key,
    RITEM       int          default 7,
    RCIDADE     int          default 7,
    RUA         varchar(100) default '',
    NUMERO      varchar(50)  default '',
    COMPLEMENTO varchar(100) default '',
    BAIRRO      varchar(60)  default '',
    CEP         varchar(10)  default ''
);
create index ENDERECO_RITEM on ENDERECO (RITEM, OID);

-- A phone, fax or tax number (RTIPO) of a person at one address.
create table COMUNICACAO (
    OID       int          primary key,
    RITEM     int          default 7,
    RENDERECO int          default 7,
    RTIPO     int          default 7,
    VALOR     varchar(100) default ''
);
create index COMUNICACAO_RITEM on COMUNICACAO (RITEM, RTIPO);
create index COMUNICACAO_RENDERECO on COMUNICACAO (RENDERECO, RTIPO);

GO
create view PAIS_R as
select p.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, p.SIGLA
from PAIS p left join ITEM i on i.OID = p.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view PROVINCIA_R as
select p.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, p.RPAIS, p.SIGLA
from PROVINCIA p left join ITEM i on i.OID = p.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view CIDADE_R as
select c.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, c.RPROVINCIA, c.DDD
from CIDADE c left join ITEM i on i.OID = c.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view ENDERECO_R as
select OID, RITEM, RCIDADE, RUA, NUMERO, COMPLEMENTO, BAIRRO, CEP
from ENDERECO;
GO
create view COMUNICACAO_R as
select OID, RITEM, RENDERECO, RTIPO, VALOR
from COMUNICACAO;
GO
