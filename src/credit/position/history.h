#pragma once

// A customer's record of purchases and payments, merged with the figures carried over from earlier books
// (`FICHAFINANCEIRA`). The condition selects the documents; the carried figures are always the customer's own.

#include "datalayer/workstation.h"

namespace korvel {

/// Empty and 0 when there is none.
struct DatedValue {
    Date date;
    Decimal value;
};

DatedValue lastPurchase(Workstation& ws, Oid customer, const Statement& condition);

/// Fills the history in the current row of `clierec`: the delays (`valmaiatra`, `dtmaiatras`, `numatraso`,
/// `diasatraso`), the largest and first purchase (`valmaicomp`, `dtmaicompr`, `valpricomp`, `dtpricompr`), the largest
/// balance (`valmaisald`, `dtmaisaldo`), and the purchases for cash (`valcprvis1`, `valcprvis2`, `numcprvist`) and on
/// term (`valcprpra1`, `valcprpra2`, `numcprpraz`). Returns the longest delay among the open rows of `arqinteg`.
int fAlimentar_ClieRec_da_VCrediario(Workstation& ws, Oid customer, const Statement& condition);

} // namespace korvel
