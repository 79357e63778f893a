/*
 * Translates value expressions into Scalars and gathers in plan_ what running them will need. The
 * value method wraps uncheckedValue, which dispatches on the kind of expression and goes back
 * through value for operands. Parameters, variables and session values pass through bind, which
 * numbers their placeholders, and column names are looked up from the current scope outwards.
 * Scopes also record aggregates and columns used outside the grouping. The finish method moves the
 * plan out, so it must be the last call.
 */
#include "platform/embedded/runtime/arithmetic.h"
#include "platform/embedded/runtime/calendar.h"
#include "platform/embedded/translation/built_ins.h"
#include "platform/embedded/translation/translator.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace korvel::embedded {

using ast::Expression;

namespace {

/// Some forms repeat their operands, so a short statement could have an endless translation.
constexpr qsizetype longestValue = 1 << 20;

// A number that cannot be parsed into a type is reported as an overflow.
Scalar numberConstant(const QString& text)
{
    const std::optional<TypedDatum> number = parseNumber(text);
    if (!number)
        overflow();
    return constant(number->datum, number->type);
}

Scalar textConstant(const QString& text)
{
    Scalar result = constant(text, SqlType::varchar(int(text.size())));
    result.startsWithWildcard = text.startsWith('%');
    return result;
}

Scalar negated(const Scalar& number)
{
    if (number.type.isText() || number.type.isDate())
        refuse(ServerError::BadOperand, "Operand data type " + number.type.name() + " is invalid for minus operator.");
    // A wide number is not negated by SQLite's own minus but subtracted from zero, then brought
    // back to its type, as the subtraction may have changed it.
    if (number.type.isWide())
        return converted(arithmetic('-', integerConstant(0), number), number.type);
    // The space after the minus matters: negating -5 without it would give "--5", which starts an
    // SQL comment.
    return computed("(- " + number.sql + ")", number.type);
}

} // namespace

Translator::Translator(Catalog& catalog, const Surroundings& surroundings, const ast::Statement& statement)
    : catalog_{catalog}, surroundings_{surroundings}, maxRecursion_{statement.maxRecursion}, names_{surroundings.schema,
                                                                                                    statement.with}
{
}

Plan Translator::finish(QString sql)
{
    plan_.sql = std::move(sql);
    return std::move(plan_);
}

QString Translator::bind(const Binding& binding)
{
    // Each source and index gets one placeholder, so a variable used twice is "?1" both times. The
    // first binding's type and column then hold for the later uses. Equal expressions thus also
    // give equal SQL, which the match against group keys in value depends on.
    QString& placeholder = placeholders_[{binding.source, binding.index}];
    if (placeholder.isEmpty()) {
        plan_.bindings.push_back(binding);
        // The number is the size after the push, so "?1" belongs to the first binding.
        placeholder = "?" + QString::number(plan_.bindings.size());
    }
    return placeholder;
}

Scalar Translator::value(const Expression& expression)
{
    // With GROUP BY a + b, translating a + b in the select list first notes a and b as ungrouped.
    // The whole then matches a group key by its SQL text, and the list is cut back to its former
    // length.
    const qsizetype ungroupedBefore = scope_->ungrouped.size();
    Scalar result = uncheckedValue(expression);
    // Every nested value is tested as it is built, so repeated operands are stopped before the
    // text grows much past 1,048,576 characters. Constants may be longer.
    if (result.sql.size() > longestValue && !result.constant)
        refuse(ServerError::NestedTooDeeply, "An expression is too complex.");
    if (scope_->groupKeys.contains(result.sql))
        scope_->ungrouped.resize(ungroupedBefore);
    return result;
}

