-- Tax and finance tables that do not depend on the company.

-- The states. A sale reads its rate on the row of the selling branch's state, in the columns of
-- group 1 within that state and of group CODICMS + 1 of the destination otherwise.
create table ESTADOSCAD (
    SIGLA      char(2)      not null,
    NOME       char(20)     default ' ',
    CODICMS    char(1)      default ' ',
    -- Per group: to contributors (CON) and non-contributors (NCO), on goods (MER) and freight (FTE).
    CONICM1MER numeric(9,4) default 0,
    NCOICM1MER numeric(9,4) default 0,
    CONICM1FTE numeric(9,4) default 0,
    NCOICM1FTE numeric(9,4) default 0,
    CONICM2MER numeric(9,4) default 0,
    NCOICM2MER numeric(9,4) default 0,
    CONICM2FTE numeric(9,4) default 0,
    NCOICM2FTE numeric(9,4) default 0,
    CONICM3MER numeric(9,4) default 0,
    NCOICM3MER numeric(9,4) default 0,
    CONICM3FTE numeric(9,4) default 0,
    NCOICM3FTE numeric(9,4) default 0,
    CONICM4MER numeric(9,4) default 0,
    NCOICM4MER numeric(9,4) default 0,
    CONICM4FTE numeric(9,4) default 0,
    NCOICM4FTE numeric(9,4) default 0,
    CONICM5MER numeric(9,4) default 0,
    NCOICM5MER numeric(9,4) default 0,
    CONICM5FTE numeric(9,4) default 0,
    NCOICM5FTE numeric(9,4) default 0,
    CONICM6MER numeric(9,4) default 0,
    NCOICM6MER numeric(9,4) default 0,
    CONICM6FTE numeric(9,4) default 0,
    NCOICM6FTE numeric(9,4) default 0,
    CONICM7MER numeric(9,4) default 0,
    NCOICM7MER numeric(9,4) default 0,
    CONICM7FTE numeric(9,4) default 0,
    NCOICM7FTE numeric(9,4) default 0,
    CONICM8MER numeric(9,4) default 0,
    NCOICM8MER numeric(9,4) default 0,
    CONICM8FTE numeric(9,4) default 0,
    NCOICM8FTE numeric(9,4) default 0,
    CONICM9MER numeric(9,4) default 0,
    NCOICM9MER numeric(9,4) default 0,
    CONICM9FTE numeric(9,4) default 0,
    NCOICM9FTE numeric(9,4) default 0,
    primary key (SIGLA)
);

-- A branch's registration as substitute taxpayer in another state.
create table INSCSUBCAD (
    FILIAL   char(2)     not null,
    ESTADO   char(2)     not null,
    INSCREST varchar(20) default ' ',
    primary key (FILIAL, ESTADO)
);

-- Monthly rates in percent, of which one corrects costs.
create table TBFINANCAD (
    ANO        char(4)      not null,
    MES        char(2)      not null,
    INFLACAO   numeric(9,4) default 0,
    APLICACAO  numeric(9,4) default 0,
    FINANCIAME numeric(9,4) default 0,
    TAXALIVRE  numeric(9,4) default 0,
    primary key (ANO, MES)
);

-- The legacy chart of accounts. It has no group in its name and is always read on this database.
create table PLACONT (
    CODREDUZ char(5)  not null,    -- short code
    CLASCONT char(20) default ' ', -- hierarchical code
    DESCR    char(40) default ' ',
    primary key (CODREDUZ)
);
