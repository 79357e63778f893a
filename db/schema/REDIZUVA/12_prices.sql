-- Price surveys, cost compositions and promotions. Products live in the company's database, so these
-- tables name them by their code (CODIGOEXTERNO).

-- A unit of measure.
create table UNIDADE (
    OID     int         primary key,
    SIMBOLO varchar(20) default ''
);

-- A component of a product's cost, with its usual value. Those with an OID below 100000 are the standard ones.
create table TIPOPESQUISA (
    OID      int           primary key,
    RTIPO    int           default 7,
    RSINAL   int           default 7,
    RCALCULO int           default 7, -- 23045 a percentage, 23050 an amount
    VALOR    numeric(17,4) default 0
);

-- A supplier's price and terms for one product.
create table PESQUISA (
    OID              int           primary key,
    CODIGOEXTERNO    varchar(20),
    RFORNECEDOR      int           default 7,
    RINSUMO          int           default 7,
    RUNIDADE         int           default 7,
    RFORMADEPAGAR    int           default 7,
    CRIADOEM         datetime,
    VALIDADE         datetime,
    PRAZOENTREGA     int           default 0,
    QUANTIDADEMINIMA numeric(15,3) default 0,
    VALORFORNECEDOR  numeric(18,5) default 0,
    VALORCOMPRA      numeric(18,5) default 0,
    VALORCUSTO       numeric(18,5) default 0,
    VALORVENDA       numeric(18,5) default 0,
    VALORMARGEMZERO  numeric(18,5) default 0,
    OFICIAL          smallint      default 0
);
create index PESQUISA_CODIGOEXTERNO on PESQUISA (CODIGOEXTERNO);

-- One cost component of a survey, of an entry note's item (KVNUMORD, KVITEM) or of a request (KVNUMPED, KVCODPRO).
create table COMPOSICAO (
    OID               int           primary key,
    RPESQUISA         int           default 7,
    RTIPOPESQUISA     int           default 7,
    RDETALHEORDEM     int           default 7,
    RFORNECEDORCOLETA int           default 7,
    RCALCULO          int           default 7,
    VALOR             numeric(17,4) default 0,
    KVNUMORD          int           default 7,
    KVITEM            varchar(5)    default '',
    KVNUMPED          int           default 7,
    KVCODPRO          varchar(5)    default ''
);
create index COMPOSICAO_RPESQUISA on COMPOSICAO (RPESQUISA);

-- A promotion; type 21043 gives a gift with a product.
create table PROMOCAO (
    OID           int primary key,
    RTIPOPROMOCAO int default 7
);

-- A product of a promotion: whether its gift goes on an invoice, and at what price (0 for the cost).
create table PRODUTOPROMOCAO (
    OID            int           primary key,
    RPROMOCAO      int           default 7,
    CODIGOEXTERNO1 varchar(20)   default '',
    EMITENF        smallint      default 0,
    PRECO2         numeric(18,5) default 0
);
create index PRODUTOPROMOCAO_RPROMOCAO on PRODUTOPROMOCAO (RPROMOCAO, CODIGOEXTERNO1);

GO
create view UNIDADE_R as
select u.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, u.SIMBOLO
from UNIDADE u left join ITEM i on i.OID = u.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view TIPOPESQUISA_R as
select t.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, t.RTIPO, t.RSINAL, t.RCALCULO, t.VALOR
from TIPOPESQUISA t left join ITEM i on i.OID = t.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view PROMOCAO_R as
select p.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, p.RTIPOPROMOCAO
from PROMOCAO p left join ITEM i on i.OID = p.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
