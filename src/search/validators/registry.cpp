/*
 * Turns the text of a filter row's check into a yes or no. runFilterCheck evaluates the expression
 * against a CheckScope, which looks names up in the row, the report's variables and the registered
 * checks. A check found there receives the same FilterCheck as the scope, so a correction it makes
 * to the row's value lands in the filter itself. An expression that cannot be evaluated counts as
 * a refusal.
 */
#include "search/validators/registry.h"

#include "datalayer/messages.h"
#include "fiscal/expression/expression.h"
#include "framework/protocol/keyboard.h"
#include "search/validators/code_checks.h"
#include "search/validators/field_checks.h"
#include "search/validators/record_checks.h"

namespace korvel {
namespace {

/// What the names of a row's check stand for.
class CheckScope : public ExpressionScope {
public:
    explicit CheckScope(FilterCheck& check) : check_{check} {}

    std::optional<Value> variable(const QString& name) override
    {
        // Tested first, so a report variable that is also called "value" cannot hide the row's
        // own.
        if (name == "value")
            return check_.value();
        if (check_.filter.hasVariable(name))
            return check_.filter.variable(name);
        return {};
    }

    std::optional<Value> call(const QString& name, std::span<const Value> arguments) override
    {
        if (name == "pvalor" && arguments.size() == 1) {
            const int number = arguments.front().number().toInt();
            // Rows count from 1: with 3 rows, numbers 1 to 3 give a value, while 0 and 4 give
            // nothing instead of reaching outside the rows.
            if (number >= 1 && number <= std::ssize(check_.filter.rows))
                return check_.valueOf(number);
            return {};
        }
        const FilterValidator* validator = check_.ws.component<FilterValidators>().find(name);
        if (!validator)
            return {};
        return (*validator)(check_, arguments);
    }

private:
    FilterCheck& check_;
};

} // namespace

bool FilterCheck::lastKeyWas(Qt::Key key) const
{
    return ws.component<Keyboard>().lastKeyWas(key);
}

FilterValidators::FilterValidators()
{
    add(recordChecks());
    add(codeChecks());
    add(fieldChecks());
}

void FilterValidators::add(std::span<const FilterValidatorRow> rows)
{
    // New rows go in front because find takes the first match, which lets a table added later
    // override an earlier one. Inserting can move the rows, so a pointer obtained from find must
    // not be kept across an add.
    rows_.insert(rows_.begin(), rows.begin(), rows.end());
}

const FilterValidator* FilterValidators::find(QStringView name) const
{
    const auto found = std::ranges::find_if(
        rows_, [name](const FilterValidatorRow& row) { return name.compare(row.name, Qt::CaseInsensitive) == 0; });
    return found == rows_.end() ? nullptr : &found->check;
}

bool runFilterCheck(Workstation& ws, Filter& filter, int row, const QString& expression)
{
    FilterCheck check{ws, filter, row};
    CheckScope scope{check};
    try {
        return Expression{expression}.evaluate(scope).flag();
    } catch (const ExpressionError& error) {
        programmerBox(ws, "Validação da linha " + QString::number(row) + " do filtro: " + error.message);
        return false;
    }
}

Value argument(CheckArguments arguments, std::size_t place)
{
    return place < arguments.size() ? arguments[place] : Value{};
}

int rowArgument(FilterCheck& check, const Value& number, const QString& notANumber, const QString& outOfRange,
                int lowest)
{
    if (number.type() != Value::Type::Number) {
        programmerBox(check.ws, notANumber);
        return 0;
    }
    const int row = number.number().toInt();
    // With `lowest` 2 and five rows, 2 to 5 pass, while 1 and 6 show the box and give 0.
    if (row < lowest || row > std::ssize(check.filter.rows)) {
        programmerBox(check.ws, outOfRange);
        return 0;
    }
    return row;
}

} // namespace korvel
