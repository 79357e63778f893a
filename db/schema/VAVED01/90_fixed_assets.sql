-- Fixed assets, kept by the fixed-asset module.

-- The asset register.
create table CADITEMATF (
    FILIAL   char(2)  not null,
    CODPATRI char(10) not null,
    DESCR    char(60) default ' ',
    NUMCONTA int      default 0,   -- OID of its ledger account
    ITEMREAV char(1)  default ' ', -- S: it was revalued
    primary key (FILIAL, CODPATRI)
);
create index IX_CADITEMATF_CODPATRI on CADITEMATF (CODPATRI);

-- Asset movements.
create table MOVIMENATF (
    CONTROLEPATRIMONIO int           default 0,   -- the asset's number, the same in every branch
    FILIAL             char(2)       default ' ',
    CODOPERA           char(2)       default ' ', -- TS transfer out, TE transfer in...
    NUMCONTA           int           default 0,
    DATALANC           datetime      null,
    VALLANC1           numeric(17,4) default 0,   -- the value in each asset currency
    VALLANC2           numeric(17,4) default 0,
    VALLANC3           numeric(17,4) default 0,
    VALLANC4           numeric(17,4) default 0,
    VALLANC5           numeric(17,4) default 0
);
create index IX_MOVIMENATF_CONTROLEPATRIMONIO on MOVIMENATF (CONTROLEPATRIMONIO);
