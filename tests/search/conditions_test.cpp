/*
 * Checks how filter rows become the text of a condition, and that the server selects the same rows
 * by the bound condition as by that text. The first tests compare the text, and the value and
 * operator written back into each row, with fixed expectations. The later ones fill a temporary
 * table, run each filter both ways and compare the IDs found. Building a condition changes its
 * rows, so a test that needs them again works on a copy.
 */
#include "datalayer/sql/sql.h"
#include "search/conditions.h"
#include "support/store/store_test.h"

#include <QRegularExpression>

namespace korvel::test {
namespace {

class ConditionsTest : public StoreTest {
protected:
    /// The condition of one row, with what the row reads afterwards.
    struct Built {
        QString filtro;
        Value pValor;
        QString pOper;
    };

    // The row is taken by value and moved into a list of one, because buildConditions writes the
    // final value and operator back into the list it is given. Both are therefore read from the
    // list after the call.
    Built build(FilterRow row)
    {
        std::vector rows{std::move(row)};
        const FilterConditions conditions = buildConditions(ws, rows);
        return {conditions.filtro.text, rows.front().pValor, rows.front().pOper};
    }
};

struct ElementCase {
    const char* name;
    FilterRow row;
    // Empty when the row adds no condition, as for a zero, an empty date, a blank text or a kind
    // that starts with an asterisk.
    QString filtro;
    // What the row holds after the call, which can differ from the text: 12.6 is written as 13 but
    // stays 12.6, and the quote in D'Ávila is doubled in the text alone.
    Value pValor;
    // The operator is handed back translated even when the value is blank and no condition comes
    // of it: "$" turns into " LIKE ".
    QString pOper;
};

TEST_F(ConditionsTest, EachKindOfRowWritesItsElementAndHandsItsValueBack)
{
    // Whole numbers are rounded and padded to ten characters. Only a true zero drops its row, so
    // 0.4 still gives a comparison with 0. A percentage of 15 becomes the factor 0,15 on pCampo,
    // compared with pCampoAux. Dates are written month first. Leading blanks of a code turn into
    // zeros, "  7" into "007", while "7" stays as it is; the 24-digit code shows that this must
    // work on text, as no built-in integer would hold it.
    const ElementCase cases[] = {
        {"text that begins",
         {.pCampo = "DESCR", .pOper = "$ (Contido)", .pValor = "CABO  "},
         "DESCR LIKE 'CABO%'",
         "CABO%",
         " LIKE "},
        {"whole number",
         {.pCampo = "NUMPED", .pOper = ">=", .pValor = 123, .pTrata = "9"},
         "NUMPED>=Val('       123')",
         123,
         ">="},
        {"number rounded",
         {.pCampo = "NUMPED", .pOper = "=", .pValor = 12.6_d, .pTrata = "9"},
         "NUMPED=Val('        13')",
         12.6_d,
         "="},
        {"zero", {.pCampo = "NUMPED", .pOper = "=", .pValor = 0, .pTrata = "9"}, "", 0, "="},
        {"number rounded to zero",
         {.pCampo = "NUMPED", .pOper = ">=", .pValor = 0.4_d, .pTrata = "9"},
         "NUMPED>=Val('         0')",
         0.4_d,
         ">="},
        {"percentage",
         {.pCampo = "CUSTO", .pOper = ">", .pValor = 15, .pTrata = "%", .pCampoAux = "PRECO"},
         "PRECO>Val('0,15') *CUSTO",
         15,
         ">"},
        {"date",
         {.pCampo = "DTEMIS", .pOper = "<=", .pValor = Date{2025, 3, 9}, .pTrata = "D"},
         "DTEMIS<='03/09/2025'",
         Date{2025, 3, 9},
         "<="},
        {"empty date", {.pCampo = "DTEMIS", .pOper = "<=", .pValor = Date{}, .pTrata = "D"}, "", Date{}, "<="},
        {"code", {.pCampo = "CODPRO", .pOper = "=", .pValor = "  7", .pTrata = "S"}, "CODPRO='007'", "007", "="},
        {"short code", {.pCampo = "CODPRO", .pOper = "=", .pValor = "7", .pTrata = "S"}, "CODPRO='7'", "7", "="},
        {"code longer than any number",
         {.pCampo = "CODBARRA", .pOper = "=", .pValor = "  1234567890123456789012", .pTrata = "S"},
         "CODBARRA='001234567890123456789012'",
         "001234567890123456789012",
         "="},
        {"code of letters",
         {.pCampo = "CODPRO", .pOper = "=", .pValor = "T12", .pTrata = "S"},
         "CODPRO='T12'",
         "T12",
         "="},
        {"branch code",
         {.pCampo = "FILIAL",
          .pOper = "=",
          .pValor = "1",
          .pPictur = "'9!'",
          .RotValid = "vFiltFilNObr",
          .pTrata = "S"},
         "FILIAL='01'",
         "01",
         "="},
        {"code that begins",
         {.pCampo = "CODPRO", .pOper = "$", .pValor = "  12", .pTrata = "S"},
         "CODPRO LIKE '0012%'",
         "0012%",
         " LIKE "},
        {"code without condition", {.pCampo = "CODPRO", .pOper = "=", .pValor = " 12", .pTrata = "*S"}, "", "012", "="},
        {"value only", {.pCampo = "CODPRO", .pOper = "<>", .pValor = "X", .pTrata = "*"}, "", "X", "<>"},
        {"text as typed", {.pCampo = "OBS", .pOper = "=", .pValor = "  A  ", .pTrata = "E"}, "OBS='  A'", "  A", "="},
        {"blank text", {.pCampo = "OBS", .pOper = "=", .pValor = "   ", .pTrata = "E"}, "", "", "="},
        {"blank that begins", {.pCampo = "DESCR", .pOper = "$", .pValor = "   "}, "", "", " LIKE "},
        {"quote", {.pCampo = "NOME", .pOper = "=", .pValor = "D'Ávila"}, "NOME='D''Ávila'", "D'Ávila", "="},
    };
    for (const ElementCase& test : cases) {
        SCOPED_TRACE(test.name);
        const Built built = build(test.row);
        EXPECT_EQ(built.filtro, test.filtro);
        EXPECT_EQ(built.pValor, test.pValor);
        EXPECT_EQ(built.pOper, test.pOper);
    }
}

TEST_F(ConditionsTest, RowsJoinInOrderAndTwoTablesSplitThem)
{
    std::vector<FilterRow> rows{{.pCampo = "A", .pOper = "=", .pValor = "1"},
                                {.pCampo = "B", .pOper = "=", .pValor = " "},
                                {.pCampo = "C", .pOper = ">", .pValor = "3"},
                                {.pCampo = "D", .pOper = "<", .pValor = "4"}};
    // The first call may rewrite its rows, so it gets the copy and the split below starts from the
    // rows as typed.
    std::vector<FilterRow> same = rows;
    EXPECT_EQ(buildConditions(ws, same).filtro.text, "A='1' And C>'3' And D<'4'");

    // The first two rows go to filtro1 and the rest to filtro. The blank row B counts as one of
    // the two although it writes nothing; otherwise C would move to filtro1.
    const FilterConditions split = buildConditions(ws, rows, 2);
    EXPECT_EQ(split.filtro1.text, "A='1'");
    EXPECT_EQ(split.filtro.text, "C>'3' And D<'4'");

    std::vector<FilterRow> secondOnly{{.pCampo = "A", .pOper = "=", .pValor = " "},
                                      {.pCampo = "B", .pOper = "=", .pValor = "2"}};
    // With nothing in filtro1, the second part must still start without a leading And.
    const FilterConditions second = buildConditions(ws, secondOnly, 1);
    EXPECT_TRUE(second.filtro1.isEmpty());
    EXPECT_EQ(second.filtro.text, "B='2'");
}

/// Forty rows on which each kind of row selects some and leaves others.
class FilteredQueryTest : public ConditionsTest {
protected:
    FilteredQueryTest()
    {
        // A # table belongs to the connection that creates it, so the queries on it have to go
        // through that same connection.
        execute(ws, ws.nhEmpresa,
                "create table #AMOSTRA (ID int, FILIAL char(2), CODIGO char(5), NOME varchar(30), "
                "VALOR numeric(12,2), BASE numeric(12,2), DATA datetime)");
        // The names carry a percent sign, an underscore and a quote, the characters that matter to
        // LIKE and to SQL text.
        const QStringList names{"Cabo flexível", "Cabo 50% rígido", "Caixa_de luz", "D'Ávila & filhos", "Tubo"};
        // Each column repeats at its own pace, so filters cut the rows differently. Row 8 gets
        // branch 03, code 00056, name "D'Ávila & filhos0", value 20, base 96 and 9 March.
        for (int id = 1; id <= 40; ++id)
            execute(ws, ws.nhEmpresa,
                    {"insert into #AMOSTRA (ID, FILIAL, CODIGO, NOME, VALOR, BASE, DATA) values (?, ?, ?, ?, ?, ?, ?)",
                     id, QString{"%1"}.arg(id % 3 + 1, 2, 10, QChar{'0'}), QString{"%1"}.arg(id * 7, 5, 10, QChar{'0'}),
                     names[id % names.size()] + QString::number(id % 4), Decimal{id * 25} / 10, Decimal{id * 37 % 100},
                     Date{2025, 3, 1} + id % 12});
    }

