#pragma once

// Small checks that several header fields share: a code in an open table, the seller and his commission, and the
// date of the next instalment.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// How `vcodigo` finds the code.
struct CodeSearch {
    QString table;  ///< an open cursor, or a table that `legacyTable` opens
    QString column; ///< empty: by the table's current index
    int width = 0;  ///< of the code's variable
    bool required = false;
};

/// A code of a register. The code is normalised in place: branch codes are right-aligned with zeros, any other
/// code keeps only its leading number, zero-padded ("A1" gives "00000"). A blank code passes unless it is required,
/// which refuses it silently; an unknown one says "Código não cadastrado." and is blanked. The selection stays.
bool vcodigo(Workstation& ws, NoteScreen& note, const CodeSearch& search, QString& code);

/// The same day of the next month, or the first day of the month after it when the next month lacks that day:
/// 31 January gives 1 March.
Date proxdata(Date date);

/// The seller of the note: the code becomes five digits, and a new seller brings his commission rate, his own or
/// that of the operation type, by his kind of commission. Always accepted.
bool vvend(Workstation& ws, NoteScreen& note, const QString& pcodvend);
/// The commission rate of the note's seller `mcodvend`: his own (kind "I"), the operation type's (kind "O"), or
/// none, and his kind of commission.
void takeCommission(Workstation& ws, NoteScreen& note);

/// The branch of an exit takes any value.
inline bool vfilsaid(const QString&)
{
    return true;
}

} // namespace korvel
