-- How and when a sale is paid.

-- A means of payment, a kind of title or a kind of charge; also a CATEGORIA, which gives its parent.
create table TIPODEDOCUMENTO (
    OID              int         primary key,
    CAMPOOBRIGATORIO varchar(10) default '000', -- the third character is 1 when sales offer the type
    RFONTEDOVALOR    int         default 7,     -- 2956 marks a charge as interest
    RTRATAMENTO      int         default 7      -- how the value of a charge or discount applies
);

-- A payment condition, with what happens to a due date on a weekend or a holiday.
create table FORMADEPAGAR (
    OID          int          primary key,
    RFIMDESEMANA int          default 7,
    RFERIADO     int          default 7,
    TAXAPADRAO   numeric(9,4) default 0
);

-- One instalment of a payment condition. With PERCENTUAL 0 the instalments are equal.
create table PARCELA (
    OID           int          primary key,
    RFORMADEPAGAR int          default 7,
    ORDEM         smallint     default 1,
    RTIPO         int          default 7,
    PERCENTUAL    numeric(9,4) default 0,
    DIAS          int          default 0,
    RTIPODEDIAS   int          default 7,
    RDATABASE     int          default 7,
    RDESLOCAMENTO int          default 7
);
create index PARCELA_RFORMADEPAGAR on PARCELA (RFORMADEPAGAR, ORDEM);

-- A holiday calendar, which includes the holidays of its parent.
create table CALENDARIO (
    OID    int primary key,
    RSUPER int default 7
);

-- A holiday.
create table DIADIFERENTE (
    OID         int      primary key,
    RCALENDARIO int      default 7,
    DATA        datetime
);
create index DIADIFERENTE_RCALENDARIO on DIADIFERENTE (RCALENDARIO);

-- A financing plan of a finance company, or of the store itself (PROPRIO 1).
create table PLANODEPAGAMENTO (
    OID              int      primary key,
    RFINANCEIRA      int      default 7,
    RTIPODEDOCUMENTO int      default 7,
    PROPRIO          smallint default 0
);

-- A number of instalments that a financing plan offers.
create table PARCELAPLANO (
    OID               int      primary key,
    RPLANODEPAGAMENTO int      default 7,
    QUANTIDADE        smallint default 1
);

-- A grace period offered with that number of instalments. A financed payment points here.
create table CARENCIAPARCELA (
    OID           int primary key,
    RPARCELAPLANO int default 7,
    DIAS          int default 0
);

-- The bank account (RPESSOA) into which the finance company RITEM pays a branch.
create table ADITIVOFAIXA (
    OID     int primary key,
    RITEM   int default 7,
    RFILIAL int default 7,
    RPESSOA int default 7
);

GO
create view TIPODEDOCUMENTO_R as
select c.OID, c.CID, c.CODIGO, c.NOME, c.RESCOPO, c.RSUPER, c.NOMEINTERNO,
       t.CAMPOOBRIGATORIO, t.RFONTEDOVALOR, t.RTRATAMENTO
from TIPODEDOCUMENTO t join CATEGORIA_R c on c.OID = t.OID;
GO
create view FORMADEPAGAR_R as
select f.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, f.RFIMDESEMANA, f.RFERIADO, f.TAXAPADRAO
from FORMADEPAGAR f left join ITEM i on i.OID = f.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view PLANODEPAGAMENTO_R as
select p.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, p.RFINANCEIRA, p.RTIPODEDOCUMENTO, p.PROPRIO
from PLANODEPAGAMENTO p left join ITEM i on i.OID = p.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
