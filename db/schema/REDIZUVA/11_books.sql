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
    ORCAMENTO     smallint      default 0
);
create index MOVIMENTOGERENCIAL_RORIGEM on MOVIMENTOGERENCIAL (RORIGEM);

-- The accounts that go with a ledger account of fixed assets.
create table CONTAATIVOFIXO (
    OID                      int      default 7,
    RCONTACONTABIL           int      primary key,
    RCONTAREALIZACAO         int      default 7,
    RCONTACORRECAOMONETARIA  int      default 7,
    RCONTARESERVAREAVALIACAO int      default 7,
    TIPO                     smallint default 1 -- 1 fixed asset, 2 depreciation, 3 monetary correction, 4 other
);
