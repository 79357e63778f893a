#pragma once

// A supervisor releases, by a password of SENHVENCAD, what the user may not do alone.

#include "datalayer/workstation.h"

namespace korvel {

/// What is to be released. Each kind has its own flag beside the password; any other number releases nothing.
enum class ReleaseKind {
    TPLIBQUANT = 1, ///< a quantity beyond the stock
    TPLIBDESC,      ///< a discount
    TPLIBLIMI,
    TPLIBBLOQ,
    TPLIBBLOQ1,
    TPLIBEMIS = 6, ///< a manual invoice, or printing an invoice again
    TPLIBCHEQ,
    TPLIBALTLC,
    TPLIBATRA,
    TPLIBORCOUTRVEN,
    TPLIBFORM,       ///< the pendencies of a quote: see `releasePendencies`
    TPLIBTIPODOCCLI, ///< the customer's document type
    TPLIBCLIVEN,     ///< another seller's customer
    TPLIBORCAB,      ///< an open quote
    TPLIBCUSTO,      ///< re-marking the cost price
    TPLIBCON,        ///< changing or re-marking the sale price
    TPLIBALTER,      ///< the same, under a flag of its own
    TPLIBTXREVEN,    ///< changing the reseller's rate
    TPLIBOPECF = 19, ///< operations on the fiscal printer, and cancelling a sale
    TPLIBMARKUP,     ///< seeing a quote's markup
    TPLIBTROCAITEM,  ///< exchanging kit items during assembly
    TPLIBCANIF,
    TPLIBESPEST,    ///< stock pendencies
    TPLIBORCINT,    ///< cancelling internal quotes
    TPLIBPROMOCAO,  ///< a promotion
    TPLIBPLANOPGTO, ///< a payment plan
    TPLIBJUROS,     ///< interest on late receipts
    TPLIBMONSEMREC,
    TPLIBALTURGENTE, ///< changing a quote's urgency
    TPLIBPROBLOQ,    ///< buying a blocked product
    TPLIBDOCTO,
    TPLIBMARKMIN, ///< a markup below the minimum
    TPLIBORDEMSEPARACAO,
    TPLIBMATPRIMA,
};

/// Asks for a supervisor's password, and returns that supervisor's code; empty when nothing was released.
/// The dialog lists the rows of `CurSenha`, and empties it. The supervisor's row stays in the cursor `curSenh`,
/// without the password.
QString Zozezova(Workstation& ws, ReleaseKind TpLib);

struct Release {
    QString supervisor; ///< empty when nothing was released
    QString cLiberado;  ///< the letters of the released pendencies, in the order of their digits
};

/// `Zozezova` for `TPLIBFORM`. The digits name the pendencies: 1 form of payment (F; also when there is no digit),
/// 2 stock (E), 3 discount (D), 4 discount above the maximum (G), 5 document type (H), 6 minimum markup (M).
/// Releasing some of them is a release.
Release releasePendencies(Workstation& ws, const QString& cTipoPermissao);

/// The pendencies that the next dialog lists: `TModulo`, `TMensagem`, and `tCor`, which is 2 for a module in blue
/// and anything else for red. It is created when it is not open.
Cursor& CurSenha(Workstation& ws);

} // namespace korvel
