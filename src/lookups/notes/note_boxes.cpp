/*
 * Checks the IPI message code of an item and reads an order number from free text. For the
 * message, F3 and normal validation both end in `check`, which first lets
 * `fbuscarcodigomensagemipi` pick or pad the code and then applies the rules for the item. The
 * last key held by the `Keyboard` component tells these steps what the user did. Both steps borrow
 * `TabMens` and give back the selected work area.
 */
#include "lookups/notes/note_boxes.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "framework/procura/procura.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr auto notForIpi = "Mensagem não é para IPI";

/// `TabMens`, opened for the time that one lives when it was not open.
class OpenMessages {
public:
    explicit OpenMessages(Workstation& ws) : ws_{ws}, isOpenedHere_{!ws.areas.isOpen("tabmens")}
    {
        if (isOpenedHere_)
            abrearq(ws, "tabmens.cad");
    }
    ~OpenMessages()
    {
        // A table that was already open stays open, so these objects can be nested: only the one
        // that opened it closes it.
        if (isOpenedHere_)
            ws_.areas.close("tabmens");
    }
    // A copy would close the table a second time.
    Q_DISABLE_COPY_MOVE(OpenMessages)

    Cursor& messages() const { return ws_.areas["tabmens"]; }

private:
    Workstation& ws_;
    const bool isOpenedHere_;
};

} // namespace

tcodmensagemipi::tcodmensagemipi(Workstation& ws) : Container{ws}
{
    txtCodMensagemIPI.onKey = [this](QKeyCombination key) {
        if (key != Qt::Key_F3 || !txtCodMensagemIPI.trimmed().isEmpty())
            return false;
        // The search looks at the last key, not at this event, so F3 has to be recorded before the
        // validation starts.
        this->ws.component<Keyboard>().setLastKey(Qt::Key_F3);
        txtCodMensagemIPI.validate();
        return true;
    };
    txtCodMensagemIPI.onValid = [this] { return check(); };
    arrange(*this, horizontal({lblCodMensagemIPI, txtCodMensagemIPI}));
}

bool tcodmensagemipi::fbuscarcodigomensagemipi()
{
    // Declared before `open`, so it is destroyed after it: the table is closed first, then the
    // selection is restored.
    const KeepSelection keep{ws.areas};
    const OpenMessages open{ws};
    Cursor& messages = open.messages();
    if (txtCodMensagemIPI.trimmed().isEmpty() && ws.component<Keyboard>().lastKeyWas(Qt::Key_F3)) {
        messages.goTop();
        if (Procura(ws, messages, "Código de Mensagem", {{"CM", "Cod.Mens."}, {"DiscrMens", "Descrição"}}))
            txtCodMensagemIPI.setValue(messages.trimmed("CM"));
    }
    if (txtCodMensagemIPI.trimmed().isEmpty())
        return true;
    // The table's codes have two digits: "7" becomes "07".
    const QString code = StrZero(QString::number(leadingInteger(txtCodMensagemIPI.trimmed())), 2);
    txtCodMensagemIPI.setValue(code);
    // A code missing from the table passes here; `check` refuses it.
    if (messages.locate("CM", code) && messages.is("TIPO", "I")) {
        aviso(ws, notForIpi);
        return false;
    }
    return true;
}

Verdict tcodmensagemipi::check()
{
    const Keyboard& keyboard = ws.component<Keyboard>();
    // Escape and Up leave the box without a check, whatever it holds.
    if (keyboard.lastKeyWas(Qt::Key_Escape) || keyboard.lastKeyWas(Qt::Key_Up))
        return Verdict::Accept;
    // Down is tested first, so that it refuses without starting the search.
    if (keyboard.lastKeyWas(Qt::Key_Down) || !fbuscarcodigomensagemipi())
        return Verdict::Refuse;
    const QString code = txtCodMensagemIPI.trimmed();
    if (code.isEmpty())
        return Verdict::Accept;
    // `MaisItensNF` must hold a function, since calling an empty one throws.
    if (cOperacao == "S" && !MaisItensNF()) {
        aviso(ws, "Não há mais lugar para descrição do item na nota");
        return Verdict::Refuse;
    }

    const Decimal percentage = cOperacao == "S" ? MPercIPI : MAliqIPI;
    const KeepSelection keep{ws.areas};
    const OpenMessages open{ws};
    Cursor& messages = open.messages();
    if (!messages.locate("CM", code) || messages.is("TIPO", "I")) {
        aviso(ws, notForIpi);
        return Verdict::Refuse;
    }
    // With 5 percent, a message whose USOMENS is "N" is refused; with 0 it is accepted.
    if (percentage != 0 && QStringList{"I", "N", "S"}.contains(messages.trimmed("USOMENS"))) {
        aviso(ws, "Mensagem de IPI inválida ! Percentual de IPI não deve ser preenchido para esta mensagem.");
        return Verdict::Refuse;
    }
    return Verdict::Accept;
}

tnumped::tnumped(Workstation& ws) : Container{ws}
{
    txtNumPed.setLength(15);
    txtNumPed.onValid = [this] {
        const QString text = txtNumPed.trimmed();
        // "123/A" gives 123, while "A12" and an empty box give `oid::none`. No text is refused.
        txtNumPed.oid = !text.isEmpty() && text.front().isDigit() ? leadingInteger(text) : oid::none;
        return Verdict::Accept;
    };
    txtNumPed.onRefresh = [this] {
        // Without a number the typed text stays; with one it is rewritten, so "123/A" becomes
        // "123".
        if (isSet(txtNumPed.oid))
            txtNumPed.setValue(QString::number(txtNumPed.oid));
    };
    arrange(*this, horizontal({Tlabel12, txtNumPed}));
}

} // namespace korvel
