#pragma once

// The figures of an exit-note line: its unit, price, discount and IPI, and the note totals that follow them.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// The line in hand of an exit note. Each `x` member is the copy of its field as the last recalculation left it.
struct ExitLine {
    QString munid;
    QString xunid = "$$$"; ///< while the line has no unit yet
    Decimal mquant, xquant;
    Decimal mpreco, xpreco;
    Decimal mprecoold; ///< the price before the unit set it
    Decimal mperdesco, xperdesco;
    Decimal mdescunit, xdescunit; ///< discount per unit
    Decimal mvalordesc;           ///< discount of the whole line
    Decimal mpretot;              ///< gross total
    Decimal mprecodesc;           ///< net total
    Decimal mpercipi, xpercipi;
    Decimal mprecofinal; ///< net total and IPI
    bool mipidev = false;
    bool mregistra = false; ///< the discount went beyond the limit
};

struct ExitNote : NoteScreen {
    ExitLine line;
};

/// The unit price that the item screen gives for the product in hand: "10" and "20" the list price of the first and
/// second unit, "11" and "21" the lowest price that the line may reach in them.
Decimal calcdescprod(Workstation& ws, const ExitNote& note, const QString& code);

/// Recalculates the line and the note totals by difference. With `pmostra`, the line's IPI and the insurance too.
void recalsai(Workstation& ws, ExitNote& note, bool pmostra);

/// The unit: sets the price of the unit, and recalculates the line when the unit changed.
bool vunidsa(Workstation& ws, ExitNote& note, const QString& punid, bool pimp, bool ptruncapreco = false,
             bool pusaprecocomp = false);
bool vprecosa(Workstation& ws, ExitNote& note, Decimal ppreco, bool pimp);
/// Always accepts.
bool vperdessa(Workstation& ws, ExitNote& note, Decimal pperdesco, bool pimp);
/// The discount per unit. A price below the product's lowest may need a supervisor's release.
bool vvaldesun(Workstation& ws, ExitNote& note, Decimal pvalordesc, bool pimp, bool ptruncapreco = false);
/// Always accepts.
bool vpercipi(Workstation& ws, ExitNote& note, Decimal ppercipi);

} // namespace korvel
