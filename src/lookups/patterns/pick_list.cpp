/*
 * Reads a list of names once into rows_, opens it under an alias too, and fills a combo from it.
 * An entry passes through take and seek to set oid; a refresh goes the other way, from oid to the
 * row. Both finish in showCurrentRow, which brings the combo and the alias to the row of rows_.
 */
#include "lookups/patterns/pick_list.h"

#include "datalayer/sql/sql.h"

namespace korvel {

// AbertoAqui is settled here because place later opens the alias itself, after which the test
// would say nothing.
PickList::PickList(Workstation& ws, LookupSettings settings, ListSource source)
    : Lookup{ws, std::move(settings)}, source_{std::move(source)}, AbertoAqui{!ws.areas.isOpen(source_.alias)}
{
}

PickList::~PickList()
{
    using enum ListSource::Closing;
    if (source_.closing == Always || (source_.closing == WhenOpenedHere && AbertoAqui))
        ws.areas.close(source_.alias);
}

void PickList::place(tcombobox& combo, const std::vector<Layout>& following)
{
    combo_ = &combo;
    combo.setColumns(30);
    if (source_.emptiedByDelete)
        combo.onKey = [&combo](QKeyCombination key) {
            if (key != Qt::Key_Delete)
                return false;
            combo.setValue("");
            return true;
        };
    Lookup::place(combo, following);
    const auto selection = borrowSelection();
    readList();
}

void PickList::readList()
{
    rows_ = query(ws, ws.*source_.database, source_.statement);
    ws.areas.open(source_.alias, rows_);
    combo_->setChoices(choicesOf(rows_, "NOME"));
}

// Combo indexes start at 0 and rows at 1, so index 4 is row 5. If rows 2 and 5 share a name,
// choosing the latter keeps row 5. The name is compared as well, because the text may no longer be
// that of the chosen index. Case is ignored, if at all, only in the last step.
bool PickList::seek(const QString& text)
{
    const auto isNamed = [&](const Record& row) { return row.trimmed("NOME") == text; };
    const int chosen = combo_->currentIndex();
    return (chosen >= 0 && rows_.goTo(chosen + 1) && isNamed(rows_)) || rows_.locate(isNamed) ||
           rows_.locate([&](const Record& row) {
               const auto sensitivity = source_.ignoresCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
               return row.trimmed("NOME").startsWith(text, sensitivity);
           });
}

/// Past the end it empties the combo.
void PickList::showCurrentRow()
{
    combo_->setValue(rows_.trimmed("NOME"));
    // The text alone can't tell equal names apart, so the index is set after it.
    if (!rows_.atEnd())
        combo_->setCurrentIndex(rows_.rowNumber() - 1);
    if (ws.areas.select(source_.alias))
        ws.areas[source_.alias].locate("OID", oid);
}

bool PickList::take(const QString& text)
{
    ws.areas.select(source_.alias);
    if (!seek(text)) {
        oid = 0;
        return false;
    }
    // Set before showCurrentRow, which uses oid to place the alias.
    oid = rows_.integer("OID");
    showCurrentRow();
    accepted(rows_);
    return true;
}

void PickList::forget()
{
    oid = oid::none;
}

void PickList::showReference()
{
    if (!ws.areas.isOpen(source_.alias))
        readList();
    // An unset oid matches no row, so the search runs past the end and the combo is emptied.
    rows_.locate([this](const Record& row) { return isSet(oid) && row.integer("OID") == oid; });
    showCurrentRow();
}

} // namespace korvel
