/*
 * Lays out small groups of controls for host forms, and drives the record navigator. A click goes
 * through `move`, which asks `antesdemover`, steps the cursor and calls `ativadesativabotoes`;
 * that sets the buttons by trial steps and ends with `registromovido`. The cursor is looked up
 * anew each time, so `tabela` may change between clicks.
 */
#include "framework/forms/containers.h"

#include "datalayer/messages.h"
#include "framework/controls/layout.h"

namespace korvel {

cntmarcardesmarcartodos::cntmarcardesmarcartodos(Workstation& ws) : Container{ws}
{
    cmdMarcar.setPicture(QStyle::SP_DialogApplyButton);
    cmdMarcar.setToolTip("Marcar todos");
    cmdDesmarcar.setPicture(QStyle::SP_DialogResetButton);
    cmdDesmarcar.setToolTip("Desmarcar todos");
    arrange(*this, horizontal({cmdMarcar, cmdDesmarcar}));
}

tnumord::tnumord(Workstation& ws) : Container{ws}
{
    arrange(*this, horizontal({Label1, txtNumOrd}));
}

tduplica::tduplica(Workstation& ws) : Container{ws}
{
    arrange(*this, horizontal({Tlabel1, Tedittext1}));
}

tlpbanco::tlpbanco(Workstation& ws) : Container{ws}
{
    // Both rows have three cells, so that the captions, the boxes and the descriptions line up.
    arrange(*this, table({{Label1, cboCxaBan, lblDescr}, {Label2, cboConta, lblDescrConta}}));
}

tnavegadorsimples::tnavegadorsimples(Workstation& ws, QString tabela) : Container{ws}, tabela{std::move(tabela)}
{
    const auto setUp = [this](tbutton& button, QStyle::StandardPixmap picture, const QString& tip,
                              std::function<void(Cursor&)> step) {
        button.setPicture(picture);
        button.setToolTip(tip);
        button.onClick = [this, step = std::move(step)] { move(step); };
    };
    setUp(cmdPrimeiro, QStyle::SP_MediaSkipBackward, "Primeiro Registro", &Cursor::goTop);
    setUp(cmdAnterior, QStyle::SP_MediaSeekBackward, "Registro Anterior", [](Cursor& rows) { rows.skip(-1); });
    setUp(cmdProximo, QStyle::SP_MediaSeekForward, "Próximo Registro", [](Cursor& rows) { rows.skip(); });
    setUp(cmdUltimo, QStyle::SP_MediaSkipForward, "Último Registro", &Cursor::goBottom);
    registromovido = [this] {
        if (form())
            form()->refresh();
    };

    arrange(*this, horizontal({cmdPrimeiro, cmdAnterior, cmdProximo, cmdUltimo}));
    // Must come after `registromovido` is set, since it calls it at once when the cursor has rows.
    // The form may not be known yet at that point, hence the check on `form()`.
    ativadesativabotoes();
}

/// Null, after a warning, when there is none. No area is selected for the move, so none has to be selected back.
Cursor* tnavegadorsimples::cursorToMove()
{
    if (!tabela.isEmpty()) {
        if (Cursor* named = ws.areas.find(tabela))
            return named;
        ws.prompts.ask({"A tabela \"" + tabela + "\" não está aberta. A tabela atual será utilizada.", titulomsg,
                        MessageBox::Icon::Information});
    }
    if (!ws.areas.selected())
        aviso(ws, "Não há tabela selecionada.");
    return ws.areas.selected();
}

void tnavegadorsimples::move(const std::function<void(Cursor&)>& step)
{
    // The veto comes before the cursor is looked up, so a refused move brings no warning about
    // areas.
    if (antesdemover && !antesdemover())
        return;
    if (Cursor* rows = cursorToMove()) {
        step(*rows);
        ativadesativabotoes();
    }
}

void tnavegadorsimples::ativadesativabotoes()
{
    Cursor* rows = cursorToMove();
    const bool hasRows = rows && !rows->isEmpty();
    // A step past the last row leaves the cursor at its end, on no row, so it is brought back
    // before the trial steps.
    if (hasRows && rows->atEnd())
        rows->goBottom();
    const auto canStep = [&](int step) {
        if (!hasRows)
            return false;
        // The trial step really moves the cursor; `keep` puts it back when the lambda ends, after
        // the result has been taken.
        const KeepRow keep{*rows};
        return rows->skip(step);
    };

    const bool canGoBack = canStep(-1);
    const bool canGoOn = canStep(1);
    cmdPrimeiro.setEnabled(canGoBack);
    cmdAnterior.setEnabled(canGoBack);
    cmdProximo.setEnabled(canGoOn);
    cmdUltimo.setEnabled(canGoOn);
    // This also runs when a host calls the method itself, so `registromovido` must not call back
    // into it, or the two would go round without end. Without rows it is not called.
    if (hasRows && registromovido)
        registromovido();
}

} // namespace korvel
