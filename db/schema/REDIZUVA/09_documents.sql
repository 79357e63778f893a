-- Origin documents, and the titles to receive and to pay that come from them.

-- A document that moves money: a sale or a note (class 142), or the common half of a title (143, 153).
create table DOCDEORIGEM (
    OID            int           primary key,
    RTIPO          int           default 7,
    RTPO           int           default 7,
    RSITUACAO      int           default 7, -- of a title: 2347 open, 2346 settled, 2348 cancelled
    REMITENTE      int           default 7,
    RFORNECEDOR    int           default 7,
    RDESTINATARIO  int           default 7,
    RCLIENTE       int           default 7,
    RREPRESENTANTE int           default 7,
    RENDERECO      int           default 7,
    RFORMADEPAGAR  int           default 7,
    RMOEDA1        int           default 7,
    RMOEDA2        int           default 7,
    VALORNAMOEDA1  numeric(15,2) default 0,
    VALORNAMOEDA2  numeric(17,4) default 0,
    SERIE          varchar(10)   default '',
    EMISSAO        datetime,
    CHEGADA        datetime,
    PROGRAMACAO    datetime,
    DIRETO         smallint      default 0,
    STATUSEMISSAO  smallint      default 0
);
-- With type and situation, the open credits of a customer are found without reading all that he ever bought.
create index DOCDEORIGEM_RDESTINATARIO on DOCDEORIGEM (RDESTINATARIO, RTIPO, RSITUACAO);

-- A title to receive (class 153), born of the document RDOCDEORIGEM. A negative value is a customer's credit.
create table CONTAARECEBER (
    OID               int           primary key,
    RDOCDEORIGEM      int           default 7,
    RTIPODEVENCIMENTO int           default 7,
    RPORTADOR         int           default 7,
    RTIPODECOBRANCA   int           default 7,
    RCONTADECOBRANCA  int           default 7,
    RBORDEROARECEBER  int           default 7,
    VENCIMENTO        datetime,
    PAGAMENTO         datetime,
    CREDITOACUMULADO  numeric(15,2) default 0,
    COTACAODAMOEDA2   numeric(18,6) default 0,
    SITUACAOPREVISAO  smallint      default 0, -- 0 being written, 1 forecast, 3 effective
    SITUACAOPROTESTO  smallint      default 0, -- 1 at the notary, 2 protested
    AUTORIZADO        smallint      default 0
);
create index CONTAARECEBER_RDOCDEORIGEM on CONTAARECEBER (RDOCDEORIGEM);

-- A title to pay (class 143), born of the document RDOCDEORIGEM.
create table CONTAAPAGAR (
    OID               int           primary key,
    RDOCDEORIGEM      int           default 7,
    RTIPODEVENCIMENTO int           default 7,
    RPORTADOR         int           default 7,
    RGRUPODEBORDERO   int           default 7,
    VENCIMENTO        datetime,
    PAGAMENTO         datetime,
    CREDITOACUMULADO  numeric(15,2) default 0,
    COTACAODAMOEDA2   numeric(18,6) default 0,
    SITUACAOPREVISAO  smallint      default 0,
    SITUACAOPROTESTO  smallint      default 0
);
create index CONTAAPAGAR_RDOCDEORIGEM on CONTAAPAGAR (RDOCDEORIGEM);

-- Ties a reseller's payable (RNOTAFORNECEDOR) to the receivable it waits for (RFATURA).
create table VINCULAPAGAMENTO (
    OID             int           primary key,
    RNOTAFORNECEDOR int           default 7,
    RFATURA         int           default 7,
    RITEM           int           default 7,
    VALORORIGINAL   numeric(15,2) default 0
);
create index VINCULAPAGAMENTO_RNOTAFORNECEDOR on VINCULAPAGAMENTO (RNOTAFORNECEDOR);

-- A charge for paying the title RITEM late, or a discount for paying it until INCIDENCIA.
create table ENCARGO (
    OID        int           primary key,
    RITEM      int           default 7,
    RTIPO      int           default 7,
    VALOR      numeric(17,4) default 0,
    INCIDENCIA datetime
);
create index ENCARGO_RITEM on ENCARGO (RITEM);

