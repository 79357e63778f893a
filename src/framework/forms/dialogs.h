#pragma once

#include "framework/controls/buttons.h"
#include "framework/controls/choices.h"
#include "framework/controls/display.h"
#include "framework/controls/editor.h"
#include "framework/controls/layout.h"

namespace korvel {

/// A dialog with OK and Cancel. The derived form says what OK does; Cancel and Esc release it (see `wasCancelled`).
class tformmov : public tform {
public:
    explicit tformmov(Workstation& ws, const QString& caption = "Form Movimento", const QString& name = {},
                      std::source_location where = std::source_location::current())
        : tform{ws, caption, name, where}
    {
    }

    /// The row of the two buttons, for the form's layout.
    Layout buttons() { return horizontal({stretch(), Tbuttonok1, Tbuttoncancel1}); }

    tbuttonok Tbuttonok1{ws};
    tbuttoncancel Tbuttoncancel1{ws};
};

/// The frame of a wizard. Only Cancel has an action; the pages and the rest belong to the derived form.
class tformassistente : public tform {
public:
    using tform::tform;

    /// The line and the row of buttons under it, for the form's layout.
    Layout buttons();

    ttbbutton cmdAnterior{ws, "< \\<Anterior"};
    ttbbutton cmdProximo{ws, "\\<Próximo >"};
    ttbbutton cmdTerminar{ws, "\\<Terminar"};
    ttbbutton cmdCancelar{ws, "\\<Cancelar", [this] { release(); }};
    ttbbutton cmdAjuda{ws, "A\\<juda"};
};

/// The program's name and version, and the company.
class tformabout : public tform {
public:
    explicit tformabout(Workstation& ws);

    tlabel lblSistema;
    tlabel lblVersao;
    tlabel lblCliente;
    tbutton cmdOk{ws, "\\<Ok", [this] { release(); }};
};

/// A warning that closes only after the user has ticked that they agree.
class tformmsgconfirm : public tform {
public:
    tformmsgconfirm(Workstation& ws, QString message);

    QString lsMensagem;
    Memo edtMensagem{ws, 60, 8};
    tcheckbox chkConcordo{ws, "Concordo com a mensagem acima"};
    tbuttonok btnOK{ws};
    Image Image1{QStyle::SP_MessageBoxCritical};
};

/// Makes the form ask for a password first: it opens with the focus in the box, drops the keys typed before it
/// showed, and keeps the focus in the box at an Enter while it is empty, so that no key meant for the screen behind
/// carries the focus on to a button. The form must be arranged.
void askPasswordFirst(tform& form, Editor& password);

} // namespace korvel
