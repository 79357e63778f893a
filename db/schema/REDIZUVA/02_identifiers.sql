-- Numbers that several workstations draw at once and that must never repeat.

-- One row: the last OID reserved, and how many a workstation reserves at a time.
create table CONTROLAOID (
    ULTIMO int not null,
    DELTA  int not null
);

-- Numbers in use, each under the prefix of its kind. The key is what refuses a second claim.
create table CHAVEUNICA (
    OID       int          default 7,
    DESCRICAO varchar(100) primary key
);
create index CHAVEUNICA_OID on CHAVEUNICA (OID);

-- The kinds of object that the database numbers by itself. With no 'ATOFINANCEIRO' row the programs number the acts.
create table SEMENTE (
    TIPO  varchar(30) primary key,
    VALOR int         default 0
);

-- Reserves the next block of OIDs and gives its last one.
GO
create procedure ATUALOID @oid int output as
set nocount on;
begin transaction;
update CONTROLAOID set ULTIMO = ULTIMO + DELTA;
select @oid = ULTIMO from CONTROLAOID;
commit transaction;
GO

-- The same, for a second attempt.
GO
create procedure ATUALOID2 @oid int output as
set nocount on;
begin transaction;
update CONTROLAOID set ULTIMO = ULTIMO + DELTA;
select @oid = ULTIMO from CONTROLAOID;
commit transaction;
GO
