/*
 * Turns statements written for SQL Server into text that Oracle accepts, by plain replacement
 * driven by two tables, one for joined texts and one for functions. traduzsql applies the joins,
 * then the function rules in the order they stand, then LEFT. The row caps work apart from it:
 * they choose their form by the workstation's server and give a new statement. AtualizaCurSum
 * touches no statement but corrects the columns of rows already read.
 */
#include "datalayer/sql/dialect.h"

#include <QRegularExpression>

namespace korvel {

namespace {

/// Where the row cap of SQL Server goes: after SELECT and the one blank that follows it.
constexpr int afterSelect = 7;

/// A plus sign beside a quote joins texts. Each line's texts are replaced in turn.
struct Concatenation {
    std::vector<const char*> texts;
    const char* replacement;
};

// The first line goes before the next two, which would match its halves: A+''+B becomes A || ' '
// || B here but would become A || '' || B there, and Oracle takes '' for null.
const Concatenation concatenations[] = {
    {{R"(+" "+)", R"(+""+)", R"(+ " " +)", R"(+ "" +)", "+' '+", "+''+", "+ ' ' +", "+ '' +"}, " || ' ' || "},
    {{"+'", "+\"", "+ '", "+ \""}, " || '"},
    {{"'+", "\"+", "' +", "\" +"}, "' || "},
    {{R"(+LTRIM("")+)", "+LTRIM('')+", R"(+ltrim("")+)", "+ltrim('')+"}, " || LTRIM('') || "},
};

/// A function whose argument runs from the opening text to the first closing text.
struct FunctionRule {
    QString opening;
    // When empty, only the opening text is exchanged and the argument keeps its own bracket.
    QString closing;
    QString newOpening;
    QString newClosing;
};

// A rule stands before those whose opening text it contains.
const FunctionRule functionRules[] = {
    {"DATEPART(HH,", ")", "TO_NUMBER(TO_CHAR(", ", 'HH24'))"},
    {"DATEPART(DD,", ")", "TO_NUMBER(TO_CHAR(", ", 'DD'))"},
    {"DATEPART(MM,", ")", "TO_NUMBER(TO_CHAR(", ", 'MM'))"},
    {"DATEPART(YY,", ")", "TO_NUMBER(TO_CHAR(", ", 'YYYY'))"},
    {"SUBSTRING(", "", "SUBSTR(", ""},
    {"GETDATE(", ")", "SYSDATE", ""},
    {"CONVERT(INTEGER,", "", "TO_NUMBER(", ""},
    {"CONVERT(DATETIME,CONVERT(CHAR(10),", "),103)", "TO_DATE(TO_CHAR(", ", 'dd/mm/yyyy'), 'dd/mm/yyyy' )"},
    {"CONVERT(DATETIME,CONVERT(CHAR(30),", "),113)", "TO_DATE(TO_CHAR(",
     ", 'dd/mm/yyyy hh24:mi:ss'), 'dd/mm/yyyy hh24:mi:ss')"},
    // Style 103 reads the day first, whatever date format the session has.
    {"CONVERT(DATETIME,", ",103)", "TO_DATE(", ", 'dd/mm/yyyy')"},
    {"CONVERT(DATETIME(10),", ",103)", "TO_DATE(", ", 'dd/mm/yyyy')"},
    {"CONVERT(MONEY,", ")", "TO_NUMBER(", ")"},
    {"CONVERT(FLOAT,", ")", "TO_NUMBER(", ")"},
    {"CONVERT(CHAR(10),", ",103)", "TO_CHAR(", ", 'dd/mm/yyyy')"},
    {"ISNULL(", "", "NVL(", ""},
    {"+SPACE(", "", "||RPad(' ', ", ""},
    {"SPACE(", "", "RPad(' ', ", ""},
    {"CONVERT(CHAR,", "", "TO_CHAR(", ""},
    {"CONVERT(NUMERIC,", "", "TO_NUMBER(", ""},
};

void applyRule(QString& text, const FunctionRule& rule)
{
    // No new text contains its own opening text, so the loop ends. DATEPART(HH,GETDATE()) is cut
    // at the inner bracket and becomes TO_NUMBER(TO_CHAR(GETDATE(, 'HH24'))); the GETDATE rule
    // then drops the next bracket, which leaves TO_NUMBER(TO_CHAR(SYSDATE, 'HH24')).
    while (text.contains(rule.opening, Qt::CaseInsensitive)) {
        // Format masks that an earlier rule wrote are capitalised too; Oracle reads them the same.
        QString capitals = text.toUpper();
        const qsizetype opening = capitals.indexOf(rule.opening);
        const qsizetype start = opening + rule.opening.size();
        const qsizetype end = capitals.indexOf(rule.closing, start);
        // Without a closing text the rule stops, and the text stays as the last pass left it.
        if (opening < 0 || end < 0)
            return;
        const QString argument = capitals.mid(start, end - start);
        text = capitals.replace(rule.opening + argument + rule.closing, rule.newOpening + argument + rule.newClosing);
    }
}

// LEFT(NOME,3) becomes SubStr(NOME, 1,3). The search goes on from the same place, so a LEFT inside
// the argument is found next.
void rewriteLeft(QString& text)
{
    const QString left = "LEFT(";
    for (qsizetype at = 0; (at = text.indexOf(left, at, Qt::CaseInsensitive)) >= 0;) {
        text.replace(at, left.size(), "SubStr(");
        if (const qsizetype comma = text.indexOf(',', at); comma >= 0)
            text.replace(comma, 1, ", 1,");
    }
}

/// RowNum is a condition of the first WHERE, so on a sorted query it keeps rows before they are sorted.
QString limitedForOracle(QString query, const QString& count)
{
    const bool wantsRows = count != "0";
    const QString where = " Where ";
    const qsizetype at = query.indexOf(where, 0, Qt::CaseInsensitive);
    if (at < 0)
        return query + where + (wantsRows ? "RowNum <= " + count : "1=2 ");
    // With a count of 5, select * from T where A=1 becomes select * from T where RowNum <= 5 And
    // A=1.
    return query.insert(at + where.size(), (wantsRows ? "RowNum <= " + count : " 1=2") + " And ");
}

} // namespace

QString traduzsql(const QString& statement, const QString& sServidor)
{
    if (!sServidor.startsWith("ORACLE"))
        return statement;

    QString text = statement;
    for (const Concatenation& concatenation : concatenations)
        for (const char* found : concatenation.texts)
            text.replace(found, concatenation.replacement);
    for (const FunctionRule& rule : functionRules)
        applyRule(text, rule);
    rewriteLeft(text);
    return text;
}

Statement SqlSintaxeNRegistros(const Workstation& ws, const Statement& tableOrQuery, Decimal count)
{
    QString text = tableOrQuery.text().trimmed();
    if (text.isEmpty())
        return {};
    // Whatever does not begin with SELECT is taken for a table's name: Bancos with a count of 10
    // becomes Select Top 10 * From Bancos.
    if (!text.startsWith("SELECT", Qt::CaseInsensitive))
        text.prepend("Select * From ");

    const QString rows = count.toString(0);
    return tableOrQuery.withText(ws.server.isOracle() ? limitedForOracle(text, rows)
                                                      : text.insert(afterSelect, "Top " + rows + ' '));
}

Statement firstRowsInOrder(const Workstation& ws, const Statement& sortedQuery, int count)
{
    const QString rows = QString::number(count);
    if (ws.server.isOracle())
        return sortedQuery.withText("select * from (" + sortedQuery.text() + ") where RowNum <= " + rows);
    // TOP counts after the ORDER BY, so no outer query is needed. The text is not trimmed here: a
    // blank before SELECT would shift the place where Top goes in.
    return sortedQuery.withText(QString{sortedQuery.text()}.insert(afterSelect, "Top " + rows + ' '));
}

// One row with a fraction is enough: a column with 10 and 12.5 gets four decimals, while whole
// numbers or an empty cursor change nothing.
void AtualizaCurSum(Cursor& cursor)
{
    for (int position = 0; position < cursor.columns().size(); ++position) {
        Column column = cursor.columns()[position];
        if (column.type != ColumnType::Number || column.decimals != 0)
            continue;
        // Rows count from one, columns from zero.
        const auto hasFraction = [&](int row) { return cursor.row(row).at(position).number().decimals() > 0; };
        if (std::ranges::any_of(std::views::iota(1, cursor.rowCount() + 1), hasFraction)) {
            column.decimals = 4;
            cursor.alterColumn(position, column);
        }
    }
}

} // namespace korvel
