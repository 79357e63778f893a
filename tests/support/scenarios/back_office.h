#pragma once

// The back office's work, as the scenarios try it: the steps of an order's assembly and their undos, RMA and
// adjustment notes and their deletion, and the deletion of a stored quote's line that holds reserved lots.

#include "stock/kits/assembly_steps.h"
#include "support/audit/audit.h"

namespace korvel::test {

/// Order 1005 waits in its assembly lot at branch 01 with two of the kit 00037. This gives branch 02 an order of the
/// same number and structure, so that their notes bear one number at two branches, and makes the reservation of the
/// tiles 00028 at branch 01 that of order 1006, which holds them by lot.
void prepareBackOffice(Store& store);

/// The products whose stock the back office's work moves, for an audit that reads those alone.
QStringList backOfficeProducts();

enum class AssemblyStep { Enter, Confirm, UndoConfirmation, UndoEntry };
void PrintTo(AssemblyStep step, std::ostream* out);

/// The step that takes an order from the situation that it is in, or none when it is in none of the cycle's.
std::optional<AssemblyStep> stepFrom(const QString& sitMon, bool forward);

/// A desk of the back office. Its branch list `Filiais` is open and stands on a branch of the desk's choice.
class BackOffice {
public:
    explicit BackOffice(Desk& desk);

    void standOn(const QString& branch);
    /// The step of the assembly form for one order of that branch.
    StepOutcome step(AssemblyStep step, const QString& branch, bool reserveKits = true);
    /// An RMA exit of two of 00011, or an adjustment entry of one, at branch 01, as their screen has them in
    /// `AuxItens`. Gives the note's NUMORD, 0 when none was written.
    std::int64_t rmaExit();
    std::int64_t adjustmentEntry();
    /// Deletes one of those notes as its screen does, with the stock that it moved.
    void deleteNote(std::int64_t numOrd, bool isExit);
    /// Opens order 1006 on the quote screen, on its line that reserves 50 of the tiles 00028 by lot, as a user at
    /// branch 02 would.
    void openReservedLine();
    /// F4 on that line; false when the line stayed.
    bool deleteReservedLine();
    /// Types on its screen an entry note of one bag of the mortar 00011 from the supplier 50201 under that number, or
    /// an exit note of one to the customer 50102, its number typed last; posts it with F6, and takes it back with F7
    /// when asked. Gives the note's internal number, or 0 when the screen refused the number because another desk had
    /// posted it.
    std::int64_t postEntryNote(const QString& number, bool takeBack);
    std::int64_t postExitNote(const QString& number, bool takeBack);

    Desk& desk;

private:
    Cursor itemTemplate_;
};

/// A seeded run of that many operations by two desks over the orders of both branches, each desk's branch list
/// standing on either branch: assembly steps and their undos, RMA and adjustment notes and their deletion, entry and
/// exit notes posted on their screens and some taken back, and once the deletion of the quote line with reserved lots.
/// The seed decides the whole run. `check` is called after every 50 operations.
void runBackOffice(Store& store, int seed, int operations, const std::function<void(int done)>& check = {});

/// Four desks, each in a process of its own, take both orders through their cycle at once, post RMA and adjustment
/// notes of the same product, and post entry and exit notes of it on their screens, under numbers that they all go
/// for, that many rounds each; then the store holds each note that a desk was told it posted, once, and passes the
/// audit.
void workTheBackOfficeAtFourDesks(Store& store, int rounds);

/// The situation of an order's assembly.
QString sitMonOf(Store& store, const QString& branch, std::int64_t order = 1005);

} // namespace korvel::test
