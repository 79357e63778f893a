/*
 * Builds and runs the dialog that spreads one amount over up to three linked account grids, or
 * shows such a spread read-only. The constructor reads the chart's plans, fills the header fields
 * and hooks up the buttons, keys and grids; show turns away a chart with nothing to allocate to
 * and otherwise runs until leave stores an exit. Cell edits work directly on the caller's tree, so
 * it has already changed before OK is pressed, and cancelling does not roll it back here. Shortcut
 * keys and the context menu both end in runCommand, which acts on the grid numbered in
 * GridSelecionado.
 */
#include "management/ui/allocation_form.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/controls/shortcut_menu.h"
#include "framework/forms/tree_picker.h"

namespace korvel {
namespace {

QString sourceName(Workstation& ws, Oid source)
{
    return query(ws, ws.nhHv, {"select NOME from FONTEDOVALOR_R where OID = ?", source}).trimmed("NOME");
}

} // namespace

KorwRGer::KorwRGer(Workstation& ws, AllocationTree& tree, const AllocationRequest& request)
    : tform{ws, "Lançamentos Gerenciais", "KorwRGer"}, tree_{tree}, request_{request}
{
    plans_ = readPlans(ws, request.chart);
    cboPlanoGerencial.setValue(plans_.chartName);
    txtValorTotal.setValue(request.value);
    txtTipo.setValue(sourceName(ws, request.source));
    txtDocumento.setValue(request.document);
    for (Editor* shown : std::initializer_list<Editor*>{&cboPlanoGerencial, &txtValorTotal, &txtTipo, &txtDocumento}) {
        shown->setReadOnly(true);
        shown->tabStop = false;
    }

    const bool consult = request.consult;
    // A consultation is never obligatory, whatever the operation type says. For entry the answer
    // depends on the record that the tipoper area stands on when the form is built.
    const bool obligatory = !consult && isObligatory(ws, ws.areas["tipoper"].integer("oid"), request.source);
    Tbuttonok1.setVisible(!consult);
    // Three button sets result: OK and Cancel for entry, Back and Next for a consultation, and
    // Cancel alone for a consultation without navigation.
    Tbuttoncancel1.setVisible(!consult || request.noNavigation);
    Tbuttoncancel1.setEnabled(!obligatory);
    TcmdBackPage1.setVisible(consult && !request.noNavigation);
    TcmdNextPage1.setVisible(consult && !request.noNavigation);

    for (int number = 1; number <= 3; ++number)
        setUpGrid(number);

    Tbuttonok1.onClick = [this] {
        // A fault keeps the form open with the tree as it is, so the user can correct it and press
        // OK again.
        if (const std::optional<QString> fault = confirmationFault(tree_, plans_.plans, request_.value)) {
            aviso(this->ws, *fault);
            return;
        }
        leave(FormExit::Confirmed);
    };
    Tbuttoncancel1.onClick = [this, consult] {
        // A consultation has nothing to lose, so the question is skipped there.
        if (consult || SimNao(this->ws, "O rateio não será gravado, deseja realmente cancelar ?"))
            leave(FormExit::Cancelled);
    };
    TcmdBackPage1.onClick = [this] { leave(FormExit::Back); };
    TcmdNextPage1.onClick = [this] { leave(FormExit::Next); };

    onKey = [this, consult](QKeyCombination key) {
        if (key.key() == Qt::Key_Escape && TcmdBackPage1.isVisible()) {
            leave(FormExit::Back);
            return true;
        }
        if (key.key() == Qt::Key_Escape)
            return true; // only the buttons close this form
        if (consult || key.keyboardModifiers() != Qt::NoModifier)
            return false;
        switch (key.key()) {
        // Command numbers follow the menu and not the keys: 1 adds a row, 2 deletes it, 3 searches
        // for an account, 4 adds a row and then searches.
        case Qt::Key_F2: return runCommand(1);
        case Qt::Key_F4: return runCommand(2);
        case Qt::Key_F3: return runCommand(3);
        case Qt::Key_F5: return runCommand(4);
        default: return false;
        }
    };
    arrangeControls();
}

void KorwRGer::setUpGrid(int number)
{
    Grid& grid = grdPlano[number - 1];
    const Plan& plan = plans_.plans[number - 1];
    lblPlano[number - 1].setText(plan.caption);
    const bool editable = !request_.consult && plan.exists();
    // The account check below keeps this reference, so the caller's tree has to outlive the form.
    Cursor& level = tree_.level(number);

    GridColumn account{.field = "conta", .title = "Conta", .width = 16, .editable = editable};
    account.onValid = [this, number, &level] {
        const Plan& plan = plans_.plans[number - 1];
        const Qt::Key key = keyboard.lastKey().key();
        // Leaving the cell through a command key skips the account check, because the command may
        // delete the row or give it another account. A refusal here would hold the user in the
        // cell.
        if (key == Qt::Key_F2 || key == Qt::Key_F3 || key == Qt::Key_F4 || key == Qt::Key_F5) {
            forgetChangedAccount(level, plan);
            return Verdict::Accept;
        }
        const Verdict verdict = acceptIf(checkAccount(this->ws, level, plan, level.text("conta")));
        refreshGrids();
        return verdict;
    };
    GridColumn share{.field = "percentual", .title = "%", .picture = "999.99", .width = 7, .editable = editable};
    share.onValid = [this, number] {
        // The check comes before the conversion, so a refused percentage returns before
        // convertEdited touches the tree. The value from before the edit is handed over as well,
        // since the cell already holds the new one.
        if (const std::optional<QString> fault = shareFault(tree_, number, EditedColumn::Percentage, request_.value)) {
            aviso(this->ws, *fault);
            return Verdict::Refuse;
        }
        convertEdited(tree_, number, EditedColumn::Percentage, request_.value,
                      grdPlano[number - 1].valueBeforeEdit().number());
        refreshGrids();
        return Verdict::Accept;
    };
    GridColumn value{
        .field = "valor", .title = "Valor", .picture = "999,999,999.99", .width = 14, .editable = editable};
    value.onValid = [this, number] {
        if (const std::optional<QString> fault = shareFault(tree_, number, EditedColumn::Value, request_.value)) {
            aviso(this->ws, *fault);
            return Verdict::Refuse;
        }
        convertEdited(tree_, number, EditedColumn::Value, request_.value,
                      grdPlano[number - 1].valueBeforeEdit().number());
        refreshGrids();
        return Verdict::Accept;
    };
    grid.setCursor(level, {account, {.field = "nome", .title = "Nome", .width = 30}, share, value});
    grid.setLines(5);
    grid.setEnabled(plan.exists());
    grid.onGotFocus = [this, number] { GridSelecionado = number; };
    grid.onRightClick = [this, number, editable] {
        if (!editable)
            return;
        // The menu command takes its grid from this number, so it is set here without relying on
        // the right click to move the focus.
        GridSelecionado = number;
        menulib FuncoesRateio;
        FuncoesRateio.showmenu({{"\\<Adicionar\tF2"},
                                {"\\<Excluir\tF4"},
                                {menulib::separator},
                                {"\\<Procurar Conta\tF3"},
                                {"A\\<dicionar e Procurar\tF5"}},
                               [this](int item) { runCommand(item < 3 ? item : item - 1); });
    };
    grid.onChange = [this, number] {
        // A new row in one grid changes what the grids below it refer to, so they restart at their
        // first row. A move in level 1 resets levels 2 and 3, a move in level 2 only level 3, and
        // a move in level 3 nothing.
        if (number < 3) {
            tree_.level(number + 1).goTop();
            if (number == 1)
                tree_.Plano3.goTop();
            refreshGrids();
        }
    };
}

void KorwRGer::arrangeControls()
{
    std::vector<Layout> levels;
    for (int number = 0; number < 3; ++number) {
        levels.push_back(lblPlano[number]);
        levels.push_back(growing(grdPlano[number]));
    }
    arrange(*this, vertical({table({{"Plano Gerencial:", cboPlanoGerencial},
                                    {"Valor:", txtValorTotal},
                                    {"Tipo:", txtTipo},
                                    {"Documento:", txtDocumento}}),
                             growing(group(" Rateio Gerencial ", vertical(levels))),
                             horizontal({TcmdBackPage1, TcmdNextPage1, stretch(), Tbuttonok1, Tbuttoncancel1})}));
    grdPlano[0].focus();
}

bool KorwRGer::runCommand(int command)
{
    // Returning true even when nothing is done marks the key as handled. The flag blocks a second
    // command while one is still running, for instance while the account picker is open.
    if (isCommandRunning_ || !plans_.plans[GridSelecionado - 1].exists())
        return true;
    isCommandRunning_ = true;
    // The number is held locally because a grid that gains focus overwrites GridSelecionado.
    // Focusing this grid before the search makes findAccount read the same number.
    const int number = GridSelecionado;
    if (command == 1 || command == 4)
        addRow(tree_, number, UltimoOID);
    if (command == 2)
        deleteRow(tree_, number);
    refreshGrids();
    grdPlano[number - 1].setCurrentColumn(0);
    grdPlano[number - 1].focus();
    if (command == 3 || command == 4)
        findAccount();
    isCommandRunning_ = false;
    return true;
}

void KorwRGer::findAccount()
{
    const int number = GridSelecionado;
    Plan& plan = plans_.plans[number - 1];
    // Without a list of accounts there is nothing to pick from, so the whole form closes as
    // cancelled, not just the search.
    if (plan.accounts.failed()) {
        aviso(ws, plan.exists() ? "Não há Contas para o Plano " + plan.caption.trimmed()
                                : "Não há Contas para o Plano Gerencial " + plans_.chartName);
        leave(FormExit::Cancelled);
        return;
    }
    for (const int row : plan.accounts.visibleRows())
        plan.accounts.setAt(row, "ATUALIZADO", 0);
    plan.accounts.goTop();
    tformtreeview picker{ws, plan.accounts, "Pesquisar"};
    const QString chosen = picker.pick();
    Cursor& level = tree_.level(number);
    // Either nothing was picked or the level has no current row that could take the account.
    if (chosen.isEmpty() || level.atEnd())
        return;
    Cursor accounts = plan.accounts;
    // The picker's answer is matched against the full masked hierarchy, while the check receives
    // the account in the form that shownAccount gives for the plan's access.
    if (!accounts.locate(
            [&](const Record& account) { return account.trimmed("HIERARQUIAMASCARA") == chosen.trimmed(); }))
        return;
    // The chosen account is checked as if it had been typed; a refused one leaves the row as it was.
    if (!checkAccount(ws, level, plan, shownAccount(accounts, plan.access)))
        return;
    refreshGrids();
}

void KorwRGer::refreshGrids()
{
    for (Grid& grid : grdPlano)
        grid.refresh();
}

void KorwRGer::leave(FormExit exit)
{
    // The exit is stored before the form is released, because show returns it as soon as run ends.
    exit_ = exit;
    release();
}

FormExit KorwRGer::show()
{
    if (plans_.isEmpty) {
        aviso(ws, "Não há Contas para o Plano Gerencial " + plans_.chartName);
        return FormExit::Cancelled;
    }
    // An obligatory allocation cannot be cancelled, so a level without accounts would hold the user for good.
    if (!Tbuttoncancel1.isEnabled() && !request_.consult)
        for (const Plan& plan : plans_.plans)
            if (plan.exists() && plan.accounts.isEmpty()) {
                aviso(ws, "Não há Contas para o Plano " + plan.caption.trimmed());
                return FormExit::Cancelled;
            }
    tree_.Plano1.goTop();
    tree_.Plano2.goTop();
    tree_.Plano3.goTop();
    run();
    // Still Cancelled, the initial value, if the form ended without going through leave.
    return exit_;
}

AllocationForm allocationForm(Workstation& ws)
{
    // The returned function holds the workstation by reference, so it must not outlive it. Each
    // call builds a fresh form, and no selection or row number carries over from one page to the
    // next.
    return [&ws](AllocationTree& tree, const AllocationRequest& request) {
        KorwRGer form{ws, tree, request};
        return form.show();
    };
}

} // namespace korvel
