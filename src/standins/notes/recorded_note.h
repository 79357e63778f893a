#pragma once

// How a note screen records the note in hand, posts it, and takes a posted note back.
//
// Posting is a list of named steps (the note and its items, the stock, the titles...), which `runPosting` runs inside
// one transaction on each of the three databases and commits together once every step went through: the back office's
// database first, where the identifiers and titles live, and then the company's and the general one. A failed step
// leaves nothing. A program that dies between two commits leaves a mark of the work in the unique-key registry, under
// the station's name, and `finishInterruptedPostings` puts that right when the screen opens again.

#include "noteentry/lines/note_screen.h"

#include <functional>

namespace korvel {

enum class NoteSide { Entry, Exit };

/// One effect of posting a note or of taking it back: what it is, as a failure's message says it ("o estoque"), and
/// the procedure that makes it. False when it failed, or refused; a refusal has said why.
struct PostingStep {
    QString what;
    std::function<bool()> run;
};

/// Runs a procedure that tells nothing of how it went, as a step: true when none of its statements failed.
bool ranWhole(Workstation& ws, const std::function<void()>& procedure);

/// Runs what F6 checks before it posts the note: true when the checks pass and none of their statements failed. The
/// box of one that failed says above the server's words that the note was not posted.
bool checksPass(Workstation& ws, const std::function<bool()>& checks);

enum class PostingWork { Post, TakeBack };

/// A note's number as the registry holds it while the note is posted or taken back: the registry's key and the OID of
/// its row. The mark of the work names it, so that the number of a note that a dead program left unposted is freed
/// with the rest of it, and only if its row is still the one that the work wrote.
struct HeldNumber {
    QString key;
    Oid entry = oid::none;
};

/// Runs the steps of posting the note `numOrd`, or of taking it back, in turn, in one transaction on each database,
/// and commits them together. At the first step that fails nothing is kept: the box of a failed statement says above
/// the server's words what was not done, and a refusal is followed by a message that says it. `document` is the
/// note's origin document once the steps have run, which an interrupted posting must take back, and `number` the
/// note's number that the steps register or free. True when all is written.
bool runPosting(Workstation& ws, NoteSide side, std::int64_t numOrd, PostingWork work,
                const std::vector<PostingStep>& steps, const std::function<Oid()>& document = {},
                const std::optional<HeldNumber>& number = {});

/// Finishes what a program that died between the commits of a posting left of this station's notes of that side: a
/// posting whose note did not reach the company's database loses its titles, costs, requisitions and registered
/// number, and a note taken back loses what it kept. Each is told to the user.
void finishInterruptedPostings(Workstation& ws, NoteSide side);

/// What the header of a posted note holds besides the columns that `NoteScreen` names.
struct PostedHeader {
    ColumnValues figures;     ///< the screen's totals, taxes and flags, in the header's columns
    ColumnValues itemFigures; ///< what every item bears of the header: its number, dates, CFOP...
    Oid document = oid::none;
};

/// Writes the note in hand with its items as the screen holds them and the figures given, not yet posted: what checks
/// its returns sees it as pending. `postNote` then posts it.
bool writeNoteToPost(Workstation& ws, const NoteScreen& note, const Cursor& items, NoteSide side,
                     const PostedHeader& header);

/// Writes the header of the note in hand, not yet posted, and its items as the screen holds them.
void recordNote(Workstation& ws, const NoteScreen& note, const Cursor& items, NoteSide side);
/// Marks a recorded note as posted, as the stock would once it has taken the note.
bool postNote(Workstation& ws, std::int64_t numOrd, NoteSide side);

/// Removes a note that `recordNote` wrote, with its items and their cost components.
void eraseNote(Workstation& ws, std::int64_t numOrd, NoteSide side);

} // namespace korvel
