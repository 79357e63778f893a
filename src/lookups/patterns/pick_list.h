#pragma once

#include "framework/controls/choices.h"
#include "lookups/patterns/lookup.h"
#include "platform/sql/statement.h"

namespace korvel {

/// The rows of a pick list.
struct ListSource {
    QString alias;
    /// Gives at least `OID` and `NOME`.
    Statement statement;
    Handle Workstation::*database = &Workstation::nhHv;
    /// The first row whose name begins with an entry, in capitals, once neither the chosen row nor an equal name
    /// was found.
    bool ignoresCase = false;
    /// Delete empties the combo.
    bool emptiedByDelete = false;
    /// When the lookup dies, the rows under the alias are closed: always, or only when they were not open before.
    enum class Closing { Never, Always, WhenOpenedHere } closing = Closing::Never;
};

/// A combo of names, read once. An entry names the row that was chosen in the list, else the first of that very name,
/// else the first that begins so. The rows are also open under the source's alias, on the row of the reference.
class PickList : public Lookup {
public:
    /// The reference: 7 for none, 0 after an entry that names no row. To show one, set it and refresh.
    Oid oid = oid::none;

protected:
    PickList(Workstation& ws, LookupSettings settings, ListSource source);
    ~PickList() override;

    /// For the constructor, once; it reads the list.
    void place(tcombobox& combo, const std::vector<Layout>& following = {});
    /// The lookup's own steps for an entry that was accepted.
    virtual void accepted(const Record&) {}
    /// The list as it was read, on the row of the reference.
    Cursor& rows() { return rows_; }

    bool take(const QString& text) override;
    void forget() override;
    void showReference() override;

private:
    void readList();
    bool seek(const QString& text);
    void showCurrentRow();

    const ListSource source_;
    /// The rows under the alias were not open before this lookup.
    const bool AbertoAqui;
    tcombobox* combo_ = nullptr;
    /// Its own copy: another list of the same class takes the alias over.
    Cursor rows_;
};

} // namespace korvel
