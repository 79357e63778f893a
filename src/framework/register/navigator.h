#pragma once

#include "framework/controls/buttons.h"
#include "framework/controls/display.h"
#include "framework/protocol/handler.h"
#include "framework/register/button_states.h"
#include "framework/register/query_by_form.h"

namespace korvel {

/// The record navigator: the bar that finds, walks, adds, edits and deletes the records of a register form. It knows
/// no table: all it needs is in the `QueryProperties` of the form's controls, which are bound to its `variables`.
///
/// With `ws.menu.lCadastroSPT` it saves by statements, and deletes only the cursor's row. Without it the cursor is an
/// updatable view, which it commits, and reads again every two seconds while the user only looks.
///
/// A button does its work in `onValid`, so a form's own step goes into `onClick`, which a refusal withholds.
class tescolhe : public Container {
public:
    /// The work area `sqlcursor`, by default the table's name, must be open: a view, or any cursor with the table's
    /// columns. `ws.menu.lCadastroSPT` must be set by now.
    tescolhe(Workstation& ws, QString sqltabela, QString sqlcursor = {});

    /// Starts it, once it stands on its form with all the controls.
    void Init();
    Cursor& cursor() const { return ws.areas[sqlcursor]; }

    RegisterMode mode() const { return mode_; }
    /// The controls are open: for a search, a new record or a change.
    bool EditMode() const { return mode_ != RegisterMode::Browse; }
    bool AddMode() const { return mode_ == RegisterMode::Add; }
    bool FindMode() const { return mode_ == RegisterMode::Find; }

    /// Makes the buttons, their pictures and the controls fit the mode.
    void ButtonRefresh();
    /// Makes the buttons fit the current row and the user's rights, and copies the row into the variables.
    void NavRefresh(bool pRefresh = true);
    /// Opens or closes the controls inside the widget, as the mode asks.
    void SetAllProp(const QWidget& container);
    /// Searches by what the controls hold. False when the user declined, nothing was found or a statement failed.
    bool PesquisaSQL();
    /// Inserts in add mode and updates otherwise, and tells whether the record was stored. A duplicate key is not
    /// reported: it sets `violouchave`.
    bool SqlSave();
    /// Validates the open inputs inside the widget, at any depth. Gives the first that refused, or null.
    Field* ValidaObjetos(const QWidget& container);

    const QString sqltabela;
    const QString sqlcursor;
    Handle sqlhandle = ws.nh;
    // These three know the table as "T1".
    Statement sqlwhere; ///< a condition of every search
    QString sqlfields;  ///< more items of the select list
    QString sqljoin;
    /// False leaves the writing of a view to the form, and makes Add always append an empty row.
    bool sqlupdateview = true;
    // When a view's code is taken, the next free one of the column `SQLChave` goes into the variable `SQLMemVar`.
    QString SQLChave;
    QString SQLMemVar;
    /// A form that enters its rows through a grid names it; Add then neither appends a row nor empties the variables.
    const QWidget* GridRef = nullptr;
    /// For `Init`: the form opens with its controls open on the current row.
    bool startsEditing = false;
    /// For `Init`: the form is made again over an earlier result, which counts as searched unless it has one row.
    bool isOverEarlierResult = false;

    /// The field variables: one row, with the cursor's columns. `box.bind(navigator.variables, "NOME")`; add a joined
    /// table's column before binding to it.
    Cursor variables;

    QString sqlprocura;       ///< the text of the last search; empty before the first
    bool SkipProcura = false; ///< that search found its one record by key
    bool PesqMode = false;    ///< the repeat-search button is running `cmdFind.onValid`
    bool TopFile = false;
    bool EndFile = false;
    bool Validou = true; ///< whether the control validated last accepted
    /// The row that was current when Add, Edit or Delete was last pressed. The form of a pass-through register reads
    /// the record to delete from `cursor().row(OldRec)`.
    int OldRec = 0;

    tbutton cmdTop{ws};
    tbutton cmdPrev{ws};
    tbutton cmdNext{ws};
    tbutton cmdEnd{ws};
    tbutton cmdFind{ws};
    tbutton cmdPesquisa{ws};
    tbutton cmdAdd{ws};
    tbutton cmdEdit{ws};
    tbutton cmdDelete{ws};
    tbutton cmdPrint{ws}; ///< has no action until the form gives it one
    tbutton cmdExit{ws};
    Timer Timer1{ws, std::chrono::seconds{2}};

protected:
    bool event(QEvent* event) override;

private:
    // navigator.cpp
    void setUpButtons();
    Cursor& selectCursor();
    void enter(RegisterMode mode);
    void focusFirstInput();
    void settleOnRow();
    RegisterState state();
    ButtonStates buttons() const;
    void setButtons(const ButtonStates& buttons);
    void SetCaption();
    Cursor copyOfRow() const;
    void readRow();
    void writeRow();
    void readViewAgain();

    // navigator_search.cpp
    void pressFind();
    void repeatSearch();
    Search PreenchePesquisaSQL();
    bool fetch(const Statement& select, bool capsByRowCount);

    // navigator_editing.cpp
    void beginAdding();
    void beginEditing();
    void cancel();
    Verdict save();
    Field* firstRefusing(const std::vector<Field*>& inputs);
    bool saveByStatement();
    bool saveIntoView();
    Verdict remove();

    const bool isPassThrough_ = ws.menu.lCadastroSPT;
    RegisterMode mode_ = RegisterMode::Browse;
    bool hasAppended_ = false; ///< Add gave the new record a row of its own
    Cursor beforeEdit_;
    tlabel status_;
};

} // namespace korvel
