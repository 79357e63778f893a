#pragma once

// States, cities, countries and addresses.

#include "framework/controls/choices.h"
#include "framework/query/editors.h"
#include "lookups/patterns/code_lookup.h"
#include "lookups/patterns/pick_list.h"

namespace korvel {

/// A state and a city of it, each in a combo whose `oid` the host reads. The city list follows the state. A city
/// that the state does not have leads to the cities that sound like it, or to its registration, unless the user's
/// `INCLUI_CIDADE_FRENTE_DE_LOJA` forbids that. Each instance keeps its own lists.
class tlocalidade : public Container {
public:
    explicit tlocalidade(Workstation& ws);
    ~tlocalidade() override;

    /// The check of the state; `reportsMiss` false keeps an unknown state quiet, `ignoresEsc` checks after Esc too.
    bool validState(bool reportsMiss = true, bool ignoresEsc = false);
    /// The check of the city; `offersRegistration` false refuses an unknown city at once.
    bool validCity(bool offersRegistration = true);
    /// Reads the cities of the state on the current row of the state list.
    void atualizacidades();
    /// What follows a city that the state does not have: false refuses it.
    bool cadastracidade();

    tlabel lblCidade{"Cidade:"};
    tlabel Tlabel1{"Estado:"};
    tcombobox cboEstado{ws, tcombobox::Style::Typed, "@! AA"};
    tcombobox cboCidade{ws};

    QString nomecursorestado;
    QString nomecursorcidade;
    /// The state and the city of the last checks that accepted.
    QString cuf_anterior;
    QString ccidade_anterior;

private:
    Cursor& states() const { return ws.areas[nomecursorestado]; }
    Cursor& cities() const { return ws.areas[nomecursorcidade]; }
    /// The city is empty, or refused: it names no city.
    void forgetCity();
    /// The cities whose names begin so, the one of that very name first; an empty state is any state, unless
    /// `isInStateAlways`.
    Cursor citiesLike(const QString& name, const QString& state, bool isInStateAlways);

    /// What the last unknown city led to.
    QString registeredIn_;
    bool isSimilarTaken_ = false;
};

/// A state of the legacy table `Estados` (Sigla, Nome, CodICMS) by its code, or the start of it. It cannot be left
/// empty unless `obriga` is turned off. F3, Down on the empty box or a double click lists the states.
class testados : public CodeLookup {
public:
    explicit testados(Workstation& ws);

    tedittext txtEstado{ws, "@! AA"};

protected:
    bool seek(Cursor& codes, const QString& code) const override;

private:
    bool search();
};

/// A country; `oid` holds it. The list `curTPais` is shared by the countries on a form.
class tpais : public PickList {
public:
    explicit tpais(Workstation& ws);

    tcombobox tcombopais{ws, tcombobox::Style::List};
};

/// An address of one kind of a person, for choosing a delivery address for example. The list's first row is blank,
/// so that the choice can be cleared.
class tendereco : public Container {
public:
    /// The list lives under `ccursor_endereco`.
    tendereco(Workstation& ws, const QString& ccursor_endereco);

    /// Lists the addresses of kind `ctipo_endereco` of `noid_busca`.
    void atualizar_enderecos();

    tlabel Tlabel11{"Endereço de Entrega"};
    tcombobox cboEndEntrega{ws, tcombobox::Style::List};
    /// The internal name of the kind of address.
    QString ctipo_endereco = "ENDERECO_COMERCIAL";
    Oid noid_busca = 0;
    /// The address chosen; 0 for none.
    Oid noid_endereco_selecionado = 0;
    bool lEndereco_Obrigatorio = false;

private:
    Verdict check();
    void showChoice();
    Cursor& addresses() const { return ws.areas[ccursor_endereco_]; }

    const QString ccursor_endereco_;
};

/// A city by the start of its name, kept in the box's `oid`. On a register form the box searches by `Nome` and
/// offers the order "Cidades".
class tcidade : public Container {
public:
    explicit tcidade(Workstation& ws);

    tlabel lblCidade{"Cidade:"};
    tedittext txtCidade{ws};
};

} // namespace korvel
