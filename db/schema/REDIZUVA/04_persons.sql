-- Persons. What a person is to the store (customer, supplier, card administrator...) is a classification,
-- so one person can be several things; documents and flags are additional data.

-- Any person: an individual (class 45), a company (46) or a customer's contact (7).
create table PESSOA (
    OID           int          primary key,
    RAZAOSOCIAL   varchar(100) default '',
    IDENTIFICADOR varchar(30)
);

-- The persons that are individuals.
create table PESSOAFISICA (
    OID int primary key
);

-- The persons that are companies, the store's own branches among them.
create table PESSOAJURIDICA (
    OID int primary key
);

-- Credit limits granted to a customer. Rows only accumulate; the latest LIMITEDATA is in force.
create table FICHADECREDITO (
    OID             int           primary key,
    RPESSOA         int           default 7,
    TIPODECREDITO   smallint      default 1, -- 1 normal, 2 blocked, 3 released
    LIMITEDECREDITO numeric(15,2) default 0,
    LIMITEDATA      datetime,
    RMOEDA          int           default 7,
    RUSUARIO        int           default 7
);
create index FICHADECREDITO_RPESSOA on FICHADECREDITO (RPESSOA, LIMITEDATA);

-- Figures of a customer's history (first purchase, largest delay...) carried over from earlier books.
create table FICHAFINANCEIRA (
    OID        int           primary key,
    RPESSOA    int           default 7,
    RTIPO      int           default 7,
    DATA       datetime,
    VALOR      numeric(15,2) default 0,
    QUANTIDADE int           default 0
);
create index FICHAFINANCEIRA_RPESSOA on FICHAFINANCEIRA (RPESSOA, RTIPO);

-- CGC is the person's CNPJ (datum 9038) or CPF (9044).
GO
create view PESSOA_R as
select i.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, p.RAZAOSOCIAL, p.IDENTIFICADOR,
       cast((select max(a.SVALOR) from ADITIVO a
             where a.RITEM = p.OID and a.RDEFINICAO in (9038, 9044)) as varchar(20)) as CGC
from PESSOA p join ITEM i on i.OID = p.OID
where i.EXCLUIDO = 0;
GO
create view PESSOAJURIDICA_R as
select p.OID, p.CID, p.CODIGO, p.NOME, p.RESCOPO, p.RAZAOSOCIAL, p.CGC
from PESSOAJURIDICA j join PESSOA_R p on p.OID = j.OID;
GO
create view FICHADECREDITO_R as
select OID, RPESSOA, TIPODECREDITO, LIMITEDECREDITO, LIMITEDATA, RMOEDA, RUSUARIO
from FICHADECREDITO;
GO

-- The persons by role. Customers and contacts are many, and are reached by name or OID before their role
-- is tested; the others are few, and are listed from their classification.
GO
create view CLIENTE_R as
select p.OID, p.CID, p.CODIGO, p.NOME, p.RESCOPO, p.RAZAOSOCIAL, p.CGC
from PESSOA_R p
where exists (select 1 from CLASSIFICACAO c where c.RITEM = p.OID and c.RCATEGORIA = 2121);
GO
create view FORNECEDOR_R as
select p.OID, p.CID, p.CODIGO, p.NOME, p.RESCOPO, p.RAZAOSOCIAL, p.CGC
from CLASSIFICACAO c join PESSOA_R p on p.OID = c.RITEM
where c.RCATEGORIA = 2125;
GO
create view CONTATO_R as
select p.OID, p.CID, p.CODIGO, p.NOME, p.RESCOPO, p.RAZAOSOCIAL, p.CGC
from PESSOA_R p
where exists (select 1 from CLASSIFICACAO c where c.RITEM = p.OID and c.RCATEGORIA = 1000);
GO
create view ADMINISTRADORA_R as
select p.OID, p.CID, p.CODIGO, p.NOME, p.RESCOPO, p.RAZAOSOCIAL, p.CGC
from CLASSIFICACAO c join PESSOA_R p on p.OID = c.RITEM
where c.RCATEGORIA = 17763;
GO
create view FINANCEIRA_R as
select p.OID, p.CID, p.CODIGO, p.NOME, p.RESCOPO, p.RAZAOSOCIAL, p.CGC
from CLASSIFICACAO c join PESSOA_R p on p.OID = c.RITEM
where c.RCATEGORIA = 17752;
GO

-- Customers and suppliers under the column names of the store's tables.
GO
create view CLIENTECAD as
select OID, CID, CODIGO as CODCLIE, NOME, RAZAOSOCIAL as RAZSOC, CGC
from CLIENTE_R;
GO
create view FORNECECAD as
select OID, CID, CODIGO as CODFOR, NOME, RAZAOSOCIAL as RAZSOC, CGC
from FORNECEDOR_R;
GO
