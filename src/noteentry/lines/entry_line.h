#pragma once

// The figures of an entry-note line. Here the discount and the total are the whole line's, net of discount, unlike on
// an exit line.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// The line in hand of an entry note. Each `x` member is the copy of its field as the last recalculation left it.
struct EntryLine {
    Decimal mquant, xquant;
    QString munid;
    QString xunid = "$$$";
    Decimal quantunid1; ///< the quantity in first units
    Decimal mpreco, xpreco;
    Decimal maliqdesc, xalidesc;  ///< discount rate
    Decimal mdescunit, xdescunit; ///< discount of the whole line
    Decimal mpretot, xpretot;     ///< total net of discount
    Decimal maliqipi, xaliqipi;
    Decimal mvaloripi, xvaloripi;
    Decimal mprecoipi;  ///< total with IPI
    Decimal mperdesnot; ///< the header's discount as a fraction of the goods
};

struct EntryNote : NoteScreen {
    EntryLine line;

    // The purchase order that the note receives, as its header records it
    Decimal valcontab; ///< the header's accounting value, beside the open items' `mvalcontab`
    Decimal mdespincl; ///< expenses included in the note
    Decimal mdespnincl;
    Date mdtpedido;
    QString mcodrep;            ///< the supplier's representative
    std::int64_t mnumpedit = 7; ///< the order of the item in hand; 7 is none
};

/// The field whose change is being recalculated.
enum class EntryField { Quantity, Unit, Price, DiscountRate, DiscountAmount, IpiRate, IpiAmount, Total };

/// Brings the line's IPI and discount together with the field that changed, and the note totals by difference.
void recalentr(Workstation& ws, EntryNote& note, EntryField edited);

bool vquanten(Workstation& ws, EntryNote& note, Decimal pquant);
bool vprecoen(Workstation& ws, EntryNote& note, Decimal ppreco);
/// A new unit clears the price, which is then typed in that unit.
bool vuniden(Workstation& ws, EntryNote& note, const QString& punid);
/// Always accepts.
bool valipien(Workstation& ws, EntryNote& note, Decimal paliqipi);
/// Always accepts.
bool vvalipien(Workstation& ws, EntryNote& note, Decimal pvaloripi);
/// Clears the IPI reduction of a note that stays in the state, and moves on. Always accepts.
bool vreduc(Workstation& ws, EntryNote& note);
/// A typed total far from price × quantity less discount is warned of and replaced.
bool vpretot(Workstation& ws, EntryNote& note, Decimal ppretot);

/// Whether the supplier's IPI is computed on the gross price.
bool ipiOnGrossPrice(Workstation& ws, const NoteScreen& note);

} // namespace korvel
