/*
 * Translates conditions into SQL text. The condition method dispatches on the kind of expression
 * and recurses for AND, OR and NOT, while operands come from value and are brought to one form by
 * comparable. Comparisons by order, BETWEEN and LIKE with a usable prefix are noted in
 * scope_->hasRangeCondition. Subqueries are translated with the current scope as their outer one,
 * so they can refer to its columns.
 */
#include "platform/embedded/translation/translator.h"

namespace korvel::embedded {

using ast::Expression;

/// The result may stand beside AND without parentheses.
QString Translator::condition(const Expression& expression)
{
    const std::vector<Expression>& operands = expression.operands;
    switch (expression.kind) {
    case Expression::And: return junction(expression, " and ");
    // OR binds more loosely than AND, so it needs the parentheses.
    case Expression::Or: return "(" + junction(expression, " or ") + ")";
    case Expression::Not:
        if (operands[0].kind == Expression::IsNull)
            return value(operands[0].operands[0]).sql + " is not null";
        // The operand may itself be "a and b", and NOT would otherwise apply to a alone.
        return "not (" + condition(operands[0]) + ")";
    case Expression::IsNull: return value(operands[0]).sql + " is null";
    case Expression::Compare: {
        scope_->hasRangeCondition |= !QStringList{"=", "<>", "!="}.contains(expression.text);
        // The left side is translated in a statement of its own, because C++ leaves the order of
        // arguments open and each translation may add numbered placeholders.
        const Scalar left = value(operands[0]);
        return comparison(left, expression.text, value(operands[1]));
    }
    case Expression::Between: {
        scope_->hasRangeCondition = true;
        // The subject is translated once but compared twice, since each bound may need it in
        // another form. "x between 1 and 5" becomes "x >= 1 and x <= 5".
        const Scalar subject = value(operands[0]);
        const QString low = comparison(subject, ">=", value(operands[1]));
        return low + " and " + comparison(subject, "<=", value(operands[2]));
    }
    case Expression::In: return expression.query ? inQuery(expression) : inList(expression);
    case Expression::Like: return like(expression);
    case Expression::Exists: return "exists (" + query(*expression.query, Order::Ignored, scope_).sql() + ")";
    default:
        refuse(ServerError::ConditionExpected,
               "An expression of non-boolean type specified in a context where a condition is expected.");
    }
}

QString Translator::junction(const Expression& expression, const QString& word)
{
    QStringList parts;
    for (const Expression& operand : expression.operands)
        parts += condition(operand);
    return parts.join(word);
}

QString Translator::inList(const Expression& in)
{
    // Members of different types may each need the subject in another form.
    const Scalar subject = value(in.operands[0]);
    // Members are grouped by the form that the subject takes for them. For a varchar column, name
    // in ('a', 5) gives one test on name itself and another on name converted to a number, joined
    // by OR.
    std::map<QString, QStringList> membersBySubject;
    for (const Expression& member : std::span{in.operands}.subspan(1)) {
        const auto [left, right] = comparable(subject, value(member));
        membersBySubject[left.sql] += right.sql;
    }
    QStringList tests;
    for (const auto& [left, members] : membersBySubject)
        tests += left + " in (" + members.join(", ") + ")";
    return "(" + tests.join(" or ") + ")";
}

QString Translator::inQuery(const Expression& in)
{
    const Scalar subject = value(in.operands[0]);
    Rows rows = singleColumn(*in.query);
    const auto [left, right] = comparable(subject, rows.fields[0].value);
    // The adapted form replaces the selected field before the rows become SQL, so the conversion
    // happens inside the subquery.
    rows.fields[0].value = right;
    return left.sql + " in (" + rows.sql() + ")";
}

QString Translator::like(const Expression& like)
{
    Scalar subject = value(like.operands[0]);
    // A subject that is converted here is no longer a column, so it gets only the plain test
    // below.
    if (!subject.type.isText())
        subject = asText(subject);
    const Scalar pattern = asText(value(like.operands[1]));
    const QString escape = like.operands.size() > 2 ? asText(value(like.operands[2])).sql : "''";
    const int paddedWidth = subject.type.kind == SqlType::Char ? subject.type.size : 0;

    const QString operands = pattern.sql + ", " + escape;
    const QString test = "tsql_like(" + subject.sql + ", " + operands + ", " + QString::number(paddedWidth) + ")";
    // For a bound pattern the wildcard flag is an assumption recorded in the plan, so a value that
    // begins differently needs another translation.
    if (!subject.column || pattern.startsWithWildcard)
        return test;
    // The range of the pattern's fixed beginning is what an index can find.
    scope_->hasRangeCondition = true;
    // The full test stays, because the range only narrows the rows: 'ab%c' also demands what
    // follows the beginning "ab".
    return subject.sql + " >= tsql_prefix(" + operands + ") and " + subject.sql + " < tsql_prefix_end(" + operands +
           ") and " + test;
}

} // namespace korvel::embedded
