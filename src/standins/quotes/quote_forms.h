#pragma once

#include "stock/ui/assembly_lot_form.h"

namespace korvel {

/// What the quote module lends the assembly-lot form: its choice of a lot and its list of a quote's kit items.
AssemblyLotHost quoteModuleForms(Workstation& ws, int& nReservaAcabado);

} // namespace korvel
