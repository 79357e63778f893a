-- The companies, their branches and the people who log in.

-- A company of the group; also a PESSOA. Its CODIGO names its own database.
create table EMPRESA (
    OID int primary key
);

-- A branch; also a PESSOA. Its RESCOPO is the company.
create table FILIAL (
    OID int primary key
);

-- A sales area, to which sellers and price lists belong.
create table AREAVENCAD (
    AREAVEND int         primary key,
    DESCR    varchar(40) default ''
);

-- A login. SENHA is the digest of the name followed by the password; user 1 is the administrator.
create table USUARIO (
    OID   int          primary key,
    SENHA varchar(254) default ''
);

-- One login, from the password to the end of the last program run under it.
create table SESSAODEUSO (
    OID      int      primary key,
    SITUACAO smallint default 1, -- 1 open, 3 ended
    INICIO   datetime,
    TERMINO  datetime
);

-- One run of a program within a session of use. Deleting the row disconnects that run.
create table SESSAOAPLICATIVO (
    OID          int          primary key,
    RSESSAODEUSO int          default 7,
    RAPLICATIVO  int          default 7,
    RUSUARIO     int          default 7,
    ESTACAO      varchar(254) default '',
    EXECUTAVEL   varchar(100) default '',
    INICIO       datetime,
    TERMINO      datetime
);
create index SESSAOAPLICATIVO_RSESSAODEUSO on SESSAOAPLICATIVO (RSESSAODEUSO);

GO
create view USUARIO_R as
select u.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, u.SENHA
from USUARIO u left join ITEM i on i.OID = u.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view FILIAL_R as
select f.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO
from FILIAL f left join ITEM i on i.OID = f.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO

-- Companies and branches under the column names of the store's tables.
GO
create view EMPRESACAD as
select e.OID, cast(i.CODIGO as char(2)) as CODIGO, i.NOME, p.RAZAOSOCIAL as RAZSOC
from EMPRESA e
left join ITEM i on i.OID = e.OID
left join PESSOA p on p.OID = e.OID;
GO
create view FILIALCAD as
select f.OID,
       cast(coalesce(e.CODIGO, '') as char(2)) as CODEMPRESA,
       cast(coalesce(f.CODIGO, '') as char(2)) as FILIAL,
       f.NOME, p.RAZAOSOCIAL as RAZSOC, cast(a.SVALOR as varchar(20)) as CGC
from FILIAL_R f
left join ITEM e on e.OID = f.RESCOPO
left join PESSOA p on p.OID = f.OID
left join ADITIVO a on a.RITEM = f.OID and a.RDEFINICAO = 9038;
GO
