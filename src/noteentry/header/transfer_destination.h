#pragma once

// The destination of a transfer note: another branch of the company, or a closed deposit, whose kind gives the
// note its tax defaults.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// How the destination field takes its code.
struct DestinationField {
    /// The field takes a deposit of a kind other than "A", and no branch; otherwise a branch or an "A" deposit.
    bool deposits = false;
    /// The freight ICMS rate is worked out too.
    bool freightRate = true;
};

/// Fills `mfildest` (a branch as two digits), `mnomfildest` and `mufdestino`, for a deposit the defaults of its
/// kind, and `maliqfte`. A refused code stays in `mfildest` as normalised.
bool vfildest(Workstation& ws, NoteScreen& note, const QString& pfildest, DestinationField field = {});

/// A closed deposit. The deposits are read once and stay open as `DepFech`, on the one found.
bool vdepfec(Workstation& ws, const QString& pdep);

/// The freight ICMS rate, in percent, on the row of that state in the columns of the group: "CONICM" for an ICMS
/// contributor or "NCOICM" followed by the group, such as "1Fte".
Decimal freightRate(Workstation& ws, const QString& state, const QString& group, bool contributor);

/// The freight column's group for a note from one state to another: the group of the state named, plus one.
QString freightGroup(Workstation& ws, const QString& state);

} // namespace korvel
