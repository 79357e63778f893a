#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Opens `curPrevisao` with what a card administrator will pay, and when, for the sales of a day: for each group of
/// sales a header row (`flagcor`) and one row per instalment.
///
/// A row of `sales` is a group: `PARCELA` begins with its number of instalments, `VALORREAL` is its gross value and
/// `TICKETS` its number of sales. A group of less than one instalment is skipped.
Cursor& GerarParcelasAdminist(Workstation& ws, Oid administrator, Oid branch, Date reference, const Cursor& sales);

} // namespace korvel
