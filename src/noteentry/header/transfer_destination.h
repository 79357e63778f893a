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

/// The freight ICMS rate of a note between the branch's state `mestadofil` and the other party's `mestado`: within
/// one state, group 1 of its row; between two, the branch state's row in the group after that of `groupState`,
/// which is kept in `mcodicms`.
Decimal freightBetween(Workstation& ws, NoteScreen& note, const QString& groupState, bool contributor);

} // namespace korvel