-- A seller's commission on a title.
create table DIVISAODAVENDA (
    OID            int           primary key,
    RDOCDEORIGEM   int           default 7,
    RVENDEDOR      int           default 7,
    TIPODEVENDEDOR smallint      default 1,
    PERCENTUAL     numeric(11,4) default 0
);
create index DIVISAODAVENDA_RDOCDEORIGEM on DIVISAODAVENDA (RDOCDEORIGEM);

-- A kind of event in collecting a debt, such as a promise to pay.
create table OCORRENCIACOBRANCA (
    OID int primary key
);

-- One such event on the title RITEM.
create table AGENDAMENTO (
    OID         int      primary key,
    RITEM       int      default 7,
    ROCORRENCIA int      default 7,
    DATA        datetime
);
create index AGENDAMENTO_RITEM on AGENDAMENTO (RITEM, DATA);

GO
create view DOCDEORIGEM_R as
select i.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, i.OBSERVACAO, i.CRIADOEM, i.ATUALIZADOEM,
       d.RTIPO, d.RTPO, d.RSITUACAO, d.REMITENTE, d.RFORNECEDOR, d.RDESTINATARIO, d.RCLIENTE,
       d.RREPRESENTANTE, d.RENDERECO, d.RFORMADEPAGAR, d.RMOEDA1, d.RMOEDA2, d.VALORNAMOEDA1,
       d.VALORNAMOEDA2, d.SERIE, d.EMISSAO, d.CHEGADA, d.PROGRAMACAO, d.DIRETO, d.STATUSEMISSAO
from DOCDEORIGEM d join ITEM i on i.OID = d.OID
where i.EXCLUIDO = 0;
GO
create view CONTAARECEBER_R as
select d.OID, d.CID, d.CODIGO, d.NOME, d.RESCOPO, d.OBSERVACAO, d.CRIADOEM, d.ATUALIZADOEM,
       d.RTIPO, d.RTPO, d.RSITUACAO, d.REMITENTE, d.RFORNECEDOR, d.RDESTINATARIO, d.RCLIENTE,
       d.RREPRESENTANTE, d.RENDERECO, d.RFORMADEPAGAR, d.RMOEDA1, d.RMOEDA2, d.VALORNAMOEDA1,
       d.VALORNAMOEDA2, d.SERIE, d.EMISSAO, d.CHEGADA, d.PROGRAMACAO, d.DIRETO, d.STATUSEMISSAO,
       c.RDOCDEORIGEM, c.RTIPODEVENCIMENTO, c.RPORTADOR, c.RTIPODECOBRANCA, c.RCONTADECOBRANCA,
       c.RBORDEROARECEBER, c.VENCIMENTO, c.PAGAMENTO, c.CREDITOACUMULADO, c.COTACAODAMOEDA2,
       c.SITUACAOPREVISAO, c.SITUACAOPROTESTO, c.AUTORIZADO
from CONTAARECEBER c join DOCDEORIGEM_R d on d.OID = c.OID;
GO
create view CONTAAPAGAR_R as
select d.OID, d.CID, d.CODIGO, d.NOME, d.RESCOPO, d.OBSERVACAO, d.CRIADOEM, d.ATUALIZADOEM,
       d.RTIPO, d.RTPO, d.RSITUACAO, d.REMITENTE, d.RFORNECEDOR, d.RDESTINATARIO, d.RCLIENTE,
       d.RREPRESENTANTE, d.RENDERECO, d.RFORMADEPAGAR, d.RMOEDA1, d.RMOEDA2, d.VALORNAMOEDA1,
       d.VALORNAMOEDA2, d.SERIE, d.EMISSAO, d.CHEGADA, d.PROGRAMACAO, d.DIRETO, d.STATUSEMISSAO,
       c.RDOCDEORIGEM, c.RTIPODEVENCIMENTO, c.RPORTADOR, c.RGRUPODEBORDERO, c.VENCIMENTO, c.PAGAMENTO,
       c.CREDITOACUMULADO, c.COTACAODAMOEDA2, c.SITUACAOPREVISAO, c.SITUACAOPROTESTO
from CONTAAPAGAR c join DOCDEORIGEM_R d on d.OID = c.OID;
GO
create view OCORRENCIACOBRANCA_R as
select o.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO
from OCORRENCIACOBRANCA o left join ITEM i on i.OID = o.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
