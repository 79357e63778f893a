#pragma once

// The one writer of other-exit and other-entry notes.

#include "stock/movement/note_type.h"

namespace korvel {

/// How the notes of one direction are stored.
struct NoteTables {
    const char* header;
    const char* lines;
    const char* links;    ///< ties a note to the one that it was made for
    const char* lineDate; ///< the date column of a line
    const char* party;    ///< the header's column of the customer or supplier
    // The usual TIPONF and MODELONF.
    const char* kind;
    const char* model;
};

const NoteTables& noteTables(Flow flow);

/// What the header and the lines of a note all bear.
struct NoteIdentity {
    Flow flow = Flow::Exit;
    std::int64_t numOrd = 0;
    QString branch;
    QString number;
    QString series;
    Date date;
    NoteType type;
};

// Each fills the columns that all such notes share. The note's own values are added to those, or take their place.
void writeNoteHeader(Workstation& ws, const NoteIdentity& note, Oid party, const ColumnValues& own);
void writeNoteLine(Workstation& ws, const NoteIdentity& note, const ColumnValues& own);

void linkNote(Workstation& ws, const NoteIdentity& note, std::int64_t madeFor);

/// The latest of the notes with one number whose series is a prefix and a count, such as "OM3".
struct LatestInSeries {
    std::int64_t count = 0;
    std::int64_t numOrd = 0;
};

/// Among the notes of one branch, or of all when none is given.
LatestInSeries latestInSeries(Workstation& ws, Flow flow, const QString& number, const QString& prefix,
                              const QString& branch = {});
/// The series that follows the latest of one branch, or of all when none is given, with at least that many digits:
/// "OM4", "Y01".
QString nextSeries(Workstation& ws, Flow flow, const QString& number, const QString& prefix, int digits = 1,
                   const QString& branch = {});

} // namespace korvel