    /// The IDs that the server gives for the bound condition, and for the report's own text, read the way a report
    /// reads it: its Val('...') is the number in it.
    std::pair<QStringList, QStringList> both(std::vector<FilterRow> rows)
    {
        const FilterConditions conditions = buildConditions(ws, rows);
        EXPECT_TRUE(runFilteredQuery(ws, {"#AMOSTRA", "ID", "FILTRADO"}, conditions.filtro));

        // The report's text is not SQL the server can run as it stands. Val('        13') becomes
        // 13, Val('0,15') becomes 0.15, and '03/08/2025' becomes a cast of '2025-03-08', with the
        // year moved to the front.
        QString text = conditions.filtro.text;
        static const QRegularExpression whole{R"(Val\('\s*(\d+)'\))"};
        static const QRegularExpression fraction{R"(Val\('(\d+),(\d+)'\))"};
        text.replace(whole, R"(\1)").replace(fraction, R"(\1.\2)");
        static const QRegularExpression date{R"('(\d\d)/(\d\d)/(\d\d\d\d)')"};
        text.replace(date, R"(cast('\3-\1-\2' as datetime))");
        // Sorted by ID because the two results are compared as lists, where order counts.
        const Cursor own = query(ws, ws.nhEmpresa, {"select ID from #AMOSTRA where " + text + " order by ID"});
        EXPECT_FALSE(own.failed()) << text.toStdString();
        return {ids(ws.areas["FILTRADO"]), ids(own)};
    }

