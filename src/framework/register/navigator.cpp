// The bar itself: its buttons, the current row and the refresh timer.

#include "framework/register/navigator.h"

#include "datalayer/services/rights.h"
#include "framework/controls/layout.h"
#include "framework/protocol/form_stack.h"
#include "framework/register/form_walks.h"
#include "framework/register/pictures.h"
#include "platform/sql/updatable_view.h"

#include <QStatusTipEvent>

namespace korvel {
namespace {

// The step is really made, under a `KeepRow`, so that asking for a neighbour does not move the bar
// off its row.
bool canStep(Cursor& rows, int step)
{
    const KeepRow keep{rows};
    return rows.skip(step);
}

} // namespace

// The members are initialised in the order of their declaration: `sqlcursor` falls back on the
// finished `sqltabela`, not on the moved parameter, and `cursor()` needs `sqlcursor`. Reordering
// the declarations would break this.
tescolhe::tescolhe(Workstation& ws, QString table, QString alias)
    : Container{ws}, sqltabela{std::move(table)}, sqlcursor{alias.isEmpty() ? sqltabela : std::move(alias)},
      variables{cursor().columns()}
{
    // The variables are one row that is overwritten again and again, so it has to exist before
    // anything is bound or set.
    variables.append();
    setUpButtons();
    // Timers also fire while a long procedure shows its progress, and that one may be walking the cursor.
    connect(&Timer1, &QTimer::timeout, this, [this, &ws] {
        if (ws.component<FormStack>().isIdle())
            guarded(ws, [this] { readViewAgain(); });
    });

    // With its width ignored, a long status text cannot widen the bar.
    status_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    arrange(*this, vertical({horizontal({cmdTop, cmdPrev, cmdNext, cmdEnd, stretch(), cmdFind, cmdPesquisa, cmdAdd,
                                         cmdEdit, cmdDelete, stretch(), cmdPrint, cmdExit}),
                             status_}));
}

void tescolhe::setUpButtons()
{
    const auto setUp = [](tbutton& button, const QIcon& picture, const char* statusText) {
        button.setIcon(picture);
        button.setIconSize({22, 22});
        // Qt sends the tip as an event that climbs from the button to its parents; `event` catches
        // it here and shows it in `status_`.
        button.setStatusTip(statusText);
    };
    setUp(cmdTop, iconOf(QStyle::SP_MediaSkipBackward), "Go to top of table");
    setUp(cmdPrev, iconOf(QStyle::SP_MediaSeekBackward), "Skip to previous record");
    setUp(cmdNext, iconOf(QStyle::SP_MediaSeekForward), "Skip to next record");
    setUp(cmdEnd, iconOf(QStyle::SP_MediaSkipForward), "Go to bottom of table");
    setUp(cmdFind, iconOf(Drawing::Magnifier), "Search for records");
    setUp(cmdPesquisa, iconOf(QStyle::SP_FileDialogDetailedView), "Search for records");
    setUp(cmdAdd, iconOf(Drawing::NewSheet), "Add new record / Save edits");
    setUp(cmdEdit, iconOf(Drawing::Pencil), "Edit existing record / Revert edits");
    setUp(cmdDelete, iconOf(QStyle::SP_TrashIcon), "Delete existing record");
    setUp(cmdPrint, iconOf(Drawing::Printer), "Print to report");
    setUp(cmdExit, iconOf(QStyle::SP_DialogCloseButton), "Exit input form");

    // `std::invoke` lets a step be either a member function of `Cursor` or a lambda. The refresh
    // follows the move, since it enables the buttons and fills the variables from the new row.
    const auto moving = [this](auto step) {
        return [this, step] {
            std::invoke(step, selectCursor());
            NavRefresh();
        };
    };
    cmdTop.onClick = moving(&Cursor::goTop);
    cmdPrev.onClick = moving([](Cursor& rows) { rows.skip(-1); });
    cmdNext.onClick = moving([](Cursor& rows) { rows.skip(); });
    cmdEnd.onClick = moving(&Cursor::goBottom);

    const auto accepting = [](auto action) {
        return [action] {
            action();
            return Verdict::Accept;
        };
    };
    cmdFind.onValid = accepting([this] { pressFind(); });
    cmdPesquisa.onValid = accepting([this] { repeatSearch(); });
    cmdEdit.onValid = accepting([this] { EditMode() ? cancel() : beginEditing(); });
    cmdExit.onValid = accepting([this] { form()->release(); });
    cmdDelete.onValid = [this] { return remove(); };
    // Add doubles as Save while the controls are open, and only then can it refuse.
    cmdAdd.onValid = [this] {
        if (EditMode())
            return save();
        beginAdding();
        return Verdict::Accept;
    };
    cmdAdd.setDefault(true);
    cmdExit.isCancel = true;
}

void tescolhe::Init()
{
    if (!form())
        return;

    cmdPesquisa.setShown(isPassThrough_);
    // Any text here counts as a search in `state()`, so it must be set before `enter` reads it. An
    // earlier result of 0 or 12 rows gives "*", one of a single row gives an empty text.
    sqlprocura = isOverEarlierResult && cursor().rowCount() != 1 ? "*" : "";
    if (startsEditing) {
        beginEditing();
    } else {
        enter(RegisterMode::Browse);
        // Blanked after `enter`, whose `NavRefresh` has just copied the current row into the
        // variables.
        variables.blank();
    }
    if (!isPassThrough_)
        Timer1.start();
}

bool tescolhe::event(QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return Container::event(event);
    status_.setText(static_cast<QStatusTipEvent*>(event)->tip());
    // Returning true ends the event here, so the tip does not climb on to the window.
    return true;
}

Cursor& tescolhe::selectCursor()
{
    ws.areas.select(sqlcursor);
    return cursor();
}

void tescolhe::enter(RegisterMode mode)
{
    // The order matters: both refreshes read the mode, and `forRow` builds on the buttons that
    // `forMode` has set. The focus comes last, because a control can take it only once it is
    // enabled.
    mode_ = mode;
    ButtonRefresh();
    NavRefresh();
    if (EditMode())
        focusFirstInput();
}

void tescolhe::focusFirstInput()
{
    for (Field* field : fieldsOf(*form())) {
        if (followsMode(*field) && field->tabStop && field->widget().isEnabled() && field->widget().isVisibleTo(form()))
            field->focus();
        // Ends at the first field that has actually become current; one that did not take the
        // focus is passed over.
        if (field->isCurrent() && followsMode(*field))
            return;
    }
}

void tescolhe::ButtonRefresh()
{
    Cursor& rows = selectCursor();
    if (!isPassThrough_ && rows.atEnd())
        rows.goTop();
    setButtons(forMode(buttons(), state()));
    SetCaption();
    SetAllProp(*form());
}

void tescolhe::NavRefresh(bool pRefresh)
{
    selectCursor();
    // While the controls are open the row must stay put, as it is the one that a save writes to.
    if (!EditMode())
        settleOnRow();
    setButtons(forRow(buttons(), state()));
    // In add mode the variables hold the new record, which a read would overwrite.
    if (!AddMode())
        readRow();
    if (pRefresh)
        form()->refresh();
}

/// Leaves a deleted row, and the place past the end, for a row that can be shown.
void tescolhe::settleOnRow()
{
    Cursor& rows = cursor();
    // Skipping a deleted last row ends past the end, so the test for the end has to come second.
    // Both flags are then taken from the final row.
    if (rows.isDeleted())
        rows.skip();
    if (rows.atEnd())
        rows.goBottom();
    EndFile = !canStep(rows, 1);
    TopFile = !canStep(rows, -1);
}

RegisterState tescolhe::state()
{
    const Cursor& rows = cursor();
    // A current row that fails the filter switches off the steps in both directions.
    const bool passesFilter = !rows.filter() || rows.filter()(rows);
    return {.mode = mode_,
            .isPassThrough = isPassThrough_,
            .hasSearched = !sqlprocura.isEmpty(),
            .isRepeatingSearch = PesqMode,
            .rowCount = rows.rowCount(),
            .hasRows = !rows.isEmpty(),
            .canGoBack = !TopFile && passesFilter,
            .canGoOn = !EndFile && passesFilter,
            .opcao = ws.menu.opcao,
            .permission = permissionOfRunningOption(ws)};
}

ButtonStates tescolhe::buttons() const
{
    // `isEnabledTo` gives each button's own setting even while the whole bar is disabled. With
    // `isEnabled` all would read as off then, and `setButtons` would make that last.
    return {.back = cmdPrev.isEnabledTo(this),
            .forward = cmdNext.isEnabledTo(this),
            .find = cmdFind.isEnabledTo(this),
            .repeatSearch = cmdPesquisa.isEnabledTo(this),
            .add = cmdAdd.isEnabledTo(this),
            .edit = cmdEdit.isEnabledTo(this),
            .remove = cmdDelete.isEnabledTo(this),
            .print = cmdPrint.isEnabledTo(this),
            .exit = cmdExit.isEnabledTo(this),
            .editCancels = cmdEdit.isCancel};
}

void tescolhe::setButtons(const ButtonStates& buttons)
{
    cmdTop.setEnabled(buttons.back);
    cmdPrev.setEnabled(buttons.back);
    cmdNext.setEnabled(buttons.forward);
    cmdEnd.setEnabled(buttons.forward);
    cmdFind.setEnabled(buttons.find);
    cmdPesquisa.setEnabled(buttons.repeatSearch);
    cmdAdd.setEnabled(buttons.add);
    cmdEdit.setEnabled(buttons.edit);
    cmdDelete.setEnabled(buttons.remove);
    cmdPrint.setEnabled(buttons.print);
    cmdExit.setEnabled(buttons.exit);
    cmdEdit.isCancel = buttons.editCancels;
}

void tescolhe::SetCaption()
{
    cmdFind.setIcon(FindMode() ? iconOf(QStyle::SP_DialogApplyButton) : iconOf(Drawing::Magnifier));
    cmdEdit.setIcon(EditMode() ? iconOf(QStyle::SP_DialogCancelButton) : iconOf(Drawing::Pencil));
    // A search also counts as `EditMode`, so without this test Add would show the save picture
    // during it.
    if (!FindMode())
        cmdAdd.setIcon(EditMode() ? iconOf(QStyle::SP_DialogSaveButton) : iconOf(Drawing::NewSheet));
}

void tescolhe::SetAllProp(const QWidget& container)
{
    for (Field* field : fieldsOf(container)) {
        const QueryProperties* control = queryPropertiesOf(*field);
        // A control without query properties follows the mode alone; one with `sqlpodepesquisar`
        // false stays closed in every mode.
        if (followsMode(*field))
            field->widget().setEnabled(EditMode() && (!control || control->sqlpodepesquisar));
    }
}

Cursor tescolhe::copyOfRow() const
{
    // A separate cursor of one row, which still holds the old values after the original is changed
    // or read again.
    Cursor copy{cursor().columns()};
    copy.appendFrom(cursor());
    return copy;
}

void tescolhe::readRow()
{
    const Cursor& rows = cursor();
    // The cursor may have gained columns since the variables were made. Variables that it lacks
    // stay, and blanking first keeps them from showing the values of an earlier row.
    for (const Column& column : rows.columns()) {
        if (!variables.has(column.name))
            variables.addColumns({column});
    }
    variables.blank();
    variables.set(rows.values());
}

void tescolhe::writeRow()
{
    Cursor& rows = cursor();
    for (const ColumnValue& variable : variables.values()) {
        // Variables of joined tables may have no column in the cursor and are passed over.
        if (rows.has(variable.column))
            rows.set(variable.column, variable.value);
    }
}

/// A failure is not shown: it would come back every two seconds.
void tescolhe::readViewAgain()
{
    // Looked up by name because the work area may be closed by now. Nothing is read during an
    // edit, under another active form, or for a cursor that is not a view.
    Cursor* view = ws.areas.find(sqlcursor);
    if (EditMode() || !view || !viewDefinition(*view) || ws.component<FormStack>().activeForm() != form())
        return;

    // Place and key values are taken first, as reading again replaces the rows.
    const int place = view->rowNumber();
    const Cursor shown = copyOfRow();
    // The result is an error, if any: after a failed commit the view is not read again, so its
    // pending rows remain.
    if (!commitAllRows(*view))
        requery(*view);
    // The same record stays under the user's eyes, wherever the changes of others have moved it.
    if (!locateByKey(*view, shown))
        view->goTo(std::min(place, view->rowCount() + 1));
    // If the record is gone, place 7 with 4 rows left becomes 5, past the end, and `ButtonRefresh`
    // then goes to the top.
    enter(RegisterMode::Browse);
}

} // namespace korvel
