/*
 * Checks what statements change, and what stays when they fail, are rolled back or meet another
 * connection's changes. The cases write through tables, views, procedures and triggers, then read
 * the tables back, mostly in insertion order. Several compare two connections, since temporary
 * tables belong to one while schema changes must reach both.
 */
#include "platform/embedded/server_test.h"

namespace korvel {
namespace {

using ServerWrites = ServerTest;

TEST_F(ServerWrites, ChangeTheRowsTheyNameAndCountThem)
{
    // Rows count as changed when the condition matches them, even if their values stay the same.
    EXPECT_EQ(run("update VENDA set QUANT = QUANT where CODPRO = '00030'").rowsChanged, 2);
    // The order matters, as each case builds on the one before. The insert adds sales 104 to 106.
    // Sale 101 then sets a price to 4.99 / 2, stored as 2.5. The next update reads only old
    // prices: 2.5 + 1.01, 8.5 + 1.01 and 8.5 + 2.5. Sale 103 outlives the delete because it has no
    // product, 106 because its product is 'arroz'. Emptying the table does not restart the
    // numbers, so 107 follows.
    expectRows({
        {"insert into VENDA (CODPRO, VALOR) select CODPRO, PRECO from PRODUTO; select @@rowcount, scope_identity()",
         "3|106"},
        {"update p set PRECO = v.VALOR / 2 from PRODUTO p join VENDA v on v.CODPRO = p.CODPRO where v.CODCLIE = 20;"
         "select PRECO from PRODUTO",
         "8.5; 2.5; 1.01"},
        {"update PRODUTO set PRECO = (select sum(o.PRECO) from PRODUTO o where o.CODPRO <> PRODUTO.CODPRO);"
         "select PRECO from PRODUTO",
         "3.51; 9.51; 11"},
        {"delete VENDA from PRODUTO p where p.CODPRO = VENDA.CODPRO and p.DESCR <> 'arroz'; select NUMERO from VENDA",
         "103; 106"},
        {"delete from VENDA; insert into VENDA (QUANT) values (1); select @@identity", "107"},
        {"update OFFICE.dbo.CLIENTE set NOME = 'Ana' where UF is not null; select NOME from OFFICE.dbo.ITEM",
         "Ana; JOÃO; Joana; Devedor"},
        {"insert into OFFICE.dbo.PESSOA_R (OID) values (20); select NOME, LIMITE from OFFICE.dbo.PESSOA_R where OID = 20",
         "Joana|0"},
        {"declare @n int = 2, @t char(3); if @n > (select count(*) from PRODUTO) set @t = 'yes' else begin set @t = 'no' end"
         " select @t + '.'",
         "no ."},
    });
}

TEST_F(ServerWrites, AStatementThatFailsHalfwayLeavesNothingInItsTransaction)
{
    run("create table SOLTA (N tinyint); insert into SOLTA values (1), (2), (255)");
    shop->begin();
    run("insert into SOLTA values (4)");
    // 1 and 2 could grow, but 255 + 1 does not fit a tinyint, so no row may keep a new value.
    EXPECT_EQ(refusal("update SOLTA set N = N + 1"), 8115);
    // The first two sales give 6 / -1 + 9 = 3 and 6 / -3 + 9 = 7; the third has QUANT 4 and
    // divides by zero. Neither 3 nor 7 may remain.
    EXPECT_EQ(refusal("insert into SOLTA select 6 / (QUANT - 4) + 9 from VENDA"), 8134);
    EXPECT_FALSE(shop->commit());
    // The row inserted before the failures is still committed.
    EXPECT_EQ(rows("select N from SOLTA"), "1; 2; 255; 4");
}

TEST_F(ServerWrites, RowCountCapsReadsAndWritesUntilItIsLifted)
{
    // The limit is a setting of the connection and lasts across statements until 0 lifts it.
    run("set rowcount 2");
    EXPECT_EQ(rows("select NUMERO from VENDA"), "100; 101");
    EXPECT_EQ(run("update VENDA set QUANT = 0").rowsChanged, 2);
    run("set rowcount 0");
    EXPECT_EQ(rows("select NUMERO from VENDA"), "100; 101; 102; 103");
    EXPECT_EQ(run("update VENDA set QUANT = 0").rowsChanged, 4);
}

TEST_F(ServerWrites, TemporaryTablesBelongToOneConnection)
{
    const char* fill = "select CODPRO, PRECO * 2 as DOBRO into #LISTA from PRODUTO where PRECO > 2";
    EXPECT_EQ(run(fill).rowsChanged, 2);
    EXPECT_EQ(rows("select * from #LISTA"), "00030|17; 00010|9.98");
    // A second connection to the same database does not find the table, while filling it again on
    // the first is refused because it exists.
    EXPECT_EQ(refusal("select * from #LISTA", connect("SHOP")), 208);
    EXPECT_EQ(refusal(fill), 2714);

    // Once dropped, the name is free for a table with other columns.
    run("drop table #LISTA; create table #LISTA (Nome Char(4)); insert #LISTA values ('novo')");
    EXPECT_EQ(rows("select * from #LISTA"), "novo");
}

TEST_F(ServerWrites, KeptStatementsFollowAnotherConnectionsSchemaChanges)
{
    // The same texts run again after each change, so whatever the connection kept for them must be
    // renewed, including the columns behind the star.
    const char* cities = "select top 1 * from OFFICE.dbo.CIDADE";
    const char* customers = "select top 1 * from OFFICE.dbo.CLIENTE";
    EXPECT_EQ(rows(cities), "1|CE|NULL");
    EXPECT_EQ(rows(customers), "30|Maria|201|P|CE");

    run("alter table CIDADE add TAXA numeric(5,2) not null default 1.5, OBS char(1) default 'x'", office);
    // Existing rows get the default of a new column only if it is not null: TAXA is 1.5, but OBS
    // stays NULL.
    EXPECT_EQ(rows(cities), "1|CE|NULL|1.5|NULL");
    run("drop view CLIENTE; create view CLIENTE as select NOME from ITEM", office);
    EXPECT_EQ(rows(customers), "Maria");
    run("alter table CIDADE drop column RSUPER, OBS", office);
    EXPECT_EQ(rows(cities), "1|CE|1.5");
}

TEST_F(ServerWrites, AConnectionThatReadItsCatalogAheadSeesTheSameAndFollowsChanges)
{
    const Handle ahead = connect("OFFICE");
    ahead->readAhead();
    EXPECT_EQ(rows("select CODCLIE, NOME, DOBRO from cliente where CODCLIE = 30", ahead), "30|Maria|201");
    // The trigger must also fire on this connection; it deletes item 40.
    run("insert into EXCLUIDO values (40)", ahead);
    EXPECT_EQ(rows("select OID from ITEM", ahead), "30; 10; 20");
    EXPECT_EQ(rows("declare @oid int exec atualoid @oid output select @oid", ahead), "510");
    // The table is unknown now but is created over the other connection below, so this answer must
    // not be remembered.
    EXPECT_EQ(refusal("select * from NENHUMA", ahead), 208);
    // The message spells the table as the statement does, not as it was created.
    EXPECT_EQ(rows("alter table item drop column NADA", ahead), "Column name 'NADA' does not exist in table item.");

    run("create table NENHUMA (OID int primary key); insert into NENHUMA values (7)", office);
    EXPECT_EQ(rows("select OID from NENHUMA", ahead), "7");
    run("drop view CLIENTE; create view CLIENTE as select NOME from ITEM where OID = 10", office);
    EXPECT_EQ(rows("select * from CLIENTE", ahead), "JOÃO");
    EXPECT_EQ(rows("create table OUTRA (OID int); insert into OUTRA values (1); select OID from OUTRA", ahead), "1");

    // Read one by one, a table is named as each statement spells it, too.
    EXPECT_EQ(rows("select count(*) from ITEM", office), "3");
    EXPECT_EQ(rows("alter table Item drop column NADA", office), "Column name 'NADA' does not exist in table Item.");
}

TEST_F(ServerWrites, AProcedureAnswersThroughAVariableOrAnOutputParameter)
{
    EXPECT_EQ(rows("declare @oid int exec ATUALOID @oid output select @oid", office), "510");
    // The procedure overwrites the 0 passed in. Both connections advance the same counter, so 520
    // follows 510.
    EXPECT_EQ(run({"{call OFFICE.dbo.ATUALOID(?)}", Output{0}}).outputs, std::vector<Value>{520});
}

TEST_F(ServerWrites, ATriggerSeesOnlyTheNewRowsAndFailsWithItsInsert)
{
    // The count covers the two rows inserted, not the rows the trigger deletes.
    EXPECT_EQ(run("insert into EXCLUIDO values (30), (20)", office).rowsChanged, 2);
    EXPECT_EQ(rows("select OID from ITEM", office), "10; 40");
    // EXCLUIDO still holds 30 from before, but the trigger looks only at the new 40, so the item
    // that came back stays.
    run("insert into ITEM values (30, 'De volta', null); insert into EXCLUIDO values (40)", office);
    EXPECT_EQ(rows("select OID from ITEM", office), "10; 30");

    // NOME does not accept null, so this second trigger makes the next insert into EXCLUIDO fail.
    run("create trigger FALHA on EXCLUIDO after insert as update ITEM set NOME = null", office);
    office->begin();
    run("delete from CIDADE", office);
    EXPECT_EQ(refusal("insert into EXCLUIDO values (10)", office), 515);
    EXPECT_FALSE(office->commit());
    // The failed insert leaves no row in EXCLUIDO and both items in place, while the delete made
    // earlier in the same transaction is committed.
    EXPECT_EQ(rows("select count(*), (select count(*) from ITEM), (select count(*) from CIDADE) from EXCLUIDO", office),
              "3|2|0");
}

} // namespace
} // namespace korvel
