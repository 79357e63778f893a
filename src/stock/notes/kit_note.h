#pragma once

#include "fiscal/rules/tax_situation.h"
#include "stock/notes/note_writer.h"
#include "stock/products/prices.h"

namespace korvel {

// The branch parameters that name the operation types of kit notes.
inline constexpr auto assemblyExitType = "TPOSAIDAMONTAGEMCONJUNTOS";
inline constexpr auto assemblyEntryType = "TPOENTRADAMONTAGEMCONJUNTOS";
inline constexpr auto reversalExitType = "TPO_SAIDA_ESTORNO_MONTAGEM";
inline constexpr auto reversalEntryType = "TPO_ENTRADA_ESTORNO_MONTAGEM";

/// The series of the note on which an order's loose components leave.
inline constexpr auto looseComponentsSeries = "OS2";

struct KitNoteLine {
    QString product;
    Decimal quantity;
    /// The line's quantity goes out of the reservation in an exit, and into it in an entry.
    bool movesReservation = false;
    /// The part of an entry that the branch's stock and reservation count already.
    Decimal alreadyReserved;
    /// An entry of returned goods: the note that sold them.
    std::int64_t soldOn = 0;
    /// A kit of an order: its item there.
    std::int64_t orderItem = 0;
};

/// A note of kits or of their components, valued at purchase prices and dated on the processing day.
struct KitNote {
    Flow flow = Flow::Exit;
    QString branch;
    QString number;
    QString series;
    const char* typeParameter = nullptr;
    std::vector<KitNoteLine> lines;
    std::int64_t firstLineNumber = 1;
    std::int64_t madeFor = 0; ///< the note to link this one to, if any

    /// An exit's customer; the branch itself without one, as is the supplier of every entry.
    std::optional<Oid> customer;
    Oid paymentPlan = oid::none;

    bool movesStock = true;
    bool countsAsSale = false; ///< sets the products' date of last sale
    Pricing pricing = Pricing::Current;
    QString TipoEntra;
    ItemSubstitution substitution;
};

struct WrittenKitNote {
    std::int64_t numOrd = 0; ///< 0 for a note without lines, which is not written
    bool movedStock = false;
};

/// Writes each line with its stock movement, and then the header, all of them or none: nothing is written when a
/// statement fails, and the result is then as for a note without lines.
WrittenKitNote writeKitNote(Workstation& ws, const KitNote& note);

} // namespace korvel