Scalar Translator::uncheckedValue(const Expression& expression)
{
    switch (expression.kind) {
    // The constant has no type yet; it takes one from the values that it meets.
    case Expression::Null: return constant({}, {});
    case Expression::Number: return numberConstant(expression.text);
    case Expression::Text: return textConstant(expression.text);
    case Expression::Parameter: return parameter(expression.index);
    case Expression::Variable: return variable(expression.index);
    case Expression::Column: return column(expression);
    case Expression::Negate: return negated(value(expression.operands[0]));
    case Expression::Arithmetic: {
        // Translated before the right operand, to keep the order of placeholders fixed.
        Scalar left = value(expression.operands[0]);
        return arithmetic(expression.text[0].toLatin1(), std::move(left), value(expression.operands[1]));
    }
    case Expression::Call: return call(expression);
    // For a cast, index holds the conversion style.
    case Expression::Cast: return converted(value(expression.operands[0]), expression.type, expression.index);
    case Expression::Case:
    case Expression::CaseOf: return choice(expression);
    case Expression::Subquery: return subquery(*expression.query);
    default:
        refuse(ServerError::Syntax, "Incorrect syntax: a condition, * or DEFAULT stands where a value is expected.");
    }
}

Scalar Translator::variable(int position)
{
    // A column default is translated without any variables, so each position is out of range
    // there.
    if (position >= std::ssize(surroundings_.variables))
        unsupported("a variable in a definition");
    return computed(bind({Binding::Variable, position}), surroundings_.variables[position].type);
}

Scalar Translator::parameter(int position)
{
    if (position >= std::ssize(surroundings_.parameters))
        unsupported("a bound value in a definition");
    const ParameterShape shape = ParameterShape::of(surroundings_.parameters[position]);
    // The SQL depends on this value's type and first character, so Plan::suits must be able to
    // turn down values of another shape.
    plan_.assumptions.emplace_back(position, shape);
    Scalar result = computed(bind({Binding::Parameter, position, shape.type}), shape.type);
    result.startsWithWildcard = shape.startsWithWildcard;
    return result;
}

Scalar Translator::sessionValue(SessionValue which)
{
    return computed(bind({Binding::Session, int(which)}), SqlType::of(SqlType::Int));
}

Scalar Translator::column(const Expression& reference)
{
    const bool isQualified = !reference.qualifier.isEmpty();
    bool qualifierFound = false;
    // The search ends at the innermost scope that has the qualifier: if an inner t lacks column x,
    // t.x is an error even when an outer t has it. An unqualified name goes on outwards until some
    // scope has it.
    for (Scope* scope = scope_; scope && !qualifierFound; scope = scope->outer) {
        const Field* found = nullptr;
        for (const Relation& relation : std::span{scope->relations}.subspan(scope->firstVisible)) {
            if (isQualified && !sameName(relation.name, reference.qualifier))
                continue;
            qualifierFound = isQualified;
            for (const Field& field : relation.fields) {
                // The exchange returns the match found before, so a second one in the same scope
                // is ambiguous. A match in an inner scope hides those further out.
                if (sameName(field.name, reference.text) && std::exchange(found, &field))
                    refuse(ServerError::AmbiguousColumn, "Ambiguous column name '" + reference.text + "'.");
            }
        }
        // The scope that owns the column is passed, not the current one, because a subquery's use
        // of an outer column counts for the outer query's grouping.
        if (found)
            return use(*found, *scope);
    }
    if (isQualified && !qualifierFound)
        refuse(ServerError::UnknownQualifier,
               "The multi-part identifier \"" + reference.qualifier + "." + reference.text + "\" could not be bound.");
    refuse(ServerError::UnknownColumn, "Invalid column name '" + reference.text + "'.");
}

Scalar Translator::use(const Field& field, Scope& owner)
{
    // Inside an aggregate's argument allowsAggregates is off, so columns there are not noted as
    // ungrouped.
    if (owner.allowsAggregates && !owner.groupKeys.contains(field.value.sql))
        owner.ungrouped += field.name;
    return field.value;
}

