#pragma once

// The multi-selection form and the filter row that opens it (see search/selection/kinds.h).

#include "search/selection/selection.h"
#include "search/validators/registry.h"

namespace korvel {

/// Opens the form and waits: the list of the chosen values, or in table mode the name of the temporary table.
QString pesqwvar(Workstation& ws, const SelectionCall& call);

/// `ListaMultipla(value, kind, cursor, all, chart, in table)`, and the yes/no rows `ValidaFornecedor` and
/// `ValidaCliente`.
std::span<const FilterValidatorRow> selectionChecks();

} // namespace korvel
