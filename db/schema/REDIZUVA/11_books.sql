-- Forecasts, tax books and management accounts.

-- An order's planned payment in the cash-flow forecast (class 219), under up to three headings.
create table PREVISAOFLUXO (
    OID      int           primary key,
    RFILIAL  int           default 7,
    RTITULO1 int           default 7,
    RTITULO2 int           default 7,
    RTITULO3 int           default 7,
    DATA     datetime,
    VALOR    numeric(15,2) default 0
);

-- Income tax withheld on an invoice or on one of its instalments (class 212).
create table LIVROIR (
    OID           int           primary key,
    RDOCDEORIGEM  int           default 7,
    RCLIENTE      int           default 7,
    RFILIAL       int           default 7,
    RDOCDAGUIA    int           default 7,
    RTIPODOC      int           default 7,
    RNATUREZA     int           default 7,
    RSITUACAO     int           default 7,
    EMISSAO       datetime,
    VENCIMENTO    datetime,
    RECEBIMENTO   datetime,
    RECOLHIMENTO  datetime,
    VALOR         numeric(15,2) default 0,
    BASEDECALCULO numeric(15,2) default 0,
    ALIQUOTA      numeric(9,6)  default 0, -- a fraction: 1.5 % is 0.015
    VALORIMPOSTO  numeric(15,2) default 0,
    RETIDOCLIENTE smallint      default 0
);
create index LIVROIR_RDOCDEORIGEM on LIVROIR (RDOCDEORIGEM);

-- One operation of a fiscal printer; for a sale, OIDOPERACAO is the sale's number.
create table LOGECF (
    NUMEROECF      varchar(50)   default '',
    COO            varchar(20)   default '',
    NUMEROCUPOM    varchar(20)   default '',
    RFILIAL        int           default 7,
    RCAIXA         int           default 7,
    RTIPOOPERACAO  int           default 7,
    RATOFINANCEIRO int           default 7,
    OIDOPERACAO    int           default 0,
    DATA           datetime,
    VALOR          numeric(15,2) default 0
);
create index LOGECF_OIDOPERACAO on LOGECF (OIDOPERACAO);

-- One value of the document RORIGEM, allocated to the management accounts (class 182).
create table MOVIMENTOGERENCIAL (
    OID           int           primary key,
    RORIGEM       int           default 7,
    RFONTEDOVALOR int           default 7,
    RFILIAL       int           default 7,
    RMOEDA        int           default 7,
    RGRUPO        int           default 7,
    RHISTORICO    int           default 7,
    HISTORICO     varchar(254)  default '',
    DOCUMENTO     varchar(30)   default '',
    DATA          datetime,
    VALOR         numeric(15,2) default 0,
    PERCENTUAL    numeric(9,4)  default 0,
    SINAL         smallint      default 1,
    CONFIRMACAO   smallint      default 0,
    ORCAMENTO     smallint      default 0,
    NUMERO        int           default 0
);
create index MOVIMENTOGERENCIAL_RORIGEM on MOVIMENTOGERENCIAL (RORIGEM);

-- The accounts that go with a ledger account of fixed assets.
create table CONTAATIVOFIXO (
    OID                      int      default 7,
    RCONTACONTABIL           int      primary key,
    RCONTAREALIZACAO         int      default 7,
    RCONTACORRECAOMONETARIA  int      default 7,
    RCONTARESERVAREAVALIACAO int      default 7,
    TIPO                     smallint default 1, -- 1 fixed asset, 2 depreciation, 3 monetary correction, 4 other
    TIPOREALIZACAO           smallint default 2  -- how it is realised: 1 amortisation, 2 depreciation, 3 exhaustion
);

-- A chart of accounts (class table of ITEM). A chart with a DIGITODECONTROLE carries a check digit on each account,
-- and one with a CODIGOREDUZIDO is entered by the accounts' reduced codes. Management charts are classified in
-- category 2085 (combined) or 1915 (management), and may group up to three member charts through AGRUPAMENTO.
create table PLANODECONTAS (
    OID              int         primary key,
    DIGITODECONTROLE varchar(10) default '',
    CODIGOREDUZIDO   varchar(10) default ''
);

-- An account of a chart. HIERARQUIANUMERO is the number without separators, HIERARQUIAMASCARA the same with them;
-- ANALITICA 0 marks a synthetic account, which only gathers those below it.
create table CONTACONTABIL (
    OID               int         primary key,
    RPLANODECONTAS    int         default 7,
    HIERARQUIANUMERO  varchar(30) default '',
    HIERARQUIAMASCARA varchar(40) default '',
    NIVEL             smallint    default 1,
    ANALITICA         smallint    default 1,
    CODIGOREDUZIDO    varchar(20) default '',
    DIGITOVERIFICADOR varchar(1)  default ''
);
create index CONTACONTABIL_RPLANODECONTAS on CONTACONTABIL (RPLANODECONTAS, HIERARQUIAMASCARA);

-- Where an allocated value comes from: the payment (cash or term), ICMS, IPI, PIS, COFINS, ISS.
create table FONTEDOVALOR (
    OID int primary key
);

