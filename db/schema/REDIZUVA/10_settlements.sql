-- Settling titles. An act has one action per title it touches, an action has the payments made on that
-- title, and a fact is the money that the act moved through a cash box or an account.

-- A settlement or a reversal (class 149), numbered in its NOME. RESTORNO is the act that reversed it.
create table ATOFINANCEIRO (
    OID           int      primary key,
    RTIPO         int      default 7,
    RESTORNO      int      default 7,
    RDOCDEVOLUCAO int      default 7,
    DATA          datetime,
    NUMERO        int -- NOME as a number, for finding the highest; NULL until a program has copied it
);
create index ATOFINANCEIRO_NUMERO on ATOFINANCEIRO (NUMERO);

-- Ties a title or a document (RCONTA) to an act.
create table ACAOFINANCEIRA (
    OID            int primary key,
    RATOFINANCEIRO int default 7,
    RCONTA         int default 7
);
create index ACAOFINANCEIRA_RATOFINANCEIRO on ACAOFINANCEIRA (RATOFINANCEIRO);
create index ACAOFINANCEIRA_RCONTA on ACAOFINANCEIRA (RCONTA);

-- A value paid within an action: principal, charge, discount or credit used, by RTIPO.
create table PAGAMENTO (
    OID             int           primary key,
    RACAOFINANCEIRA int           default 7,
    RDOCDEORIGEM    int           default 7,
    RTIPO           int           default 7,
    RSITUACAO       int           default 7,
    RMOEDA          int           default 7,
    VALOR           numeric(15,2) default 0
);
create index PAGAMENTO_RACAOFINANCEIRA on PAGAMENTO (RACAOFINANCEIRA);

-- Money into or out of the cash box or account RFONTEPAGADORA (class 148).
create table FATOFINANCEIRO (
    OID             int           primary key,
    RATOFINANCEIRO  int           default 7,
    RFATOFINANCEIRO int           default 7,
    RFONTEPAGADORA  int           default 7,
    RTIPO           int           default 7,
    RTPO            int           default 7,
    RMOEDA          int           default 7,
    RHISTORICO      int           default 7,
    HISTORICO       varchar(500)  default '',
    VALOR           numeric(15,2) default 0,
    SINAL           smallint      default 1,
    DATA            datetime,
    DISPONIBILIDADE datetime,
    EMISSAO         smallint      default 0,
    TRANSFERENCIA   smallint      default 0,
    SITUACAO        smallint      default 0
);
create index FATOFINANCEIRO_RATOFINANCEIRO on FATOFINANCEIRO (RATOFINANCEIRO);

GO
create view ATOFINANCEIRO_R as
select a.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, a.RTIPO, a.RESTORNO, a.RDOCDEVOLUCAO, a.DATA
from ATOFINANCEIRO a left join ITEM i on i.OID = a.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view ACAOFINANCEIRA_R as
select OID, RATOFINANCEIRO, RCONTA
from ACAOFINANCEIRA;
GO
