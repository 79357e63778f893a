// Add, edit, save and delete.

#include "datalayer/messages.h"
#include "datalayer/sql/road.h"
#include "datalayer/sql/sql.h"
#include "datalayer/sql/view_commit.h"
#include "framework/register/form_walks.h"
#include "framework/register/navigator.h"
#include "platform/sql/updatable_view.h"

namespace korvel {
namespace {

bool standsOnEmptyRow(const Cursor& rows)
{
    // The end is tested first, since there is no row to read there.
    return !rows.atEnd() && !rows.isDeleted() &&
           std::ranges::all_of(rows.values(), [](const ColumnValue& cell) { return cell.value.isEmpty(); });
}

/// Deletes the current row of a view on the server, and leaves the view on the row that takes its place.
bool deleteFromView(Workstation& ws, Cursor& view)
{
    const int place = view.rowNumber();
    view.markDeleted();
    // The row is only marked until the commit; on an error the mark is taken back, so the view
    // still shows the record.
    if (const std::optional<SqlError> error = commitAllRows(view)) {
        revertRow(view);
        aviso(ws, "O registro não pôde ser excluído.\r\r" + describe(*error));
        return false;
    }
    requery(view);
    // The value clamped is the row count. Deleting row 5 of 5 leads to row 4, row 2 of 5 stays at
    // 2, and the only row gives 1. `place` must be at least 1, or the bounds would cross.
    view.goTo(std::clamp(view.rowCount(), 1, place));
    return true;
}

} // namespace

void tescolhe::beginAdding()
{
    hasAppended_ = false;
    if (!GridRef) {
        Cursor& rows = selectCursor();
        OldRec = rows.rowNumber();
        // Otherwise the new record lives in the variables alone until it is saved, and a cancel
        // leaves no row behind.
        hasAppended_ = !sqlupdateview || rows.isEmpty();
        if (hasAppended_)
            rows.append();
        variables.blank();
    }
    TopFile = false;
    enter(RegisterMode::Add);
}

void tescolhe::beginEditing()
{
    const Cursor& rows = selectCursor();
    OldRec = rows.rowNumber();
    // The key condition of the update is built from this copy, so the record is still found when
    // the user changes a key field.
    beforeEdit_ = copyOfRow();
    enter(RegisterMode::Edit);
    // Validations let everything pass after an Esc, which must not be an earlier one.
    form()->keyboard.setLastKey(Qt::Key_Space);
}

void tescolhe::cancel()
{
    Cursor& rows = selectCursor();
    OldRec = rows.rowNumber();
    // An empty row left by Add is dropped from the view; `settleOnRow` then moves off it.
    if (AddMode() && !isPassThrough_ && standsOnEmptyRow(rows))
        rows.markDeleted();
    if (rows.atEnd())
        rows.goTop();
    enter(RegisterMode::Browse);
}

Field* tescolhe::firstRefusing(const std::vector<Field*>& inputs)
{
    // Set first, so that a form with no open inputs counts as accepted.
    Validou = true;
    for (Field* field : inputs) {
        if (!field->widget().isEnabled() || !field->isShown())
            continue;
        Validou = field->validate() != Verdict::Refuse;
        if (!Validou)
            return field;
    }
    return nullptr;
}

Field* tescolhe::ValidaObjetos(const QWidget& container)
{
    return firstRefusing(inputsOf(container));
}

Verdict tescolhe::save()
{
    // Keys typed ahead would otherwise go on to whatever box or form the validation brings up.
    form()->keyboard.clear();
    for (Element* element : elementsOf(*form())) {
        if (dynamic_cast<tpageframe*>(element))
            element->refresh();
    }
    if (Field* refusing = firstRefusing(nearInputsOf(*form()))) {
        refusing->focus();
        return Verdict::Refuse;
    }

    selectCursor();
    // Cleared before each attempt, because a duplicate key from an earlier save would let a
    // different failure through as accepted.
    ws.server.violouchave = false;
    const bool isDone = isPassThrough_ ? saveByStatement() : !sqlupdateview || saveIntoView();
    // The form's own step hears of a duplicate key, as it may know of a free one.
    if (!isDone)
        return acceptIf(ws.server.violouchave);

    enter(RegisterMode::Browse);
    return Verdict::Accept;
}

bool tescolhe::SqlSave()
{
    std::vector<FilledControl> controls;
    // Inputs at every depth are collected here, while `save` validates only the near ones.
    for (Field* field : inputsOf(*form()))
        controls.push_back(filledIn(*field));

    const ExpectDuplicateKey quietly{ws};
    if (AddMode())
        return insert(ws, sqlhandle, sqltabela, savedValues(controls, Saving::NewRecord)).ok;

    // Called outside an edit, it takes the key from the current row instead.
    const Statement key = keyCondition(controls, EditMode() ? beforeEdit_ : cursor());
    // Without a condition the update would not be limited to one record, so it is not sent.
    if (key.text().isEmpty()) {
        programmerBox(ws, "Nenhum campo visível do formulário tem SQLChaveUpdate.");
        return false;
    }
    // Qualified, because inside the class the plain name finds `QWidget::update`.
    const Written written = korvel::update(ws, sqlhandle, sqltabela, savedValues(controls, Saving::Changes), key);
    if (written && written.rows == 0)
        aviso(ws, "O registro não foi encontrado. Ele pode ter sido excluído por outro usuário.");
    // A statement that ran but met no row has stored nothing, so it counts as a failure.
    return written && written.rows != 0;
}

/// The cursor changes only once the server has accepted.
bool tescolhe::saveByStatement()
{
    if (!SqlSave())
        return false;

    Cursor& rows = cursor();
    if (rows.isEmpty() || (AddMode() && !hasAppended_))
        rows.append();
    // Blanked before `writeRow`, so after an insert the cursor's new row is empty rather than a
    // copy of the record.
    if (AddMode())
        variables.blank();
    writeRow();
    return true;
}

bool tescolhe::saveIntoView()
{
    Cursor& view = cursor();
    // An empty row that Add has already appended is used instead of a second one.
    if (AddMode() && !standsOnEmptyRow(view))
        view.append();
    writeRow();

    const ViewDefinition* definition = viewDefinition(view);
    const bool hasCodeVariable = variables.has(SQLMemVar);
    Value code = hasCodeVariable ? variables[SQLMemVar] : Value{};
    if (FetchSql(ws, view, hasCodeVariable ? SQLChave : QString{}, definition ? definition->table : sqlcursor, code))
        return true;

    // The code that the failed attempt leaves behind is shown on the form, and the next save
    // starts from it.
    if (hasCodeVariable) {
        variables.set(SQLMemVar, code);
        form()->refresh();
    }
    return false;
}

Verdict tescolhe::remove()
{
    if (ws.prompts.ask({"Deseja realmente excluir o registro?", ws.program.cNomeSistema, MessageBox::Icon::Question,
                        MessageBox::Buttons::YesNo, Answer::Yes}) != Answer::Yes)
        return Verdict::Refuse;

    Cursor& rows = selectCursor();
    OldRec = rows.rowNumber();
    bool isDeleted = true;
    // Here only the cursor's row is marked; the form deletes the record itself, finding it through
    // `OldRec`, since `enter` moves off the marked row.
    if (isPassThrough_)
        rows.markDeleted();
    else
        isDeleted = deleteFromView(ws, rows);
    enter(RegisterMode::Browse);
    return acceptIf(isDeleted);
}

} // namespace korvel
