#pragma once

// Charts of accounts and their ledger accounts, finance companies, and the search of fixed assets.

#include "framework/controls/choices.h"
#include "framework/forms/dialogs.h"
#include "framework/query/editors.h"
#include "lookups/patterns/name_lookup.h"
#include "lookups/patterns/pick_list.h"

namespace korvel {

/// A chart of accounts, by its name or the start of it, from `PlanoDeContas_R`. An empty entry, or a name of no chart,
/// is accepted without a chart (7).
class tplacont : public PickList {
public:
    explicit tplacont(Workstation& ws);

    tcombobox cboPlanoDeContas{ws};

protected:
    bool take(const QString& text) override;
};

/// A chart and one of its ledger accounts, typed as its code with the levels separated by dots or picked in the
/// chart's tree (F3, at any time). The account box opens once a chart is chosen. The host may admit only the
/// accounts with fixed-asset settings, and of those only some kinds.
class tplanosecontas : public Container {
public:
    explicit tplanosecontas(Workstation& ws, bool lSoContasDoAtivo = false);

    /// The fixed-asset kinds admitted, one per digit: 13 admits 1, the assets, and 3, the corrections.
    void setTipoContas(int nTipoContas);

    tplacont TPlaCont1{ws};
    tlabel lblContGerenc{"Conta Contábil"};
    tedittext txtContaContabil{ws};
    /// The name of the account chosen.
    QString cNomeConta;
    const bool lSoContasDoAtivo;

    void refresh() override;

private:
    Verdict checkChart();
    Verdict checkAccount();
    bool pickInTree();
    void forgetAccount();

    std::vector<int> kinds_;
    Oid chart_ = oid::none;
};

/// The analytic accounts of a chart that have fixed-asset settings of those kinds (of any kind without one), and the
/// synthetic accounts whose codes begin theirs, in the order of the codes: HierarquiaMascara, Nivel, Nome,
/// Atualizado, OID.
Cursor assetAccountsTree(Workstation& ws, Oid chart, const std::vector<int>& kinds);

/// A finance company by the start of its name. F3, on an empty box or one that names none, opens `brwFinan`; a name
/// picked there is read back by its OID while the box shows it.
class tfinanceira : public NameLookup {
public:
    explicit tfinanceira(Workstation& ws);

    tedittext txtrfinanceira{ws};

protected:
    Cursor readByOid(Oid reference) override;
    Cursor readByName(const QString& start) override;
    QString tableOfNames() const override { return "FINANCEIRA_R"; }
    bool search() override;
    bool take(const QString& text) override;
    void forget() override;
};

/// "Consulta Financeiras": the finance companies whose names begin so. A pick leaves `Financeira` on the company.
class brwFinan : public tformmov {
public:
    explicit brwFinan(Workstation& ws);

    /// True after a pick.
    bool picked();

    tedittext txtNome{ws};

private:
    void find();

    bool isPicked_ = false;
};

/// "Consulta Patrimônio": a fixed asset by its code or by the start of its description, of one branch when given.
/// Gives the code chosen, and its description in `descricao`; empty after Cancel.
class brwPatrimonio : public tformmov {
public:
    explicit brwPatrimonio(Workstation& ws, QString cFilial = {});

    QString chosen();

    tedittext txtCodPatr{ws};
    tedittext txtDescr{ws};
    QString descricao;

private:
    void find();
    void choose(const Record& asset);

    const QString cFilial_;
    QString lOK;
};

} // namespace korvel
