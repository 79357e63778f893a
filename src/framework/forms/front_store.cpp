#include "framework/forms/front_store.h"

#include "datalayer/messages.h"
#include "framework/protocol/caption.h"

namespace korvel {

frm::frm(Workstation& ws, const QString& caption, const QString& name, std::source_location where)
    : tform{ws, caption, name, where}
{
    setClosable(true);
    QFont larger;
    larger.setPointSize(font().pointSize() + 1);
    setFont(larger);
}

frmdlg::frmdlg(Workstation& ws, const QString& caption, const QString& name, std::source_location where)
    : frm{ws, caption, name, where}
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

frmmsgtimeout::frmmsgtimeout(Workstation& ws, const QString& title, const QString& message, int seconds)
    : frmdlg{ws, title, "frmmsgtimeout"}, nTimeCount{seconds}, ntimeout_{ws.clock->now().addSecs(seconds)}
{
    lblMessage.setText(withLineBreaks(message));
    lblMessage.setWordWrap(true);
    lblMessage.setColumns(40);
    lblTimeout.setShown(seconds > 0);
    if (seconds > 0) {
        showCount();
        Tmr1.start();
    }

    arrange(*this, vertical({horizontal({Img1, growing(lblMessage)}), horizontal({lblTimeout, stretch(), cmdOK})}));
}

void frmmsgtimeout::showCount()
{
    lblTimeout.setText(QString::number(nTimeCount).rightJustified(2, '0') + " segundos restantes...");
}

void frmmsgtimeout::tick()
{
    nTimeCount = std::max(0, nTimeCount - 1);
    showCount();
    if (ws.clock->now() > ntimeout_) {
        Tmr1.stop();
        release();
    }
}

frmdlgpesquisa::frmdlgpesquisa(Workstation& ws, int tnDeslocamento, const QString& name, std::source_location where)
    : frmdlg{ws, "Pesquisar...", name, where}
{
    offset = {tnDeslocamento, tnDeslocamento};
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    lblMsg.setShown(false);

    txtProcurar.onLostFocus = [this] {
        if (!txtProcurar.isEmpty())
            cmdLocalizarAgora.focus();
    };
    grdPlanilha.colors = [this](const Row& row, int) {
        return row.rowNumber() == lNumeroRegistroEncontrado ? CellColors{Qt::white, Qt::black}
                                                            : CellColors{Qt::black, Qt::white};
    };
    grdPlanilha.onChange = [this] {
        lNumeroRegistroEncontrado = grdPlanilha.cursor()->rowNumber();
        grdPlanilha.viewport()->update();
    };
    cmdLocalizarAgora.onClick = [&ws] {
        programmerBox(ws, "Implemente seu método de pesquisa aqui!", MessageBox::Icon::Information);
        programmerBox(ws, "Guarde o número do registro encontrado em lNumeroRegistroEncontrado.",
                      MessageBox::Icon::Information);
    };
}

int frmdlgpesquisa::find()
{
    run();
    return lNumeroRegistroEncontrado;
}

void frmdlgpesquisa::showRows(Cursor& cursor, std::vector<GridColumn> columns)
{
    cursor.goTop();
    grdPlanilha.setCursor(cursor, std::move(columns));
}

Layout frmdlgpesquisa::searchBar()
{
    return horizontal({Img1, Lbl1, cboCampos, Lbl2, growing(txtProcurar), cmdLocalizarAgora});
}

Layout frmdlgpesquisa::results()
{
    return vertical({grdPlanilha, horizontal({lblMsg, stretch(), cmdFechar})});
}

} // namespace korvel
