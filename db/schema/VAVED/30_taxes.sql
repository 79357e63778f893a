-- Tax and finance tables that do not depend on the company.

-- The states. A sale reads its rate on the row of the selling branch's state, in the columns of
-- group 1 within that state and of group CODICMS + 1 of the destination otherwise.
CREATE TABLE ESTADOSCAD (
    SIGLA      char(2)      NOT NULL,
    NOME       char(20)     DEFAULT ' ',
    CODICMS    char(1)      DEFAULT ' ',
    -- Per group: to contributors (CON) and non-contributors (NCO), on goods (MER) and freight (FTE).
    CONICM1MER numeric(9,4) DEFAULT 0,
    NCOICM1MER numeric(9,4) DEFAULT 0,
    CONICM1FTE numeric(9,4) DEFAULT 0,
    NCOICM1FTE numeric(9,4) DEFAULT 0,
    CONICM2MER numeric(9,4) DEFAULT 0,
    NCOICM2MER numeric(9,4) DEFAULT 0,
    CONICM2FTE numeric(9,4) DEFAULT 0,
    NCOICM2FTE numeric(9,4) DEFAULT 0,
    CONICM3MER numeric(9,4) DEFAULT 0,
    NCOICM3MER numeric(9,4) DEFAULT 0,
    CONICM3FTE numeric(9,4) DEFAULT 0,
    NCOICM3FTE numeric(9,4) DEFAULT 0,
    CONICM4MER numeric(9,4) DEFAULT 0,
    NCOICM4MER numeric(9,4) DEFAULT 0,
    CONICM4FTE numeric(9,4) DEFAULT 0,
    NCOICM4FTE numeric(9,4) DEFAULT 0,
    CONICM5MER numeric(9,4) DEFAULT 0,
    NCOICM5MER numeric(9,4) DEFAULT 0,
    CONICM5FTE numeric(9,4) DEFAULT 0,
    NCOICM5FTE numeric(9,4) DEFAULT 0,
    CONICM6MER numeric(9,4) DEFAULT 0,
    NCOICM6MER numeric(9,4) DEFAULT 0,
    CONICM6FTE numeric(9,4) DEFAULT 0,
    NCOICM6FTE numeric(9,4) DEFAULT 0,
    CONICM7MER numeric(9,4) DEFAULT 0,
    NCOICM7MER numeric(9,4) DEFAULT 0,
    CONICM7FTE numeric(9,4) DEFAULT 0,
    NCOICM7FTE numeric(9,4) DEFAULT 0,
    CONICM8MER numeric(9,4) DEFAULT 0,
    NCOICM8MER numeric(9,4) DEFAULT 0,
    CONICM8FTE numeric(9,4) DEFAULT 0,
    NCOICM8FTE numeric(9,4) DEFAULT 0,
    CONICM9MER numeric(9,4) DEFAULT 0,
    NCOICM9MER numeric(9,4) DEFAULT 0,
    CONICM9FTE numeric(9,4) DEFAULT 0,
    NCOICM9FTE numeric(9,4) DEFAULT 0,
    PRIMARY KEY (SIGLA)
);

-- A branch's registration as substitute taxpayer in another state.
CREATE TABLE INSCSUBCAD (
    FILIAL   char(2)     NOT NULL,
    ESTADO   char(2)     NOT NULL,
    INSCREST varchar(20) DEFAULT ' ',
    PRIMARY KEY (FILIAL, ESTADO)
);

-- Monthly rates in percent, of which one corrects costs.
CREATE TABLE TBFINANCAD (
    ANO        char(4)      NOT NULL,
    MES        char(2)      NOT NULL,
    INFLACAO   numeric(9,4) DEFAULT 0,
    APLICACAO  numeric(9,4) DEFAULT 0,
    FINANCIAME numeric(9,4) DEFAULT 0,
    TAXALIVRE  numeric(9,4) DEFAULT 0,
    PRIMARY KEY (ANO, MES)
);

-- The legacy chart of accounts. It has no group in its name and is always read on this database.
CREATE TABLE PLACONT (
    CODREDUZ char(5)  NOT NULL,    -- short code
    CLASCONT char(20) DEFAULT ' ', -- hierarchical code
    DESCR    char(40) DEFAULT ' ',
    PRIMARY KEY (CODREDUZ)
);