Scalar Translator::call(const Expression& call)
{
    const QString& function = call.text;
    if (function == "@@rowcount")
        return sessionValue(SessionValue::RowCount);
    // The process id is written into the SQL as a constant during translation.
    if (function == "@@spid")
        return integerConstant(static_cast<int>(QCoreApplication::applicationPid()));
    if (function == "@@trancount")
        return sessionValue(SessionValue::TransactionCount);
    if (function == "@@identity" || function == "scope_identity")
        return sessionValue(SessionValue::Identity);
    if (isAggregate(function))
        return aggregate(call);

    std::vector<Scalar> arguments;
    for (const Expression& operand : call.operands) {
        // In dateadd(day, 1, d) the word day would otherwise be looked up as a column; it is
        // turned into a number instead.
        const bool isDatePart = arguments.empty() && takesDatePart(function);
        arguments.push_back(isDatePart ? integerConstant(int(datePartNamed(operand.text))) : value(operand));
    }
    return scalarFunction(function, std::move(arguments));
}

Scalar Translator::aggregate(const Expression& call)
{
    if (!scope_->allowsAggregates)
        refuse(ServerError::MisplacedAggregate, "An aggregate may appear only in a select list, HAVING or ORDER BY.");
    if (call.operands.size() != 1)
        refuse(ServerError::ArgumentCount, "The " + call.text + " function requires 1 argument(s).");
    scope_->hasAggregate = true;
    if (call.text == "count" && call.operands[0].kind == Expression::Star && !call.distinct)
        return computed("count(*)", SqlType::of(SqlType::Int));
    // While the argument is translated, a nested aggregate such as sum(max(x)) runs into the
    // refusal above. The flag returns to its former value on leaving, even by an exception.
    const QScopedValueRollback inside{scope_->allowsAggregates, false};
    return aggregateFunction(call.text, value(call.operands[0]), call.distinct);
}

Scalar Translator::choice(const Expression& choice)
{
    // The operands are the subject, for CASE x only, then pairs of test and result, and last the
    // ELSE value, which must be present.
    std::span<const Expression> rest{choice.operands};
    std::optional<Scalar> subject;
    if (choice.kind == Expression::CaseOf) {
        subject = value(rest.front());
        rest = rest.subspan(1);
    }
    QStringList tests;
    std::vector<Scalar> results;
    for (; rest.size() > 1; rest = rest.subspan(2)) {
        // The subject's SQL is repeated in each test: "case x when 1" becomes "case when x = 1".
        tests += subject ? comparison(*subject, "=", value(rest[0])) : condition(rest[0]);
        results.push_back(value(rest[1]));
    }
    results.push_back(value(rest.front()));

    // This must come before the text is put together, as it may rewrite the SQL of the results.
    const SqlType type = unify(results);
    QString sql = "case";
    for (qsizetype i = 0; i < tests.size(); ++i)
        sql += " when " + tests[i] + " then " + results[i].sql;
    return computed(sql + " else " + results.back().sql + " end", type);
}

Translator::Rows Translator::singleColumn(const ast::Query& subquery)
{
    Rows rows = query(subquery, Order::Ignored, scope_);
    if (rows.fields.size() != 1)
        refuse(ServerError::OneColumnExpected,
               "Only one expression can be specified in the select list of a subquery.");
    return rows;
}

Scalar Translator::subquery(const ast::Query& query)
{
    const Rows rows = singleColumn(query);
    // SQLite would quietly take the first row of a subquery that gives several, so such rows pass
    // through tsql_only unless there is known to be at most one.
    const QString sql = rows.atMostOne ? rows.sql() : "select tsql_only(c0) from (" + rows.sql() + ")";
    return computed("(" + sql + ")", rows.fields[0].value.type);
}

QString Translator::defaultValue(const Expression& expression, const TableColumn& column)
{
    const Scalar result = stored(value(expression), column);
    // SQLite accepts a default that is an expression only in parentheses, while a literal may
    // stand bare.
    return result.constant ? literal(*result.constant) : "(" + result.sql + ")";
}

} // namespace korvel::embedded
