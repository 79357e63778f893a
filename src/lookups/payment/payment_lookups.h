#pragma once

// How a sale or a movement is paid: the payment condition, the front store's list of them, and the document type.

#include "framework/controls/choices.h"
#include "framework/query/editors.h"
#include "lookups/patterns/name_lookup.h"
#include "lookups/patterns/pick_list.h"

namespace korvel {

/// A payment condition by the start of its name, in order of names, so that "30" comes before "30-60". Its rate
/// goes to the note's `mTxFinan` and to the form's box `txtTxFinan`, where they are. F3 is the box's own search of
/// the payment conditions, which a host offers by setting `nomeinterno` to "FORMADEPAGAR".
class tcondpag : public NameLookup {
public:
    explicit tcondpag(Workstation& ws);

    tedittext txtCondPag{ws};

protected:
    Cursor readByOid(Oid reference) override;
    Cursor readByName(const QString& start) override;
    QString tableOfNames() const override { return "FORMADEPAGAR_R"; }
    bool take(const QString& text) override;
    void forget() override;
    void showReference() override;

private:
    void passRate(const Decimal& rate);
};

/// A payment condition that the sales system may use, from `CondPag` (OID, NOME, TAXAPADRAO).
class tcondpagfl : public PickList {
public:
    explicit tcondpagfl(Workstation& ws);

    tcombobox cboCondPag{ws};
};

struct DocumentKinds {
    /// The root of the only kind to offer; 0 offers every kind.
    Oid filtrartipo = 0;
    /// Only the types that sales offer. Card administrators and finance companies are offered either way.
    bool documento_utilizado_na_venda = true;
};

/// A payment document type, or a card administrator or finance company acting as one, from `Documen`
/// (OID, CID, TIPO, NOME): TIPO is the root of its kind.
class ttipodoc : public PickList {
public:
    explicit ttipodoc(Workstation& ws, DocumentKinds kinds = {});

    tcombobox cboTipoDoc{ws};
};

/// Every document type of the kinds, with the root of its kind as TIPO.
Statement documentTypes(const Workstation& ws, DocumentKinds kinds);

} // namespace korvel
