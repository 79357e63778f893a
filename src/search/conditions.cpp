/*
 * Turns the confirmed rows of a filter into two parallel forms of a condition, a text with its
 * values quoted and a statement with its values bound, and runs the bound form as a query. The
 * rows are taken in order: a row's operator and value are first rewritten in place, then its
 * comparison is built from the rewritten row and joined to those before it. A finished condition
 * can then be sent to the server, whose rows are opened as a cursor.
 */
#include "search/conditions.h"

#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// The operator of a row as its entry begins: "= (Igual)" gives "=".
QString bareOperator(const QString& entry)
{
    return entry.left(2).remove(' ');
}

QString quoted(const QString& text)
{
    // Doubling the quotes keeps the text one literal: D'Avila gives 'D''Avila'.
    return '\'' + QString{text}.replace('\'', "''") + '\'';
}

/// A number as the report's own condition reads it: Val('       123').
QString valText(const QString& digits)
{
    return "Val('" + digits + "')";
}

class ConditionBuilder {
public:
    void add(const QString& text, const Statement& bound)
    {
        // Both forms grow together, so testing the text tells whether both need a joiner; the
        // first comparison gets none.
        if (!condition_.isEmpty()) {
            condition_.text += " And ";
            condition_.bound += " and ";
        }
        condition_.text += text;
        condition_.bound += bound;
    }

    /// The condition so far, after which a new one starts.
    Condition take() { return std::exchange(condition_, {}); }

private:
    Condition condition_;
};

bool isZeroFilledKind(const QString& kind)
{
    return kind == "S" || kind.startsWith("*S");
}

/// Zero-fills a code that does not begin with a letter, before the "%" of "$" is added.
QString normalCode(const Workstation& ws, const FilterRow& row, const QString& code)
{
    // A blank code stays blank, since zeros would turn an unused row into a condition. The blank
    // test comes first because front() needs a character.
    if (isBlank(code) || code.front().isLetter())
        return code;
    return zeroFilledCode(ws, isBranchCodeRow(row), code);
}

void addElement(ConditionBuilder& condition, const FilterRow& row)
{
    const QString& kind = row.pTrata;
    const QString serverOperator = row.pOper.trimmed() == "LIKE" ? " like " : row.pOper;
    const auto compare = [&](const QString& text, const Value& bound) {
        condition.add(row.pCampo + row.pOper + text, {row.pCampo + serverOperator + "?", bound});
    };

    if (kind == "9") {
        // Only 0 itself asks for nothing: 0.4 asks for the values from 0.
        const Decimal whole = row.pValor.number().rounded();
        if (!row.pValor.number().isZero())
            compare(valText(padLeft(whole.toString(0), 10)), whole);
    } else if (kind == "D") {
        const Date date = row.pValor.date();
        if (!date.isEmpty())
            compare(quoted(date.toQDate().toString("MM/dd/yyyy")), date);
    } else if (kind == "%") {
        // 15 becomes 0.15: the text gets '0,15' with a decimal comma, the server the number
        // itself.
        const Decimal factor = row.pValor.number() / 100;
        if (!factor.isZero())
            condition.add(row.pCampoAux + row.pOper + valText(factor.toString().replace('.', ',')) + " *" + row.pCampo,
                          {row.pCampoAux + serverOperator + "? * " + row.pCampo, factor});
    } else if (kind.contains('*')) {
        // By now normalise has rewritten the row, so leaving here drops just the comparison.
        return;
    } else if (!isBlank(row.pValor.text())) {
        compare(quoted(row.pValor.text()), row.pValor.text());
    }
}

/// The value and operator of a row as the report reads them afterwards.
void normalise(const Workstation& ws, FilterRow& row)
{
    row.pOper = bareOperator(row.pOper);
    // Trailing blanks go before the zero-filling, which outside branch codes takes its width from
    // the code's length: "  12  " becomes "  12", then "0012", and with "$" at last "0012%".
    if (row.pValor.type() == Value::Type::Text)
        row.pValor = trimRight(row.pValor.text());
    if (isZeroFilledKind(row.pTrata))
        row.pValor = normalCode(ws, row, row.pValor.text());
    if (row.pOper == "$") {
        row.pOper = " LIKE ";
        if (row.pValor.type() == Value::Type::Number)
            row.pValor = row.pValor.number().rounded().toString(0);
        // A blank text gets no "%", so addElement still finds it blank and adds nothing.
        if (!isBlank(row.pValor.text()))
            row.pValor = row.pValor.text() + '%';
    }
}

} // namespace

FilterConditions buildConditions(const Workstation& ws, std::vector<FilterRow>& rows, int firstTableRows)
{
    FilterConditions conditions;
    ConditionBuilder condition;
    for (int number = 1; number <= std::ssize(rows); ++number) {
        FilterRow& row = rows[number - 1];
        normalise(ws, row);
        addElement(condition, row);
        // With 5 rows and firstTableRows 2, rows 1 and 2 go to filtro1, and take() empties the
        // builder so that row 3 starts filtro without a joiner. With 0 the test never holds.
        if (number == firstTableRows)
            conditions.filtro1 = condition.take();
    }
    conditions.filtro = condition.take();
    return conditions;
}

bool runFilteredQuery(Workstation& ws, const FilteredQuery& filtered, const Condition& condition)
{
    if (condition.isEmpty())
        return true;

    Statement statement{"select * from " + filtered.table + " where "};
    statement += condition.bound;
    if (!isBlank(filtered.order))
        statement += {" order by " + filtered.order};
    const bool isCommon = ws.server.aTabComuns.contains(filtered.table.toLower());
    Cursor rows = query(ws, isCommon ? ws.nh : ws.nhEmpresa, statement);
    // A refused query returns before open, so the cursor's area is not replaced here.
    if (rows.failed())
        return false;
    ws.areas.open(filtered.cursor, std::move(rows), filtered.table);
    return true;
}

} // namespace korvel
