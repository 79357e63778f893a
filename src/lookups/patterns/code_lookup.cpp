/*
 * Turns a typed code into a row of a work area, and writes that row's code and name back to the
 * screen. Leaving the input leads to take, which calls identify and hands a row that was found to
 * accepted. A refresh goes through showReference and showName instead, which show the record
 * without touching value. Both paths rely on openCodes, which opens the area when needed and
 * leaves it selected.
 */
#include "lookups/patterns/code_lookup.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "framework/controls/choices.h"

namespace korvel {

CodeLookup::CodeLookup(Workstation& ws, LookupSettings settings, CodeSource source)
    : Lookup{ws, std::move(settings)}, source_{std::move(source)}
{
    lblDescr.setColumns(30);
}

void CodeLookup::place(Field& input)
{
    Lookup::place(input, {lblDescr});
}

// An area that is open but failed counts as missing, so with a file name given the next entry
// tries to open it again.
Cursor* CodeLookup::openCodes()
{
    const Cursor* open = ws.areas.find(source_.alias);
    const bool isMissing = !open || open->failed();
    // The host opens the codes that the lookup has no file for.
    if (isMissing && source_.file.isEmpty())
        return nullptr;
    if (isMissing && !abrearq(ws, source_.file, OpenMode::Shared, source_.alias)) {
        if (!source_.unavailable.isEmpty())
            aviso(ws, source_.unavailable);
        return nullptr;
    }
    ws.areas.select(source_.alias);
    return &ws.areas[source_.alias];
}

QString CodeLookup::normalised(const QString& text) const
{
    return StrZero(text, source_.width);
}

bool CodeLookup::isOffered(const Record& row) const
{
    return !source_.filter || source_.filter(row);
}

// The whole trimmed code must match, after the entry was filled: with width 3, "7" becomes "007"
// and finds that row. A row that the filter rejects is passed over, even with the right code.
bool CodeLookup::seek(Cursor& codes, const QString& code) const
{
    return codes.locate([&](const Record& row) { return row.trimmed(source_.codeColumn) == code && isOffered(row); });
}

QString CodeLookup::describe(const Record& row)
{
    return row.trimmed(source_.nameColumn);
}

// An overridden seek may match only the start of a code, so the row's own code replaces the entry.
// On a miss, value and the input keep the normalised text and the description is emptied.
const Record* CodeLookup::identify(const QString& text)
{
    value = normalised(text);
    Cursor* codes = openCodes();
    const bool isFound = codes && seek(*codes, value);
    if (isFound)
        value = codes->trimmed(source_.codeColumn);
    input().setValue(value);
    lblDescr.setText(isFound ? describe(*codes) : QString{});
    return isFound ? codes : nullptr;
}

bool CodeLookup::take(const QString& text)
{
    const Record* row = identify(text);
    if (row)
        accepted(*row);
    return row != nullptr;
}

void CodeLookup::forget()
{
    value.clear();
    lblDescr.clear();
}

void CodeLookup::showName()
{
    const auto selection = borrowSelection();
    Cursor* codes = entry().isEmpty() ? nullptr : openCodes();
    const bool isFound = codes && seek(*codes, normalised(entry()));
    lblDescr.setText(isFound ? describe(*codes) : QString{});
}

void CodeLookup::showReference()
{
    const Cursor* codes = openCodes();
    if (!codes)
        return;

    // Only a combo gets a list, rebuilt from the area at each refresh; a plain box just has its
    // name shown.
    if (auto* combo = dynamic_cast<tcombobox*>(&input())) {
        Choices choices;
        for (const Row& row : *codes)
            if (isOffered(row))
                choices.push_back({.text = row.trimmed(source_.codeColumn), .detail = row.trimmed(source_.nameColumn)});
        combo->setChoices(std::move(choices));
    }
    showName();
}

} // namespace korvel
