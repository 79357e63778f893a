#pragma once

#include "framework/controls/choices.h"
#include "lookups/patterns/code_lookup.h"

namespace korvel {

/// A branch of the active company that the user may use, from the work area `Filiais`. A refresh fills an empty
/// combo with the user's default branch, unless the host clears `cboFilial.onRefresh`. A host whose users are told
/// of a wrong code in other words gives them as `miss`.
class tfilial : public CodeLookup {
public:
    explicit tfilial(Workstation& ws, QString miss = "Código da filial inválido.");

    tcombobox cboFilial{ws};
    /// Every accepted entry loads its branch's parameters into the context.
    bool trocarparametrofilial = true;

    /// Without the branches the box keeps what it holds.
    void refresh() override;

protected:
    void accepted(const Record& branch) override;

private:
    void fillWithDefaultBranch();
};

struct PlaceList {
    /// False lists only the deposits.
    bool temfilial = true;
    /// Also the branches that the user may not use.
    bool TodasFiliais = false;
};

/// A branch or a closed deposit. A deposit's code begins with a letter, and its start is enough.
class tfilialdeposito : public CodeLookup {
public:
    explicit tfilialdeposito(Workstation& ws, PlaceList list = {});

    /// Reads the list again. The branches are left open as `curFilialDep`.
    void Init();
    /// The check without its warning and without loading anything. An empty combo passes.
    bool validardepositofilial() { return entry().isEmpty() || identify(entry()); }

    tcombobox cboFilDep{ws};
    /// An accepted branch loads its parameters. Of several of these on a form, only the first should.
    bool trocaparametrosfilial = true;
    /// The list: CODIGO, NOME, and the OID of a branch (7 for a deposit).
    Cursor aLstFilDep{{Column::memo("CODIGO"), Column::memo("NOME"), Column::integer("OID")}};

protected:
    Cursor* openCodes() override { return &aLstFilDep; }
    QString normalised(const QString& text) const override;
    bool seek(Cursor& codes, const QString& code) const override;
    void accepted(const Record& place) override;
    void showReference() override;

private:
    bool openBranches();
    void add(const Record& row, const QString& codeColumn, Oid branch);

    const PlaceList list_;
};

} // namespace korvel