-- How an operation type's value of one source is allocated at a branch, or at the company (RFILIAL). CONTAGERENCIAL
-- is the sign of the movements, 7 for the note's own.
create table TPOCONTABILIZA (
    OID               int      primary key,
    RTPO              int      default 7,
    RFILIAL           int      default 7,
    RFONTEDOVALOR     int      default 7,
    RHISTORICODEBITO  int      default 7,
    RHISTORICOCREDITO int      default 7,
    RGRUPOGERENCIAL   int      default 7,
    CONTAGERENCIAL    int      default 7
);
create index TPOCONTABILIZA_RTPO on TPOCONTABILIZA (RTPO, RFONTEDOVALOR, RFILIAL);

-- One row of an allocation path. With RFATOGERENCIAL 7 it is a template of the mapping RTPOCONTABILIZA; otherwise it
-- is a recorded level of the fact RFATOGERENCIAL. RFILTROPAI is the row of the level above, 7 on the first.
create table FILTRODERATEIO (
    OID             int           primary key,
    RFILTROPAI      int           default 7,
    RCONTACONTABIL  int           default 7,
    RPLANODECONTAS  int           default 7,
    RFATOGERENCIAL  int           default 7,
    RTPOCONTABILIZA int           default 7,
    RPADRAOCONTA    int           default 7,
    PERCENTUAL      numeric(11,7) default 0,
    CHAVE           int           default 0
);
create index FILTRODERATEIO_RTPOCONTABILIZA on FILTRODERATEIO (RTPOCONTABILIZA, RFATOGERENCIAL);
create index FILTRODERATEIO_RFATOGERENCIAL on FILTRODERATEIO (RFATOGERENCIAL);

-- The value that one leaf of an allocation received, within the movement RMOVIMENTOGERENCIAL.
create table FATOGERENCIAL (
    OID                 int           primary key,
    RPLANODECONTAS      int           default 7,
    RFATOCONTABIL       int           default 7,
    RCONTACONTABIL      int           default 7,
    RMOVIMENTOGERENCIAL int           default 7,
    RATOFINANCEIRO      int           default 7,
    VALOR               numeric(15,2) default 0,
    VALORNAMOEDA2       numeric(15,2) default 0,
    FATORMOEDA2         numeric(15,3) default 0
);
create index FATOGERENCIAL_RMOVIMENTOGERENCIAL on FATOGERENCIAL (RMOVIMENTOGERENCIAL);

-- A chart whose allocation the mapping RTPOCONTABILIZA asks for; RCATEGORIA 2222 makes it obligatory.
create table RATEIOPRESCRICAO (
    OID             int primary key,
    RCATEGORIA      int default 7,
    RTPOCONTABILIZA int default 7,
    RPLANODECONTAS  int default 7
);
create index RATEIOPRESCRICAO_RTPOCONTABILIZA on RATEIOPRESCRICAO (RTPOCONTABILIZA);

-- The account that stands for a branch (RITEM) in templates, for one value source or for all (7).
create table CONTAASSOCIADA (
    OID            int primary key,
    RITEM          int default 7,
    RFONTEDOVALOR  int default 7,
    RCATEGORIA     int default 7,
    RCONTACONTABIL int default 7
);
create index CONTAASSOCIADA_RITEM on CONTAASSOCIADA (RITEM);

-- A tax rate of an institution; FORMULA holds the rate as a number.
create table TAXAFAIXA (
    OID          int          primary key,
    RTAXA        int          default 7,
    RINSTITUICAO int          default 7,
    FORMULA      varchar(254) default ''
);

-- The running number of each management movement, also in its ITEM.NOME, so that the next one is found at once.
create index MOVIMENTOGERENCIAL_NUMERO on MOVIMENTOGERENCIAL (NUMERO, OID);

GO
create view PLANODECONTAS_R as
select p.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, p.DIGITODECONTROLE, p.CODIGOREDUZIDO
from PLANODECONTAS p left join ITEM i on i.OID = p.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view CONTACONTABIL_R as
select c.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, c.RPLANODECONTAS, c.HIERARQUIANUMERO, c.HIERARQUIAMASCARA,
       c.NIVEL, c.ANALITICA, c.CODIGOREDUZIDO, c.DIGITOVERIFICADOR
from CONTACONTABIL c left join ITEM i on i.OID = c.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view FONTEDOVALOR_R as
select f.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO
from FONTEDOVALOR f left join ITEM i on i.OID = f.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view MOVIMENTOGERENCIAL_R as
select m.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, m.RORIGEM, m.RFONTEDOVALOR, m.RFILIAL, m.RMOEDA, m.RGRUPO,
       m.RHISTORICO, m.HISTORICO, m.DOCUMENTO, m.DATA, m.VALOR, m.PERCENTUAL, m.SINAL, m.CONFIRMACAO, m.ORCAMENTO,
       m.NUMERO
from MOVIMENTOGERENCIAL m left join ITEM i on i.OID = m.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view FILTRODERATEIO_R as
select OID, RFILTROPAI, RCONTACONTABIL, RPLANODECONTAS, RFATOGERENCIAL, RTPOCONTABILIZA, RPADRAOCONTA, PERCENTUAL,
       CHAVE
from FILTRODERATEIO;
GO
create view TAXAFAIXA_R as
select OID, RTAXA, RINSTITUICAO, FORMULA
from TAXAFAIXA;
GO
