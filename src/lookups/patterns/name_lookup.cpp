/*
 * Resolves the start of a name to a record and keeps its reference in the box's oid. An entry goes
 * through take and an F3 search through takeKey; both end in keep, which stores name and reference
 * together. A refresh starts from the oid instead and only reads the name again.
 */
#include "lookups/patterns/name_lookup.h"

#include "datalayer/sql/sql.h"

namespace korvel {

NameLookup::NameLookup(Workstation& ws, LookupSettings settings, QString alias)
    : Lookup{ws, std::move(settings)}, alias_{std::move(alias)}
{
}

void NameLookup::place(tedittext& box)
{
    box_ = &box;
    box.setColumns(40);
    box.onKey = [this](QKeyCombination key) { return takeKey(key); };
    box.onWhen = [this] {
        NomeAnt = entry();
        return true;
    };
    Lookup::place(box);
}

void NameLookup::keep(const Record& row)
{
    NomeAnt = row.trimmed("NOME");
    box_->setValue(NomeAnt);
    box_->oid = row.integer("OID");
}

bool NameLookup::isSearchable() const
{
    return entry().isEmpty() || !isSet(box_->oid);
}

bool NameLookup::takeKey(QKeyCombination key)
{
    if (key != QKeyCombination{Qt::Key_F3} || !isSearchable())
        return false;

    const auto selection = borrowSelection();
    if (!search())
        return false;
    // Relies on search having left the alias on the picked row.
    keep(ws.areas[alias_]);
    ws.component<Keyboard>().setLastKey(Qt::Key_Return);
    return true;
}

// With "ANA" accepted under OID 501, leaving the box again reads 501, and so does "ana"; "AN" is
// read by name. A miss returns before keep, so the old oid and NomeAnt remain unless a derived
// lookup drops them.
bool NameLookup::take(const QString& text)
{
    const bool isUnchanged = isSet(box_->oid) && text.compare(NomeAnt.trimmed(), Qt::CaseInsensitive) == 0;
    const Cursor& found = ws.areas.open(alias_, isUnchanged ? readByOid(box_->oid) : readByName(text));
    if (found.atEnd())
        return false;
    keep(found);
    return true;
}

// NomeAnt may stay, since take trusts it only while the oid is set.
void NameLookup::forget()
{
    box_->oid = oid::none;
}

void NameLookup::showReference()
{
    if (!isSet(box_->oid))
        return box_->setValue("");

    // A failed query leaves the box as it is rather than blanking a name whose reference is still
    // kept.
    const Cursor named = query(ws, ws.nhHv, {"select NOME from " + tableOfNames() + " where OID = ?", box_->oid});
    if (named.failed())
        return;
    NomeAnt = named.trimmed("NOME");
    box_->setValue(NomeAnt);
}

} // namespace korvel
