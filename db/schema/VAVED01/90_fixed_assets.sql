-- Fixed assets, kept by the fixed-asset module.

-- The asset register.
CREATE TABLE CADITEMATF (
    FILIAL   char(2)  NOT NULL,
    CODPATRI char(10) NOT NULL,
    DESCR    char(60) DEFAULT ' ',
    NUMCONTA int      DEFAULT 0,   -- OID of its ledger account
    ITEMREAV char(1)  DEFAULT ' ', -- S: it was revalued
    PRIMARY KEY (FILIAL, CODPATRI)
);
CREATE INDEX IX_CADITEMATF_CODPATRI ON CADITEMATF (CODPATRI);

-- Asset movements.
CREATE TABLE MOVIMENATF (
    CONTROLEPATRIMONIO int           DEFAULT 0,   -- the asset's number, the same in every branch
    FILIAL             char(2)       DEFAULT ' ',
    CODOPERA           char(2)       DEFAULT ' ', -- TS transfer out, TE transfer in...
    NUMCONTA           int           DEFAULT 0,
    DATALANC           datetime      NULL,
    VALLANC1           numeric(17,4) DEFAULT 0,   -- the value in each asset currency
    VALLANC2           numeric(17,4) DEFAULT 0,
    VALLANC3           numeric(17,4) DEFAULT 0,
    VALLANC4           numeric(17,4) DEFAULT 0,
    VALLANC5           numeric(17,4) DEFAULT 0
);
CREATE INDEX IX_MOVIMENATF_CONTROLEPATRIMONIO ON MOVIMENATF (CONTROLEPATRIMONIO);
