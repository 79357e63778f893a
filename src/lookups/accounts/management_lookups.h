#pragma once

// A management chart with one of its accounts (a cost centre), and a fixed asset by the start of its description.

#include "framework/query/editors.h"
#include "lookups/patterns/pick_list.h"

namespace korvel {

/// A management chart, from `curPlanGer`. An entry of that very name wins over one that only begins so; an empty
/// entry, or one that names no chart, leaves no chart (7).
class tplanogerencial : public PickList {
public:
    explicit tplanogerencial(Workstation& ws);

    tcombobox cboPlanoGerencial{ws};

protected:
    bool take(const QString& text) override;
};

/// A management chart and an account of it, typed as its code or picked in the chart's tree (F3). The account box
/// opens once a chart is chosen, and empties when the chart goes.
class tplanosecontasgerenciais : public Container {
public:
    explicit tplanosecontasgerenciais(Workstation& ws);

    tplanogerencial TPlanoGerencial{ws};
    tlabel lblContGerenc{"Conta Gerencial"};
    /// Its `oid` is the account's, 7 for none.
    tedittext txtContGerenc{ws};
    /// The account's name, its first 30 characters.
    QString cnomeconta;

    /// The chart chosen, 7 for none.
    Oid oidcontagerencial() const { return TPlanoGerencial.oid; }
    void refresh() override;

private:
    Verdict checkAccount();
    bool pickInTree();
    void forgetAccount();
};

/// A fixed asset, by the start of its description or picked in the asset search (F3 on an empty box), of the
/// branch `cFilial` when that is set.
class tpatrimonio : public Container {
public:
    explicit tpatrimonio(Workstation& ws);

    tlabel lblPatrimonio{"Patrimônio"};
    tedittext txtPatrimonio{ws};
    /// The code of the asset chosen.
    QString cCodPatr;
    QString cFilial;
    /// The description in the box came from a pick, and needs no search.
    bool isPicked = false;

private:
    Cursor findAssets(const Statement& condition);
    bool pick();
    Verdict check();

    /// The assets of the last search.
    Cursor ResDesc;
};

} // namespace korvel
