-- Purchasing: the inputs that the purchasing side buys, what is requested and ordered, and the requisitions that hold
-- received goods for the person who asked for them. Products live in the company's database, so an input names its
-- product by its code (CODIGOEXTERNO).

-- An input, filed under a category of inputs, counted in its first unit (RUNIDADE).
create table INSUMO (
    OID           int         primary key,
    RCATEGORIA    int         default 7,
    RUNIDADE      int         default 7,
    CODIGOEXTERNO varchar(20) default ''
);
create index INSUMO_CODIGOEXTERNO on INSUMO (CODIGOEXTERNO);

-- How many first units (RBASE) one further unit (RDESTINO) of an input holds.
create table CONVERSAO (
    OID      int           primary key,
    RITEM    int           default 7,
    RBASE    int           default 7,
    RDESTINO int           default 7,
    FATOR    numeric(12,3) default 0
);
create index CONVERSAO_RITEM on CONVERSAO (RITEM);

-- A line of a purchase request.
create table DETALHESOLICITACAO (
    OID        int primary key,
    RINSUMO    int default 7,
    RUNIDADE   int default 7,
    RCATEGORIA int default 7
);
create index DETALHESOLICITACAO_RINSUMO on DETALHESOLICITACAO (RINSUMO);

-- An input as a supplier quoted it.
create table ITEMORCADO (
    OID        int primary key,
    RINSUMO    int default 7,
    RCATEGORIA int default 7
);
create index ITEMORCADO_RINSUMO on ITEMORCADO (RINSUMO);

-- A purchase order: bought for stock (ESTOQUE 1) or for its requester.
create table ORDEMDECOMPRA (
    OID           int      primary key,
    RSOLICITANTE  int      default 7,
    DATADEENTREGA datetime,
    ESTOQUE       smallint default 0
);

-- A line of an order: how much of a request line was ordered.
create table DETALHEORDEM (
    OID                 int           primary key,
    RORDEMDECOMPRA      int           default 7,
    RDETALHESOLICITACAO int           default 7,
    QUANTIDADE          numeric(15,3) default 0
);
create index DETALHEORDEM_RORDEMDECOMPRA on DETALHEORDEM (RORDEMDECOMPRA);

-- Goods held at a branch for a requester. Its name is "REQ-" and eight digits.
create table REQUISICAO (
    OID           int      primary key,
    RREQUISITANTE int      default 7,
    RSITUACAO     int      default 7,
    DATA          datetime,
    DATADEENTREGA datetime,
    RFILIAL       int      default 7
);

-- A line of a requisition, in the unit of its order line.
create table DETALHEREQUISICAO (
    OID                 int           primary key,
    RREQUISICAO         int           default 7,
    RDETALHESOLICITACAO int           default 7,
    QUANTIDADE          numeric(15,3) default 0
);
create index DETALHEREQUISICAO_RREQUISICAO on DETALHEREQUISICAO (RREQUISICAO);

-- Which entry-note item (KVNUMORD, KVITEM) serves a requisition line. SITUACAO: 1 delivered at the building site,
-- 2 the note moved only physical stock, else 0.
create table ATENDEREQUISICAO (
    OID                int        primary key,
    RDETALHEREQUISICAO int        default 7,
    KVNUMORD           int        default 7,
    KVITEM             varchar(5) default '',
    SITUACAO           smallint   default 0,
    DATA               datetime
);
create index ATENDEREQUISICAO_KVNUMORD on ATENDEREQUISICAO (KVNUMORD);

GO
create view ORDEMDECOMPRA_R as
select o.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, o.RSOLICITANTE, o.DATADEENTREGA, o.ESTOQUE
from ORDEMDECOMPRA o left join ITEM i on i.OID = o.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view REQUISICAO_R as
select r.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, r.RREQUISITANTE, r.RSITUACAO, r.DATA, r.DATADEENTREGA, r.RFILIAL
from REQUISICAO r left join ITEM i on i.OID = r.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view INSUMO_R as
select s.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, s.RCATEGORIA, s.RUNIDADE, s.CODIGOEXTERNO
from INSUMO s left join ITEM i on i.OID = s.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
-- A deleted requisition goes with its row here; its lines are deleted by whoever deletes it.
create trigger EXCLUIDO_APAGA_REQUISICAO on EXCLUIDO after insert as
set nocount on;
delete from REQUISICAO where OID in (select OID from inserted where OID > 7);
GO
