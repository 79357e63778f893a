/*
 * Checks how values are computed, compared, converted, stored and described. Most tests hand
 * expectRows a list of statements with the text each should give, mainly over the three products
 * and four sales of SHOP. Where trimmed text would hide padding or types, they read the cells or
 * the column list of a Cursor directly.
 */
#include "platform/embedded/server_test.h"

namespace korvel {
namespace {

using ServerValues = ServerTest;

// PRECO starts at its default of 0. A binary floating-point sum of 10,000 times 0.01 would drift
// from 100, and the exact comparison in the query would then find no row.
TEST_F(ServerValues, TenThousandCentsMakeExactlyOneHundred)
{
    run("insert into PRODUTO (CODPRO, DESCR) values ('1', 'Bala')");
    shop->begin();
    for (int i = 0; i < 10'000; ++i)
        run({"update PRODUTO set PRECO = PRECO + ? where CODPRO = ?", 0.01_d, "1"});
    shop->commit();
    EXPECT_EQ(rows("select PRECO from PRODUTO where PRECO = 100.00"), "100");
}

TEST_F(ServerValues, ArithmeticIsExactAndTypedAsOnTheRealServer)
{
    // Integers divide to integers, cut toward zero, while 2.0 / 3 keeps six decimals without
    // rounding the last. Aggregates skip nulls: sum(PRECO * QUANT) is 85 + 0.62375. The average of
    // the integer sales quantities 3, 1, 4 and 1 is 9 / 4 = 2. Unlike the literals 7 / 2, the
    // parameters 7 and 2 divide to 3.5. A sum over no rows is NULL, but a count is 0.
    expectRows({
        {"select 7 / 2, -7 / 2, 7 % 3, 7 / 2.0, 2.0 / 3, 0.1 + 0.2, 2 + 3 * -4", "3|-3|1|3.5|0.666666|0.3|-10"},
        {"select PRECO, PRECO * QUANT, -(PRECO * QUANT), QUANT - PRECO from PRODUTO",
         "8.5|85|-85|1.5; 4.99|0.62375|-0.62375|-4.865; 1.01|NULL|NULL|NULL"},
        {"select sum(PRECO), avg(PRECO), min(QUANT), count(QUANT), sum(PRECO * QUANT) from PRODUTO",
         "14.5|4.833333|0.125|2|85.62375"},
        {"select avg(QUANT), sum(distinct QUANT), count(distinct CODPRO), sum(VALOR) from VENDA", "2|8|3|65.49"},
        {"select sum(PRECO), count(*), isnull(sum(PRECO), 0) from PRODUTO where 1 = 0", "NULL|0|0"},
        {"select 99999999999.99 * 99999999999.99", "9999999999998000000000.0001"},
        {"select round(2.345, 2), round(-2.5, 0), round(149, -2), round(2.349, 2, 1), floor(-1.5), ceiling(1.2), abs(-3.5)",
         "2.35|-3|100|2.34|-2|2|3.5"},
        {"select cast(2.99 as int), cast(1.005 as numeric(5,2)), '12' + 1, cast('' as int), cast(5 as bit)",
         "2|1.01|13|0|true"},
        {{"select ? / ?, ? * 3, ? + 1", 7, 2, 1_d / 8, Value{}}, "3.5|0.375|NULL"},
        {"select case when QUANT > 1 then 1 else PRECO end, coalesce(null, QUANT, 7), nullif(PRECO, 8.5) from PRODUTO",
         "1|10|NULL; 4.99|0.125|4.99; 1.01|7|1.01"},
        {"select CODPRO from PRODUTO where QUANT > 0 order by -(PRECO * QUANT)", "00030; 00010"},
    });
}

TEST_F(ServerValues, NumbersOfDifferentScalesCompareWithoutRounding)
{
    const char* equal = "select CODPRO from PRODUTO where PRECO = ?";
    // The column has two decimals, but the value compared with it is not cut to fit: 4.991 finds
    // nothing, 4.9900001 lies above 4.99, and 1.005 does not match the stored 1.01. Bounds far
    // beyond the column's range still work. A number compared with CODPRO turns the text into a
    // number, so 20 matches the padded '20'.
    expectRows({
        {{equal, 4.99_d}, "00010"},
        {{equal, 4.991_d}, ""},
        {{equal, "8.50"}, "00030"},
        {{equal, Value{}}, ""},
        {{"select count(*) from PRODUTO where PRECO < ?", 4.9900001_d}, "2"},
        {{"select count(*) from PRODUTO where PRECO between ? and ?", -1E24_d, 1E24_d}, "3"},
        {"select CODPRO from PRODUTO where PRECO in (1.005, 8.5, 5, '4.99')", "00030; 00010"},
        {"select CODPRO from PRODUTO where PRECO in (select VALOR from VENDA)", "00010"},
        {"select CODPRO from PRODUTO where PRECO * QUANT = 85 or CODPRO = 20", "00030; 20"},
    });
}

TEST_F(ServerValues, TextsIgnoreCaseAndTrailingBlanksButNotAccents)
{
    // The pattern is a parameter and the backslash its escape character, so "ma\%" looks for a
    // real percent sign.
    const auto names = [](const Value& pattern) {
        return Statement{"select NOME from OFFICE.dbo.ITEM where NOME like ? escape '\\'", pattern};
    };
    // In "[a-j]%[^o]" the first letter must lie in the range and the last must not be an o, in
    // either case: Joana and Devedor pass, JOÃO fails at its end and Maria at its start. The last
    // case shows both sides of padding: '20' matches the padded code, and '20 %' matches because a
    // blank follows the digits.
    expectRows({
        {"select 1 where 'JOÃO  ' = 'joão'", "1"},
        {"select 1 where 'JOAO' = 'joão' or ' a' = 'a'", ""},
        {"select DESCR from PRODUTO order by DESCR", "Açúcar 50%; arroz; Feijão"},
        {"select count(distinct X) from (select 'é' X union all select 'É ' union all select 'e') t", "2"},
        {names("jo%"), "JOÃO; Joana"},
        {names("joã%"), "JOÃO"},
        {names("%A"), "Maria; Joana"},
        {names("jo_o"), "JOÃO"},
        {names("[a-j]%[^o]"), "Joana; Devedor"},
        {names("ma\\%"), ""},
        {names(""), ""},
        {{"select CODPRO from PRODUTO where DESCR like '%' + ? escape '\\'", escapeLike("50%")}, "00010"},
        {"select CODPRO from PRODUTO where CODPRO like '20' and CODPRO like '20 %' and CODPRO not like '0%'", "20"},
    });
}

TEST_F(ServerValues, TextFunctionsSeeThePadding)
{
    // CODPRO holds '20' and three blanks: right(CODPRO, 4) is '0' and those blanks, while len
    // leaves them out. substring from position 0 spends one of its three places before the text,
    // which leaves "Pr". str pads on the left, to ten places if no width is given, and writes
    // asterisks when the number does not fit. isnull takes the type of its first argument, so
    // 'abc' is cut to "ab".
    expectRows({
        {"select '<' + CODPRO + '>', right(CODPRO, 4) + '>', len(CODPRO), rtrim(CODPRO) + '>' from PRODUTO where CODPRO = '20'",
         "<20   >|0   >|2|20>"},
        {"select upper('ação'), lower('AÇÃO'), left('Preço', 4), substring('Preço', 0, 3), '<' + ltrim('  a')",
         "AÇÃO|ação|Preç|Pr|<a"},
        {"select charindex('Ç', 'preço'), charindex('a', 'aba', 2), replace('a-A', 'a', 'xy'), replicate('0', 3) + space(1) + char(65)",
         "4|3|xy-xy|000 A"},
        {"select '<' + str(12.345, 7, 2), '<' + str(5), str(12345, 3), cast(-0.5 as varchar(9)), 'it''s' + null",
         "<  12.35|<         5|***|-0.5|NULL"},
        {"select isnull(cast(null as char(2)), 'abc'), cast('abcdef' as varchar(3)), N'a''b'", "ab|abc|a'b"},
    });
}

TEST_F(ServerValues, DatesAreReadWrittenAndCounted)
{
    // Adding a month to 31 January stops at 28 February. datediff counts the borders crossed, so
    // 31 January to 1 February is one month; up to the fixed clock's 1 June it is 121 days.
    // Weekdays count from Sunday as 1, which makes that Friday 6. An empty text becomes 1 January
    // 1900. An empty Date is stored as NULL, while default takes the clock's time.
    expectRows({
        {"select convert(char(10), CADASTRO, 103), convert(char(10), CADASTRO, 101), convert(char(8), CADASTRO, 112),"
         " convert(char(8), CADASTRO, 108), convert(varchar(20), CADASTRO, 113), convert(char(19), CADASTRO + 1, 120)"
         " from PRODUTO where CODPRO = '00010'",
         "10/03/2025|03/10/2025|20250310|14:05:09|10 Mar 2025 14:05:09|2025-03-11 14:05:09"},
        {"select dateadd(month, 1, CADASTRO), datediff(day, CADASTRO, getdate()), datediff(mm, CADASTRO, '20250201'),"
         " year(CADASTRO), datepart(dw, CADASTRO) from PRODUTO where CODPRO = '00030'",
         "28/02/2025 00:00:00|121|1|2025|6"},
        {"select convert(datetime, '10/03/25', 103), cast('' as datetime), cast(getdate() as date), day('18991231')",
         "10/03/2025 00:00:00|01/01/1900 00:00:00|01/06/2025|31"},
        {{"select CODPRO from PRODUTO where CADASTRO >= ? and CADASTRO < ? + 1", Date{2025, 3, 10}, Date{2025, 3, 10}},
         "00010"},
        {{"insert into PRODUTO (CODPRO, DESCR, CADASTRO) values ('1', '', ?), ('2', '', default);"
          "select CADASTRO from PRODUTO where DESCR = ''",
          Date{}},
         "NULL; 01/06/2025 09:30:00"},
    });
}

TEST_F(ServerValues, ColumnsFitWhatIsStoredInThem)
{
    // CODPRO is longer than its five characters only by blanks, which are dropped, and PRECO
    // rounds half away from zero to -2.68.
    run({"insert into PRODUTO (CODPRO, DESCR, PRECO, QUANT, ATIVO, OBS) values (?, ?, ?, ?, ?, ?)", "ção      ", "Pão",
         -2.675_d, "1.5", false, "long "});
    // 1.5 - 0.0005 is 1.4995, which rounds back to 1.500 at three decimals. The key matches in
    // spite of its case and padding.
    run({"update PRODUTO set QUANT = QUANT - ? where CODPRO = 'ÇÃO'", 0.0005_d});
    // The other products have ATIVO at its default of 1, so this finds just the new row.
    const Cursor row = run("select * from PRODUTO where ATIVO = 0").rows.value();
    EXPECT_EQ(row.text("CODPRO"), "ção  ");
    // DESCR is a varchar, yet a Cursor reads it filled up to its declared 20 characters; the OBS
    // text keeps only its own blank.
    EXPECT_EQ(row.text("DESCR"), QString{"Pão"}.leftJustified(20));
    EXPECT_EQ(row.number("PRECO"), -2.68_d);
    EXPECT_EQ(row.number("QUANT"), 1.5_d);
    EXPECT_EQ(row.text("OBS"), "long ");
    // The same padding and cutting again, for a row without accented letters.
    run("insert into PRODUTO (CODPRO, DESCR) values ('ab', 'Pao')");
    const Cursor plain =
        run("select CODPRO, DESCR, cast(DESCR as char(2)) as CUT from PRODUTO where CODPRO = 'ab'").rows.value();
    EXPECT_EQ(plain.text("CODPRO"), "ab   ");
    EXPECT_EQ(plain.text("DESCR"), QString{"Pao"}.leftJustified(20));
    EXPECT_EQ(plain.text("CUT"), "Pa");

    // The long value has 25 digits, more than a 64-bit integer or a double can hold exactly, and
    // must still sort below -1.
    run("create table GRANDE (N numeric(30,2) unique); insert into GRANDE values (5), (-12345678901234567890123.45), (-1)");
    EXPECT_EQ(rows({"select N from GRANDE where N < ? order by N", 5}), "-12345678901234567890123.45; -1");
}

TEST_F(ServerValues, TextsThatRowsRepeatReadAsEachRowStoredThem)
{
    // A unit that repeats but for a longer one, a blank and a last run of another; a code of each row's own that
    // repeats only past the first rows.
    run("create table ITEM (N int, UNID char(3), COD char(4))");
    // Both lists hold the padded text expected back; the inserts get it trimmed, so the padding
    // has to come from the column types.
    QStringList units;
    QStringList codes;
    for (int n = 1; n <= 40; ++n) {
        units << (n == 10 ? "UNI" : n == 20 ? "   " : n > 35 ? "PC " : "UN ");
        codes << (n <= 33 ? QString::number(n).leftJustified(4) : "X   ");
        run({"insert into ITEM values (?, ?, ?)", n, units.back().trimmed(), codes.back().trimmed()});
    }
    const Cursor items = run("select UNID, COD, N from ITEM order by N").rows.value();
    ASSERT_EQ(items.rowCount(), 40);
    for (int n = 1; n <= 40; ++n) {
        // Cursor rows count from 1, the lists from 0.
        EXPECT_EQ(items.row(n).text("UNID"), units[n - 1]) << n;
        EXPECT_EQ(items.row(n).text("COD"), codes[n - 1]) << n;
    }
}

TEST_F(ServerValues, AnEmptyResultKnowsItsColumns)
{
    // A number's width is two more than its declared precision: numeric(12,2) gives 14.
    const std::vector<Column> expected{Column::text("CODPRO", 5),
                                       Column::text("DESCR", 20),
                                       Column::number("PRECO", 14, 2),
                                       Column::number("QUANT", 17, 3),
                                       Column::logical("ATIVO"),
                                       Column::dateTime("CADASTRO"),
                                       Column::memo("OBS")};
    for (const char* text : {"select top 0 * from PRODUTO", "set fmtonly on select * from PRODUTO set fmtonly off"}) {
        const Cursor result = run(text).rows.value();
        EXPECT_EQ(result.rowCount(), 0);
        EXPECT_TRUE(result.columns().list() == expected) << text;
    }
    const Cursor totals =
        run("select max(CODPRO), count(*), max(DESCR + CODPRO) X, x = min(PRECO) from PRODUTO").rows.value();
    // Columns without a name become EXP and EXP1. Names ignore case, so x after X becomes x1.
    // Joining DESCR and CODPRO gives 20 + 5 characters.
    EXPECT_TRUE(totals.columns().list() == (std::vector{Column::text("EXP", 5), Column::integer("EXP1"),
                                                        Column::text("X", 25), Column::number("x1", 14, 2)}));
}

} // namespace
} // namespace korvel
