#pragma once

// The checks that filter rows name. A report writes a check's name in `RotValid`, and the dialog calls it when the
// user leaves the row's box and again when they confirm. A check is one row of a table:
//
//     bool vFiltTPO(FilterCheck& check, CheckArguments arguments);
//
//     const std::vector<FilterValidatorRow> checks{
//         {"vFiltTPO", vFiltTPO},
//         {"vFiltVendedor", codeIn(Database::Company, "VENDEDOCAD", "CODVEND", "Código de vendedor inválido")},
//     };
//
// A library above this one hands its table to the run's registry before a report opens its filter:
// `ws.component<FilterValidators>().add(checks);`. Names ignore case, and a later row of a name takes the
// place of an earlier one.
//
// For a bare name the arguments are the value, the row number, 38 and the row number again. A row whose `pAbrir` is
// "9" holds a whole expression, `VerFinalOk(4)` or `vDataFFiltro(value, "Inicial", 1, 2)`, and its call gives the
// arguments written there. In such an expression `value` is the value of the row's box, `pValor(n)` that of row n,
// and any other name a variable of the report.

#include "framework/protocol/keyboard.h"
#include "search/filter.h"

#include <span>

namespace korvel {

/// What a check is given besides its arguments.
struct FilterCheck {
    Workstation& ws;
    Filter& filter;
    int row; ///< from 1

    /// The value of the row, which the box edits in place. Checks may correct it.
    Value& value() { return filter.row(row).pValor; }
    /// The value of another row.
    Value& valueOf(int number) { return filter.row(number).pValor; }
    bool lastKeyWas(Qt::Key key) const;
};

using CheckArguments = std::span<const Value>;
using FilterValidator = std::function<bool(FilterCheck& check, CheckArguments arguments)>;

struct FilterValidatorRow {
    QString name;
    FilterValidator check;
};

/// The run's checks: `ws.component<FilterValidators>()`. It starts with those of the filter library.
class FilterValidators {
public:
    FilterValidators();

    void add(std::span<const FilterValidatorRow> rows);
    /// Null when no check has that name.
    const FilterValidator* find(QStringView name) const;

private:
    std::vector<FilterValidatorRow> rows_;
};

/// Evaluates a row's check as the dialog forms it. A check that cannot be evaluated is shown to the developer, and
/// refuses.
bool runFilterCheck(Workstation& ws, Filter& filter, int row, const QString& expression);

/// The argument at that place from 0, NULL past the end.
Value argument(CheckArguments arguments, std::size_t place);

/// The row number that an expression passes, from `lowest` to the last row, or 0 after the box that tells the
/// developer what is wrong with it.
int rowArgument(FilterCheck& check, const Value& number, const QString& notANumber, const QString& outOfRange,
                int lowest);

} // namespace korvel
