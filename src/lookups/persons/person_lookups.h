#pragma once

#include "lookups/patterns/name_lookup.h"

namespace korvel {

/// A customer, left open as `Cliente`. When several names begin with the entry, the user picks one. A miss, or a
/// cancelled pick, drops the reference.
class tcliente : public NameLookup {
public:
    explicit tcliente(Workstation& ws);

    tedittext txtCodClie{ws};
    /// The host's kind of exit. A purchase return, "3", names a supplier.
    QString tiposaida;

protected:
    Cursor readByOid(Oid reference) override;
    Cursor readByName(const QString& start) override;
    QString tableOfNames() const override;
    bool search() override;
    bool take(const QString& text) override;
    void forget() override;

private:
    QString view() const;
    Cursor pickNamesake(const Statement& condition);
};

/// A supplier, left open as `Fornece`: the first whose name begins with the entry. A miss keeps the reference.
class tfornecedor : public NameLookup {
public:
    explicit tfornecedor(Workstation& ws);

    tedittext txtCodFor{ws};
    /// The host's kind of entry. A sale return, "3", names a customer.
    QString tipoentra;
    /// See `brwForne`.
    bool glClassificaClie = false;

protected:
    Cursor readByOid(Oid reference) override;
    Cursor readByName(const QString& start) override;
    QString tableOfNames() const override;
    bool search() override;

private:
    Cursor read(const Statement& condition);
};

} // namespace korvel
