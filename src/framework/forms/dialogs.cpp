/*
 * Builds the layouts of a few stock dialogs and wires their controls, and sets up a form so that
 * it asks for a password first.
 */
#include "framework/forms/dialogs.h"

namespace korvel {

void askPasswordFirst(tform& form, Editor& password)
{
    form.dropsTypeAhead = true;
    password.focus();
    // True takes the key, so Enter does nothing while the box is empty; once there is text, the
    // key goes its usual way. This replaces any handler set on the box before.
    password.onKey = [&password](QKeyCombination key) { return key == Qt::Key_Return && password.text().isEmpty(); };
}

Layout tformassistente::buttons()
{
    return vertical(
        {separator(), horizontal({cmdAjuda, stretch(), cmdAnterior, cmdProximo, cmdTerminar, cmdCancelar})});
}

tformabout::tformabout(Workstation& ws) : tform{ws, "Sobre", "tformabout"}
{
    lblSistema.setText(ws.program.cNomeSistema);
    lblSistema.setBold(true);
    lblVersao.setText((ws.ecf.glECF ? "Versão: 6.3 - Build: " : "Versão: ") + ws.program.mVersaoW);
    lblCliente.setText(ws.company.mEmpresa);
    lblCliente.setColumns(35);

    arrange(*this, vertical({lblSistema, lblVersao, group({}, lblCliente), horizontal({stretch(), cmdOk})}));
}

tformmsgconfirm::tformmsgconfirm(Workstation& ws, QString message)
    : tform{ws, "ATENÇÃO!", "tformmsgconfirm"}, lsMensagem{std::move(message)}
{
    edtMensagem.setReadOnly(true);
    // Bound to the member, not to the constructor's argument, so the text lives as long as the box
    // that shows it.
    edtMensagem.bind(lsMensagem);
    btnOK.setEnabled(false);
    btnOK.onClick = [this] { release(); };
    // Unticking the box disables OK again.
    chkConcordo.onChange = [this] { btnOK.setEnabled(chkConcordo.isChecked()); };

    arrange(*this, horizontal({Image1, vertical({edtMensagem, horizontal({chkConcordo, stretch(), btnOK})})}));
}

} // namespace korvel
