-- Currencies, and the banks and cash boxes that hold money.

-- A currency.
create table MOEDA (
    OID           int         primary key,
    SIMBOLO       varchar(10) default '',
    CASASDECIMAIS smallint    default 2
);

-- What one unit of RMOEDA is worth in RMOEDABASE from a date on.
create table VALORDIARIO (
    OID         int           default 7,
    RMOEDABASE  int           default 7,
    RMOEDA      int           default 7,
    DATACOTACAO datetime,
    VALOR       numeric(18,6) default 0
);
create index VALORDIARIO_RMOEDA on VALORDIARIO (RMOEDABASE, RMOEDA, DATACOTACAO);

-- A bank (RESCOPO 7) or an agency (RESCOPO its bank), with the instruction lines of the bank's slips.
create table PESSOABANCARIA (
    OID         int         primary key,
    TIPO        smallint    default 1,
    FICHALINHA1 varchar(80) default '',
    FICHALINHA2 varchar(80) default '',
    FICHALINHA3 varchar(80) default '',
    FICHALINHA4 varchar(80) default '',
    FICHALINHA5 varchar(80) default ''
);

-- A bank account (RESCOPO its agency) or a cash box of the branch RITEM.
create table CAIXABANCARIA (
    OID   int      primary key,
    RITEM int      default 7,
    TIPO  smallint default 2 -- 1 bank account, 2 cash box
);

GO
create view MOEDA_R as
select m.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, m.SIMBOLO, m.CASASDECIMAIS
from MOEDA m left join ITEM i on i.OID = m.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view PESSOABANCARIA_R as
select b.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO,
       b.TIPO, b.FICHALINHA1, b.FICHALINHA2, b.FICHALINHA3, b.FICHALINHA4, b.FICHALINHA5
from PESSOABANCARIA b left join ITEM i on i.OID = b.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view CAIXABANCARIA_R as
select c.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, c.RITEM, c.TIPO
from CAIXABANCARIA c left join ITEM i on i.OID = c.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO

-- The views ending in _V add the name of the object above (NESCOPO).
GO
create view PESSOABANCARIA_V as
select b.OID, b.CODIGO, b.NOME, b.RESCOPO, e.NOME as NESCOPO, b.TIPO
from PESSOABANCARIA_R b left join ITEM e on e.OID = b.RESCOPO;
GO
create view CAIXABANCARIA_V as
select c.OID, c.CODIGO, c.NOME, c.RESCOPO, e.NOME as NESCOPO, c.RITEM, c.TIPO
from CAIXABANCARIA_R c left join ITEM e on e.OID = c.RESCOPO;
GO
