/*
 * Checks the translation of SQL Server statements for Oracle, text against text and without a
 * database, and the repair of sum columns that arrive without decimals. The translation works on
 * fixed spellings and not on a parsed statement, so case and blanks in the input decide what is
 * replaced. For that reason the pairs also record texts that must pass through unchanged.
 */
#include "datalayer/sql/dialect.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

TEST(OracleDialect, RewritesFixedTexts)
{
    // Each pair is a statement as written and as sent. Some replacements put the whole text in
    // capitals, literals included: 'abc' becomes 'ABC' next to isnull. Others need the exact
    // spelling: CONVERT(CHAR(10),DTEMIS,103) is translated, the same in small letters with a blank
    // before 103 is not. An empty literal between two plus signs becomes a single blank.
    const std::pair<const char*, const char*> cases[] = {
        {"select Nome from t where a+b > 1", "select Nome from t where a+b > 1"},
        {"NOME+' '+SOBRENOME", "NOME || ' ' || SOBRENOME"},
        {"A+''+B", "A || ' ' || B"},
        {"A+'X'", "A || 'X'"},
        {"\"X\"+A+\"Y'", "\"X' || A || 'Y'"},
        {"'A+'", "'A || '"},
        {"a+ltrim('')+b", "a || LTRIM('') || b"},
        {"isnull(valor,0), 'abc'", "NVL(VALOR,0), 'ABC'"},
        {"GetDate(), SUBSTRING(DESCR,1,30)", "SYSDATE, SUBSTR(DESCR,1,30)"},
        {"DATEPART(HH,A)+DATEPART(HH,B)", "TO_NUMBER(TO_CHAR(A, 'HH24'))+TO_NUMBER(TO_CHAR(B, 'HH24'))"},
        {"DATEPART(YY,DTEMIS)", "TO_NUMBER(TO_CHAR(DTEMIS, 'YYYY'))"},
        {"CONVERT(CHAR(10),DTEMIS,103)", "TO_CHAR(DTEMIS, 'dd/mm/yyyy')"},
        {"convert(char(10),dtemis, 103)", "convert(char(10),dtemis, 103)"},
        {"CONVERT(DATETIME,CONVERT(CHAR(10),DT),103)", "TO_DATE(TO_CHAR(DT, 'dd/mm/yyyy'), 'dd/mm/yyyy' )"},
        {"CONVERT(DATETIME,CONVERT(CHAR(30),DT),113)",
         "TO_DATE(TO_CHAR(DT, 'dd/mm/yyyy hh24:mi:ss'), 'dd/mm/yyyy hh24:mi:ss')"},
        {"CONVERT(DATETIME,?,103), CONVERT(MONEY,V), CONVERT(INTEGER,C)",
         "TO_DATE(?, 'DD/MM/YYYY'), TO_NUMBER(V), TO_NUMBER(C)"},
        {"CONVERT(DATETIME(10),D,103)", "TO_DATE(D, 'dd/mm/yyyy')"},
        {"NOME+SPACE(5)", "NOME||RPad(' ', 5)"},
        {"left(NOME, 3), LEFT(B, 2) from a LEFT JOIN b", "SubStr(NOME, 1, 3), SubStr(B, 1, 2) from a LEFT JOIN b"},
    };
    for (const auto& [written, sent] : cases)
        EXPECT_EQ(traduzsql(written, "ORACLE"), sent);
}

TEST(OracleDialect, EveryOtherServerGetsTheStatementAsItIs)
{
    const QString statement = "select isnull(a, '') + 'x' from t";
    // The name has to be exactly ORACLE in capitals; "oracle" and an empty name leave the text
    // alone.
    for (const char* server : {"SQLSERVER", "sqlserver", "oracle", ""})
        EXPECT_EQ(traduzsql(statement, server), statement) << server;
}

TEST(OracleDialect, SumsGetTheDecimalsThatTheirValuesNeed)
{
    // The first row holds whole numbers only, so the need for decimals shows just in the second:
    // 10.5 and -0.25 give their columns 4 decimals, while PIECES with 2 and 4 keeps none.
    Cursor sums{{Column::number("GAIN", 20), Column::number("LOSS", 20), Column::number("PIECES", 20)},
                {3, 0, 2, 10.5_d, -0.25_d, 4}};
    // The current row must still be this one after the columns have been rebuilt, as the values
    // read below are its own.
    sums.goTo(2);
    AtualizaCurSum(sums);

    EXPECT_THAT(sums.columns().list(),
                testing::ElementsAre(Column::number("GAIN", 20, 4), Column::number("LOSS", 20, 4),
                                     Column::number("PIECES", 20)));
    EXPECT_EQ(sums.number("GAIN"), 10.5_d);
    EXPECT_EQ(sums.number("LOSS"), -0.25_d);
}

} // namespace
} // namespace korvel::test
