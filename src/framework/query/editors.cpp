/*
 * Gives the search boxes their reactions to keys and clicks, and the checks that decide whether a
 * value may stand. The text box reaches a row's `oid` by two routes: a pick list, opened by F3 or
 * a double click on an empty box, and a look-up of the typed text in `check`. A pick leaves its
 * text and key in `picked_`, so the check that follows can accept it without a query.
 */
#include "framework/query/editors.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/controls/shortcut_menu.h"
#include "framework/procura/procura.h"
#include "framework/protocol/entry.h"
#include "framework/protocol/keyboard.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace korvel {
namespace {

/// Stands for all payment conditions together.
constexpr Oid consolidated{99};

} // namespace

QueryEditor::QueryEditor(Workstation& ws, const Value& start, const QString& picture) : Editor{ws, start, picture}
{
    onRightClick = [this] { sqloperador = SqlOpera().value_or(sqloperador); };
}

Verdict teditdate::check()
{
    // Esc must be able to leave the box even while it holds a date that would be refused.
    if (ws.component<Keyboard>().lastKeyWas(Qt::Key_Escape))
        return Verdict::Accept;
    return isStorable(date()) ? Editor::check() : Verdict::Refuse;
}

void teditval::display(const Value& value)
{
    Editor::display(value.type() == Value::Type::Number ? value : Value{0});
}

tedittext::tedittext(Workstation& ws, const QString& picture) : QueryEditor{ws, "", picture}
{
    onDoubleClick = [this] {
        // The flag returns to its former value on every way out. `onKey` goes first, and the list
        // opens only if it does not handle the key.
        const QScopedValueRollback clicking{lDuploClique, true};
        if (!onKey || !onKey(Qt::Key_F3))
            searchIfEmpty();
    };
}

void tedittext::setup()
{
    cid = nomeinterno.isEmpty()
              ? 0
              : query(ws, ws.nhHv, {"select OID from CATEGORIA where NOMEINTERNO = ?", nomeinterno}).integer("OID");
}

void tedittext::typeKey(QKeyEvent& event)
{
    if (event.keyCombination() == Qt::Key_F3)
        searchIfEmpty();
    else
        Editor::typeKey(event);
}

void tedittext::searchIfEmpty()
{
    if (isEmpty())
        procurartodos(nomeinterno);
}

void tedittext::procurartodos(const QString& pNomeInterno)
{
    if (pNomeInterno != "FORMADEPAGAR")
        return;

    Cursor conditions =
        query(ws, ws.nhHv, {"select OID, NOME from FORMADEPAGAR_R where OID <> ? order by NOME", oid::none});
    if (conditions.failed())
        return;
    // Added after the query, so this entry stands below the sorted names; `goTop` then starts the
    // list at its first row.
    conditions.append({{"OID", consolidated}, {"NOME", "Consolidado"}});
    conditions.goTop();
    if (!Procura(ws, conditions, "Procurar", {{"Nome", "Descrição"}}))
        return;

    setValue(conditions["NOME"]);
    oid = conditions.integer("OID");
    picked_ = {trimmed(), oid};
}

Verdict tedittext::check()
{
    if (Editor::check() == Verdict::Refuse)
        return Verdict::Refuse;
    if (cid == 0)
        return Verdict::Accept;
    // Looked up by its start, a picked name could turn into a longer one, or into none at all.
    if (picked_ == std::pair{trimmed(), oid})
        return Verdict::Accept;

    // Both are reset before the look-up, so a refused text never keeps the key of an earlier one.
    picked_.reset();
    oid = oid::none;
    if (isEmpty())
        return Verdict::Accept;

    const Cursor found = query(ws, ws.nhHv,
                               Statement{QString{"select OID, %1 from %2 where "}.arg(sqlcoluna, sqltabela)} +=
                               likeStart(sqlcoluna, trimmed()));
    if (found.isEmpty()) {
        // A failed statement also gives an empty result, but only a search that really ran may say
        // that nothing was found.
        if (!found.failed())
            aviso(ws, "Descrição não foi encontrada!");
        return Verdict::Refuse;
    }
    // If several rows match, the current one of the result is taken, and its full text replaces
    // the typed start.
    oid = found.integer("OID");
    setValue(found.at(1));
    return Verdict::Accept;
}

} // namespace korvel
