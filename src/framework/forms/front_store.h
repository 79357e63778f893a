#pragma once

// The classes that the front-store screens are built from.

#include "framework/controls/grid.h"
#include "framework/forms/dialogs.h"
#include "framework/protocol/handler.h"

#include <QToolBar>

namespace korvel {

using lbl = tlabel;
using txt = Editor;
using edt = Memo;
using cbo = tcombobox;
using lst = ListBox;
using chk = tcheckbox;
using opt = QRadioButton;
using opg = OptionGroup;
using cmd = tbutton;
using cmdcancelar = tbuttoncancel;
using grd = Grid;
using pgf = tpageframe;
using cnt = Container;
using ctl = Container;
using cmg = Container;
using img = Image;
using tmr = Timer;
using spn = tspinner;
using tbr = QToolBar;

/// A front-store form: it has a close button, and a font to be read from a step away.
class frm : public tform {
public:
    explicit frm(Workstation& ws, const QString& caption = "Form2", const QString& name = {},
                 std::source_location where = std::source_location::current());
};

/// A front-store dialog, which stays on top.
class frmdlg : public frm {
public:
    explicit frmdlg(Workstation& ws, const QString& caption = "frmDlg", const QString& name = {},
                    std::source_location where = std::source_location::current());
};

/// A message that counts down and closes by itself; with a time-out of 0 it waits for OK.
/// `run()` holds the caller until then, and `open()` does not.
class frmmsgtimeout : public frmdlg {
public:
    frmmsgtimeout(Workstation& ws, const QString& title, const QString& message, int seconds = 0);

    int nTimeCount;
    tmr Tmr1{ws, std::chrono::seconds{1}, [this] { tick(); }};
    lbl lblMessage;
    lbl lblTimeout;
    img Img1{QStyle::SP_MessageBoxInformation};
    cmd cmdOK{ws, "OK", [this] { release(); }};

private:
    void tick();
    void showCount();

    QDateTime ntimeout_;
};

/// The template of the find dialogs. The derived one gives the grid its cursor through `showRows`, gives
/// `cmdLocalizarAgora` its search, and arranges the form: `arrange(*this, vertical({searchBar(), results()}))`.
class frmdlgpesquisa : public frmdlg {
public:
    /// `tnDeslocamento` moves it down and to the right, so that the dialog under it stays in sight.
    explicit frmdlgpesquisa(Workstation& ws, int tnDeslocamento = 0, const QString& name = {},
                            std::source_location where = std::source_location::current());

    /// Runs the dialog, and returns `lNumeroRegistroEncontrado` however it was closed.
    int find();
    /// Binds the grid and goes to the first row.
    void showRows(Cursor& cursor, std::vector<GridColumn> columns);
    /// The field chooser, the search text and the search button; a dialog with filters of its own leaves it out.
    Layout searchBar();
    /// The grid, the outcome and the close button.
    Layout results();

    /// The row that was found or moved to, shown white on black; 0 for none.
    int lNumeroRegistroEncontrado = 0;

    img Img1{QStyle::SP_FileDialogContentsView, 32};
    lbl Lbl1{"Pesquisar em:"};
    cbo cboCampos{ws, cbo::Style::List};
    lbl Lbl2{"por:"};
    txt txtProcurar{ws};
    grd grdPlanilha{ws};
    cmdcancelar cmdFechar{ws, "Fecha\\<r"};
    cmd cmdLocalizarAgora{ws, "\\<Localizar agora"};
    lbl lblMsg{"Resultado da pesquisa..."};
};

} // namespace korvel
