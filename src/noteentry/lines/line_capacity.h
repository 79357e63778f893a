#pragma once

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// Whether the item in hand still fits on the printed exit note, with the note's other items, their description
/// lines and the fiscal messages they bring. It rebuilds `mitemmens`, `mqtdeitem`, `mqtdeserv`, `mqtdemens` and
/// `mqt` on the way. `pcodproatual` false says that the item is among the note's rows already; a row with its code
/// and number says so too.
bool MaisItensNF(Workstation& ws, NoteScreen& note, bool pcodproatual = true);

/// The lines of the exit note's item area, and of the billing note.
int exitNoteLines(const Workstation& ws);

/// A list of the message codes that a note prints.
class MessageCodes {
public:
    /// `places` has the form's lines + 1 places; the last one is spare.
    explicit MessageCodes(QStringList& places) : places_{places} {}

    bool holds(const QString& code) const;
    /// Adds a code that it does not hold yet, and tells whether it did.
    bool record(const QString& code);

private:
    QStringList& places_;
};

} // namespace korvel
