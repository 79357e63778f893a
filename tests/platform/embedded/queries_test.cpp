/*
 * Runs queries and changes on the embedded server and compares either the rows or the error
 * number. Expected results are one text, with rows parted by "; ", columns by "|" and missing
 * values as NULL. They depend on the fixture's data, so a change there shows up in many cases at
 * once. One test looks at the query plan instead of the rows, and the last one checks that refused
 * statements changed nothing.
 */
#include "platform/embedded/inspection.h"
#include "platform/embedded/server_test.h"

namespace korvel {
namespace {

using ServerQueries = ServerTest;
using testing::HasSubstr;
using testing::Not;

// SQL promises no order without an order by, but these results must keep that of insertion: 00030,
// 00010, 20. The list in the second case is written in another order, so looking its values up one
// by one would show.
TEST_F(ServerQueries, UnorderedReadsComeInInsertionOrder)
{
    expectRows({
        {"select CODPRO from PRODUTO", "00030; 00010; 20"},
        {"select CODPRO from PRODUTO where CODPRO in ('20', '00010', '00030')", "00030; 00010; 20"},
        {{"select top (?) DESCR from PRODUTO with (nolock) where DESCR > 'a'", 2}, "Feijão; Açúcar 50%"},
        {"select CODCLIE from OFFICE..CLIENTE where CODCLIE > 0", "30; 10"},
        {"select CODPRO from PRODUTO union all select top 1 CODPRO from VENDA", "00030; 00010; 20; 00030"},
    });
}

TEST_F(ServerQueries, JoinsGroupsAndSubqueries)
{
    // Product 20 has no sale: count(NUMERO) skips the null and gives 0, while count(*) counts the
    // unmatched row and lets the group through. Grouping by two characters joins 00030 and 00010,
    // so 7 + 1 gives 8. In the derived table, top 2 takes 1.01 and 4.99 before the outer condition
    // drops the first; applied earlier, that condition would let 8.5 in. The union shows the
    // quantity 1 once although two sales have it.
    expectRows({
        {"select v.NUMERO, DESCR from VENDA v, PRODUTO p where p.CODPRO = v.CODPRO order by 2 desc, NUMERO desc",
         "102|Feijão; 100|Feijão; 101|Açúcar 50%"},
        {"select p.CODPRO, count(NUMERO) N from VENDA v right outer join PRODUTO p on p.CODPRO = v.CODPRO"
         " group by p.CODPRO having count(*) > 0 order by N",
         "20|0; 00010|1; 00030|2"},
        {"select left(CODPRO, 2) + '-', sum(QUANT) from VENDA group by left(CODPRO, 2) order by sum(QUANT)",
         "99-|1; 00-|8"},
        {"select (select sum(QUANT) from VENDA where CODPRO = p.CODPRO) from PRODUTO p", "7; 1; NULL"},
        {"select (select DESCR from PRODUTO where CODPRO = v.CODPRO) from VENDA v group by CODPRO order by CODPRO",
         "Açúcar 50%; Feijão; NULL"},
        {"select CODPRO from PRODUTO where not exists (select * from VENDA where VENDA.CODPRO = PRODUTO.CODPRO)", "20"},
        {"select t.* from (select top 2 DESCR, PRECO from PRODUTO order by PRECO) t where PRECO > 2",
         "Açúcar 50%|4.99"},
        {"select distinct CODPRO from VENDA order by CODPRO desc", "99; 00030; 00010"},
        {"select QUANT from VENDA union select PRECO from PRODUTO order by QUANT", "1; 1.01; 3; 4; 4.99; 8.5"},
        {"select case CODPRO when '99' then 'x' end from VENDA cross join (select 1 A) t where QUANT = A", "NULL; x"},
        {"select count(*) from OFFICE.dbo.sysobjects where NAME like 'pessoa%' and TYPE in ('U', 'V')", "2"},
    });
}

// The view's own conditions must apply before the join, so customers 20 and 40 give rows of nulls
// and do not disappear. The same goes for the condition on UF in the last query: it belongs to the
// join, so the three sales that do not meet it are counted under NULL, where a condition in the
// where clause would have removed them.
TEST_F(ServerQueries, AnOuterJoinToAViewKeepsItsMeaning)
{
    // Customer 20 is an ITEM but no PESSOA, 10 has no city, and the view hides 40.
    expectRows({
        {"select v.CODCLIE, c.* from VENDA v left join OFFICE.dbo.CLIENTE c on c.CODCLIE = v.CODCLIE",
         "30|30|Maria|201|P|CE; 20|NULL|NULL|NULL|NULL|NULL; 10|10|JOÃO|0|P|NULL; 40|NULL|NULL|NULL|NULL|NULL"},
        {"select v.CODCLIE, NOME from VENDA v left join OFFICE.dbo.CLIENTE c on c.CODCLIE >= v.CODCLIE where QUANT > 1",
         "30|Maria; 10|Maria; 10|JOÃO"},
        {"select TIPO, count(*) from VENDA v left join OFFICE.dbo.CLIENTE c on c.CODCLIE = v.CODCLIE and c.UF = 'CE'"
         " group by TIPO order by TIPO",
         "NULL|3; P|1"},
    });
}

TEST_F(ServerQueries, RecursionWalksATreeAndStopsOnACycle)
{
    const char* descendants = "with RAIZ as (select OID from CIDADE where OID = 1),"
                              " ARVORE (OID, NIVEL) as (select OID, 0 from RAIZ union all"
                              "  select c.OID, NIVEL + 1 from CIDADE c join ARVORE a on c.RSUPER = a.OID)"
                              " select * from ARVORE order by NIVEL desc";
    EXPECT_EQ(rows(descendants, office), "3|2; 2|1; 1|0");
    // The tree was 1, 2, 3 from the root down. Making 3 the parent of 1 closes a circle, so the
    // recursion would never run out of rows and has to be refused.
    run("update CIDADE set RSUPER = 3 where OID = 1", office);
    EXPECT_EQ(refusal(descendants, office), 530);
}

TEST_F(ServerQueries, SearchesUseIndexes)
{
    // The cases include patterns built from a parameter, a value with more decimals than the
    // prices shown, a list, a view behind an outer join, and changes as well as reads, since each
    // could keep an index from being used.
    const Statement searches[] = {
        {"select * from PRODUTO where DESCR like ?", "fei%"},
        {"select top 10 * from PRODUTO where DESCR like ? + '%' escape '\\'", "fei"},
        {"select top 1 * from PRODUTO where PRECO > ?", 4.995_d},
        {"select * from PRODUTO where CODPRO in (?)", ValueList{"20", "00010"}},
        {"select * from OFFICE.dbo.CLIENTE where NOME like ?", "jo%"},
        {"select * from VENDA v left join OFFICE.dbo.CLIENTE c on c.CODCLIE = v.CODCLIE where v.CODPRO = ?", "99"},
        {"update p set QUANT = p.QUANT - v.QUANT from PRODUTO p join VENDA v on v.CODPRO = p.CODPRO where NUMERO = ?",
         100},
        {"delete from OFFICE.dbo.ITEM where OID = ?", 99},
    };
    for (const Statement& search : searches) {
        // In SQLite's plans SEARCH means that a table is reached through a key or an index, and
        // SCAN that it is read from end to end. Asking for no SCAN at all covers every table of a
        // join.
        EXPECT_THAT(embedded::queryPlan(*shop, search).toStdString(),
                    testing::AllOf(HasSubstr("SEARCH"), Not(HasSubstr("SCAN"))))
            << search.text().toStdString();
    }
}

TEST_F(ServerQueries, RefusesWhatTheRealServerRefuses)
{
    // Several cases are valid in SQLite and must not slip through: rowid, sqlite_schema, limit,
    // ||, ==, ifnull, and an unknown name in double quotes, which SQLite may read as a text. Keys
    // are compared without trailing blanks, so '20 ' repeats '20', and two nulls in a unique
    // column count as duplicates. The largest quantity is 4, and 4 + 2147483644 is one more than
    // an int can hold.
    const std::pair<Statement, int> cases[] = {
        {"select * from ITEM", 208},
        {"select * from OFFICE.ITEM", 208},
        {"select * from NOWHERE.dbo.ITEM", 911},
        {"select * from sqlite_schema", 208},
        {"select OID from PRODUTO", 207},
        {"select rowid from PRODUTO", 207},
        {"select \"DESCRICAO\" from PRODUTO", 207},
        {"select PRECO as P from PRODUTO where P > 1", 207},
        {"select QUANT from PRODUTO, VENDA", 209},
        {"select PRODUTO.DESCR from PRODUTO p", 4104},
        {"select 1 from PRODUTO p, VENDA v join VENDA w on w.CODPRO = p.CODPRO", 4104},
        {"select * from PRODUTO limit 1", 102},
        {"select DESCR || 'x' from PRODUTO", 102},
        {"select * from PRODUTO where PRECO == 1", 102},
        {"select (PRECO > 1) from PRODUTO", 102},
        {"select top ? * from PRODUTO", 102},
        {"select * from (select 1 A)", 102},
        {"insert or replace into VENDA (QUANT) values (1)", 102},
        {"select * from PRODUTO where ATIVO", 4145},
        {"select ifnull(QUANT, 0) from PRODUTO", 195},
        {"select DESCR, count(*) from PRODUTO", 8120},
        {"select CODPRO from VENDA group by CODPRO order by QUANT", 8120},
        {"select * from VENDA group by NUMERO", 8120},
        {"select CODPRO from VENDA group by 1", 164},
        {"select 1 from VENDA where sum(QUANT) > 1", 147},
        {"select max(ATIVO) from PRODUTO", 8117},
        {"select 1 from PRODUTO where OBS = 'x'", 8117},
        {"select distinct CODPRO from VENDA order by QUANT", 145},
        {"select * from (select QUANT from VENDA order by QUANT) t", 1033},
        {"select 1 union select 1, 2", 205},
        {"select (select QUANT from VENDA)", 512},
        {"select 1 / 0", 8134},
        {"select 1 from PRODUTO where DESCR = 1", 245},
        {"select cast('20250230' as datetime)", 241},
        {"select @missing", 137},
        {"select ?", 8003},
        {"insert into PRODUTO (CODPRO, DESCR) values ('123456', '')", 8152},
        {{"update PRODUTO set DESCR = ?", QString{21, 'x'}}, 8152},
        {"update PRODUTO set CODPRO = CODPRO + 'x' where CODPRO = '20'", 8152},
        {{"update PRODUTO set PRECO = ?", 9999999999.995_d}, 8115},
        {"update VENDA set QUANT = QUANT + 2147483644", 8115},
        {"insert into PRODUTO (CODPRO, DESCR) values ('1', ''), ('20 ', '')", 2627},
        {"create table U (A int unique) insert into U values (null), (null)", 2627},
        {"insert into PRODUTO (CODPRO) values ('1')", 515},
        {"insert into PRODUTO (CODPRO) values ('1', '')", 213},
        {"insert into VENDA (NUMERO) values (1)", 544},
        {"update OFFICE.dbo.PESSOA_R set NOME = '', LIMITE = 0", 4405},
        {"delete from OFFICE.dbo.PESSOA_R", 4405},
        {"create table produto (A int)", 2714},
        {"create view V as select NADA from PRODUTO", 207},
        {"drop table NADA", 3701},
    };
    for (const auto& [statement, number] : cases)
        EXPECT_EQ(refusal(statement), number) << statement.text().toStdString();
    // The totals are those from before the cases: prices 8.5 + 4.99 + 1.01 and quantities 3 + 1 +
    // 4 + 1. A statement that fails on a later row must therefore undo the earlier ones, such as
    // product '1', inserted ahead of the duplicate.
    EXPECT_EQ(rows("select count(*), sum(PRECO), (select sum(QUANT) from VENDA) from PRODUTO"), "3|14.5|9");
}

} // namespace
} // namespace korvel