    static QStringList ids(const Cursor& rows)
    {
        QStringList list;
        for (const Row& row : rows)
            list << QString::number(row.integer("ID"));
        return list;
    }
};

TEST_F(FilteredQueryTest, TheServerFindsWhatTheReportsConditionDescribes)
{
    using Rows = std::vector<FilterRow>;
    // The percentage filter keeps rows whose VALOR is below 30 % of BASE: row 8 passes with 20
    // against 28.8, row 40 fails with 100 against 24. The code "  140" becomes "00140", which
    // compares correctly as text because the stored codes are zero-padded too, and so selects rows
    // 1 to 19.
    const std::vector<Rows> filters{
        Rows{{.pCampo = "NOME", .pOper = "$", .pValor = "Cabo"}},
        Rows{{.pCampo = "NOME", .pOper = "$", .pValor = "Cabo 50%"}},
        Rows{{.pCampo = "NOME", .pOper = "$", .pValor = "Caixa_"}},
        Rows{{.pCampo = "NOME", .pOper = ">=", .pValor = "D'Ávila & filhos1"}},
        Rows{{.pCampo = "VALOR", .pOper = ">", .pValor = 40.4_d, .pTrata = "9"}},
        Rows{{.pCampo = "BASE", .pOper = "<", .pValor = 30, .pTrata = "%", .pCampoAux = "VALOR"}},
        Rows{{.pCampo = "DATA", .pOper = ">=", .pValor = Date{2025, 3, 8}, .pTrata = "D"}},
        Rows{{.pCampo = "CODIGO", .pOper = "<", .pValor = "  140", .pTrata = "S"}},
        Rows{{.pCampo = "FILIAL",
              .pOper = "<>",
              .pValor = "2",
              .pPictur = "'9!'",
              .RotValid = "vFiltFilNObr",
              .pTrata = "S"},
             {.pCampo = "DATA", .pOper = "<", .pValor = Date{2025, 3, 11}, .pTrata = "D"}},
    };
    for (const std::vector<FilterRow>& filter : filters) {
        SCOPED_TRACE(filter.front().pCampo.toStdString() + " " + filter.front().pValor.describe().toStdString());
        const auto [bound, own] = both(filter);
        EXPECT_EQ(bound, own);
        // Two equal lists prove little if both are empty or both hold the whole table, so each
        // filter must select some of the forty rows and leave others.
        EXPECT_FALSE(bound.isEmpty());
        EXPECT_LT(bound.size(), 40);
    }
}

TEST_F(FilteredQueryTest, AnEmptyConditionLeavesTheCursorAlone)
{
    // Column X does not exist in #AMOSTRA, so finding it afterwards shows that no query result
    // took the cursor's place.
    ws.areas.open("FILTRADO", Cursor{Columns{Column::text("X", 1)}});
    EXPECT_TRUE(runFilteredQuery(ws, {"#AMOSTRA", "", "FILTRADO"}, {}));
    EXPECT_TRUE(ws.areas["FILTRADO"].has("X"));
}

} // namespace
} // namespace korvel::test
