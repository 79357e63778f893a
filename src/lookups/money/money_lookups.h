#pragma once

// The pick lists of cash boxes, accounts, billing types, standard histories and currencies.

#include "framework/controls/editor.h"
#include "lookups/patterns/pick_list.h"

namespace korvel {

/// `CAIXABANCARIA.TIPO`, as a filter.
enum class AccountKind { Any = 0, Bank = 1, CashBox = 2 };

struct HolderList {
    AccountKind caixaoubanco = AccountKind::Any;
    /// The banks themselves, and the cash boxes.
    bool SelectPessoaBancaria = false;
};

/// A cash box or bank account of the user's branches, shown with its code: "001 Caixa 1". The rows are open as
/// `CaixaBancaria_R` (OID, NOME, TIPO). The cash-closing program lists only the cash boxes that some user has.
class tlocalporta : public PickList {
public:
    explicit tlocalporta(Workstation& ws, HolderList list = {});

    tcombobox cboCxaBan{ws};
};

/// The same by name only, in `ContadeCobranca`.
class tcontadecobranca : public PickList {
public:
    explicit tcontadecobranca(Workstation& ws, AccountKind caixaoubanco = AccountKind::Any);

    tcombobox cboContadeCobranca{ws};
};

class ttipodecobranca : public PickList {
public:
    explicit ttipodecobranca(Workstation& ws);

    tcombobox cboTipodeCobranca{ws};
};

/// A standard history, with its text. A miss keeps the reference, and a refresh changes nothing.
class thistpad : public PickList {
public:
    explicit thistpad(Workstation& ws);

    tcombobox cboHistPad{ws};
    Memo txtDescr{ws, 40, 3};

protected:
    void accepted(const Record& row) override;
    bool take(const QString& text) override;
    void forget() override;
    void showReference() override {}
};

/// It cannot be left empty. A name that is no currency's is accepted, with the reference 0.
class tmoeda : public PickList {
public:
    explicit tmoeda(Workstation& ws);

    tcombobox cboMoeda{ws};

protected:
    bool take(const QString& text) override;
};

} // namespace korvel
