#pragma once

// The two dialogs of a city that is not registered for the state typed: the cities that sound like it, and the
// registration of a new one.

#include "framework/controls/buttons.h"
#include "framework/controls/choices.h"
#include "framework/forms/dialogs.h"
#include "framework/query/editors.h"

namespace korvel {

/// The four-character phonetic code of a name: its first letter and the digits of the consonants that follow.
/// Names that sound alike share it. Letters other than A to Z separate like vowels.
QString soundex(const QString& name);

/// "Cadastro de Cidades": a new city of a state, with its area code. The state list is the dialog's own.
class NovaCidade : public tformmov {
public:
    /// Proposes a name; a state that is set is chosen at start.
    NovaCidade(Workstation& ws, const QString& name, Oid state = oid::none);
    /// Shows a registered city's name.
    NovaCidade(Workstation& ws, Oid city, Oid state);

    /// Runs the dialog; true when a city was registered.
    bool registered();

    tedittext txtCidade{ws};
    tedittext txtDDD{ws, "999"};
    tcombobox cboEstado{ws, tcombobox::Style::Typed, "@! AA"};
    tlabel lblEstado;
    /// The two letters of the state of the city registered.
    QString cEstadoAux;

private:
    void build(Oid state);
    Verdict checkState();
    void save();
    bool isDuplicate(const QString& name);

    Cursor states_;
    bool isRegistered_ = false;
};

/// "Cidade não cadastrada": the registered cities that sound like the name typed, in `curCidadesTemp` (NOME).
/// It closes only through its buttons, and leaves the list on the city highlighted.
class SelecionaCidade : public tform {
public:
    SelecionaCidade(Workstation& ws, const QString& pcCidade);

    /// "S" takes the city highlighted, "I" registers a new one, "C" cancels.
    QString answer();

    tedittext txtCidade{ws};
    ListBox lstCidades{ws};
    tbutton cmdSelecionar{ws, "\\<Selecionar", [this] { close("S"); }};
    tbutton cmdIncluir{ws, "\\<Incluir", [this] { close("I"); }};
    tbutton cmdCancelar{ws, "Cancela\\<r", [this] { close("C"); }};
    QString retorno;

private:
    void close(const QString& answer);
};

} // namespace korvel
