#include "framework/register/query_by_form.h"

#include "platform/value/text.h"

#include <QRegularExpression>

namespace korvel {
namespace {

QString operatorOf(const QueryProperties& control)
{
    const QString given = control.sqloperador.trimmed();
    return given.isEmpty() || given == "==" ? "=" : given;
}

Statement textCondition(const FilledControl& control, bool isOracle)
{
    const QString column = searchColumnOf(control);
    const QString text = control.shown.text().trimmed();
    if (!isBlank(control.sqloperador) && control.sqloperador.trimmed() != "=") {
        const QString comparison = operatorOf(control);
        return {column + ' ' + comparison + " ?", comparison.toLower() == "like" ? QString{text + '%'} : text};
    }

    // Oracle minds case. A code is compared as it is, so that the column's index can serve.
    static const QRegularExpression plainNumber{R"(\A[+-]?(\d+\.?\d*|\.\d+)\z)"};
    if (isOracle && !plainNumber.match(text).hasMatch())
        return {"UPPER(" + column + ") like ?", QString{text.toUpper() + '%'}};
    return {column + " like ?", QString{text + '%'}};
}

Statement restOfDay(const QString& column, DateTime start, bool isOracle)
{
    const auto sent = [isOracle](DateTime moment) -> Value {
        if (isOracle)
            return moment;
        return QString{moment.date().toQDate().toString("MM/dd/yyyy ") + moment.timeText()};
    };
    return {column + " Between ? and ?", sent(start), sent(DateTime{start.date(), 23, 59, 59})};
}

Statement joined(const std::vector<Statement>& conditions)
{
    Statement all;
    for (const Statement& condition : conditions) {
        if (!all.text().isEmpty())
            all += " AND ";
        all += condition;
    }
    return all;
}

Statement fromAndWhere(const Search& search, bool capsByRowNum)
{
    std::vector<Statement> conditions = search.conditions;
    if (capsByRowNum)
        conditions.insert(conditions.begin(), Statement{QString{"ROWNUM <= %1"}.arg(unfilteredRowCap)});
    // In brackets, or an OR in it would let in rows that fail the user's conditions.
    if (!isBlank(search.always.text()))
        conditions.push_back(search.always.withText('(' + search.always.text() + ')'));

    Statement clauses{" from " + search.table + trimRight(" T1 " + search.join)};
    if (!conditions.empty())
        (clauses += " Where ") += joined(conditions);
    return clauses;
}

bool isSaved(const FilledControl& control)
{
    return !isBlank(control.sqlcoluna) && control.isVisible && !control.lCampoDeOutraTabela &&
           (isSet(control.oid) || control.source);
}

/// The padding is the cursor's own, and does not belong in a column of varying length.
Value unpadded(const Value& value)
{
    return value.type() == Value::Type::Text ? trimRight(value.text()) : value;
}

} // namespace

QString searchColumnOf(const QueryProperties& control)
{
    return (control.lCampoDeOutraTabela ? "" : "T1.") + control.sqlcoluna;
}

std::optional<Statement> conditionOf(const FilledControl& control, bool isOracle)
{
    if (!control.isVisible || control.shown.isEmpty() || !control.sqlpodepesquisar || isBlank(control.sqlcoluna))
        return std::nullopt;

    const QString column = searchColumnOf(control);
    if (isSet(control.oid))
        return Statement{column + " = ?", control.oid};
    if (control.shown.type() == Value::Type::Text)
        return textCondition(control, isOracle);
    if (control.shown.type() == Value::Type::DateTime)
        return restOfDay(column, control.shown.dateTime(), isOracle);
    return Statement{column + ' ' + operatorOf(control) + " ?", control.source.value_or(control.shown)};
}

Statement Search::count() const
{
    return Statement{"Select Count(*) as Total"} += fromAndWhere(*this, false);
}

Statement Search::select(const QString& order, bool capsByRowNum) const
{
    Statement statement{"Select T1.*"};
    if (!isBlank(moreColumns))
        statement += Statement{", " + moreColumns};
    statement += fromAndWhere(*this, capsByRowNum);
    if (!order.isEmpty())
        statement += Statement{" Order by " + order};
    return statement;
}

ColumnValues savedValues(const std::vector<FilledControl>& controls, Saving saving)
{
    ColumnValues values;
    for (const FilledControl& control : controls) {
        if (isSaved(control) && (saving == Saving::Changes || control.SQLChaveUpdate || !control.shown.isEmpty()))
            values.push_back({control.sqlcoluna, isSet(control.oid) ? control.oid : unpadded(*control.source)});
    }
    return values;
}

Statement keyCondition(const std::vector<FilledControl>& controls, const Record& beforeEdit)
{
    std::vector<Statement> parts;
    for (const FilledControl& control : controls) {
        if (isSaved(control) && control.SQLChaveUpdate)
            parts.emplace_back(control.sqlcoluna + " = ?", unpadded(beforeEdit[control.sqlcoluna]));
    }
    return joined(parts);
}

} // namespace korvel
