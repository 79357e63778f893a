#pragma once

// Management allocation of a recorded note: each of its values (the payment and five taxes) spreads over the
// accounts of the management charts that the operation type's templates name, and is recorded as one management
// movement per value source and chart.

#include "management/allocation_tree.h"

#include <array>
#include <functional>

namespace korvel {

namespace source {
inline constexpr Oid cashPayment = 2888, termPayment = 2954, icms = 2895, ipi = 2896, pis = 18477, cofins = 19518,
                     iss = 2897;
} // namespace source

enum class NoteKind {
    Exit,  ///< the header in `NFSaida`, its CFOP rows in CFOSAIDCAD
    Entry, ///< the header in `NFEntra`, its CFOP rows in CFOENTRCAD
};

/// "S" is an exit note, anything else an entry note.
NoteKind noteKindOf(const QString& tcEntradaSaida);

/// One value of a note, as a source of allocation.
struct SourceValue {
    Oid source = oid::none;
    Decimal value;
};

/// The six values of the note whose header is the current row of `header`, always in the same order: the payment
/// (cash or term), ICMS, IPI, PIS, COFINS, ISS. `tipoper` stands on the note's type.
std::array<SourceValue, 6> noteValues(Workstation& ws, NoteKind kind, const Record& header);

/// What the allocation form is opened with.
struct AllocationRequest {
    Oid chart = oid::none;
    Decimal value;
    Oid source = oid::none;
    QString document;
    bool consult = false;      ///< read-only, with Back and Next
    bool noNavigation = false; ///< read-only with its close button alone
};

/// How the user left the allocation form.
enum class FormExit {
    Confirmed, ///< OK, after the checks passed: the allocation is to be recorded
    Cancelled, ///< Cancel, or the form closed itself because the chart has no accounts
    Back,
    Next,
};

/// Shows the form over the tree, and tells how the user left it.
using AllocationForm = std::function<FormExit(AllocationTree& tree, const AllocationRequest& request)>;

/// What an allocation leaves to the note screen.
struct AllocationOutcome {
    int movements = 0;
    int valuedSources = 0; ///< the note's values that are not 0
    int ruledSources = 0;  ///< of those, the ones that templates or an obligatory allocation of the type take
    int failures = 0;      ///< movements that could not be written, or sources whose rules could not be read
    /// The sources that a failure left without all their movements, by name: "pagamento", "ICMS"...
    QStringList unallocated;
    /// The note's branch or values could not be read, and nothing was allocated.
    bool unread = false;
    QString MNumDoc; ///< the note number, once a history text was built
    QString mhist;   ///< the last history text built
};

/// Allocates the recorded note of `NFSaida` ("S") or `NFEntra` (any other kind), opening `form` when a template
/// leaves something open or the allocation is obligatory. Each movement is written whole or not at all. A source
/// whose rules could not be read is left alone rather than allocated by the wrong ones, and a note whose branch or
/// values could not be read is not allocated at all: either way the outcome says what was left.
AllocationOutcome LancarRateioGerencial(Workstation& ws, const QString& tcEntradaSaida, const AllocationForm& form);

} // namespace korvel
