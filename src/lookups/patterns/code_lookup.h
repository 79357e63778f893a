#pragma once

#include "lookups/patterns/lookup.h"

namespace korvel {

/// Where a code lookup finds its codes.
struct CodeSource {
    QString alias;
    /// What `abrearq` opens when the work area is missing; empty when that is left to the host.
    QString file;
    /// The warning for a file that does not open; none when empty.
    QString unavailable;
    QString codeColumn;
    QString nameColumn = "Nome";
    /// An entry is filled with zeros to this width.
    int width = 0;
    /// The rows that count; all of them without one.
    RowPredicate filter;
};

/// A code in a combo or a box, with its record's name beside it. The host binds the input to its own variable.
/// An accepted entry leaves the work area on its row.
class CodeLookup : public Lookup {
public:
    tlabel lblDescr;
    /// The code last entered.
    QString value;

protected:
    CodeLookup(Workstation& ws, LookupSettings settings, CodeSource source);

    /// For the constructor, once. A combo lists the codes with their names.
    void place(Field& input);
    /// Writes the full code of an entry back and shows its name. Gives its row; null when there is none.
    const Record* identify(const QString& text);
    /// Shows the name of the code in the input, and does nothing else.
    void showName();

    /// Null, after the warning, when they cannot be had; null without one when the host has not opened them.
    virtual Cursor* openCodes();
    virtual QString normalised(const QString& text) const;
    /// Moves to the row of a code.
    virtual bool seek(Cursor& codes, const QString& code) const;
    /// What the description shows for a row.
    virtual QString describe(const Record& row);
    /// The lookup's own steps for an entry that was accepted.
    virtual void accepted(const Record&) {}

    bool take(const QString& text) override;
    void forget() override;
    void showReference() override;

private:
    bool isOffered(const Record& row) const;

    const CodeSource source_;
};

} // namespace korvel
