#pragma once

#include "framework/query/editors.h"
#include "lookups/patterns/lookup.h"
#include "platform/sql/statement.h"

namespace korvel {

/// A box that takes the start of a name, and then shows the whole name and keeps the reference in its `oid`.
/// While the text stays as it was, the record is read by that reference, so that no namesake takes its place.
/// F3 or a double click on a box that names nobody opens the lookup's search.
///
/// The rows that were read stay open under the lookup's alias, on the accepted one.
class NameLookup : public Lookup {
public:
    /// The name that was last accepted or picked, or that the box held when it got the focus.
    QString NomeAnt;

protected:
    NameLookup(Workstation& ws, LookupSettings settings, QString alias);

    /// For the constructor, once.
    void place(tedittext& box);

    // Both give `OID` and `NOME`, on the row to take; past the end when there is none.
    virtual Cursor readByOid(Oid reference) = 0;
    virtual Cursor readByName(const QString& start) = 0;
    /// The table whose `NOME` a refresh shows.
    virtual QString tableOfNames() const = 0;
    /// Tells whether a row was picked, and leaves the alias on it.
    virtual bool search() { return false; }
    /// Whether F3 opens the search now: by default while the box names nobody.
    virtual bool isSearchable() const;

    bool take(const QString& text) override;
    void forget() override;
    void showReference() override;

private:
    bool takeKey(QKeyCombination key);
    void keep(const Record& row);

    const QString alias_;
    tedittext* box_ = nullptr;
};

} // namespace korvel
