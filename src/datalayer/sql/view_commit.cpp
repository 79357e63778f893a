/*
 * Commits the buffered rows of a form's view and turns the server's answer into a message, a
 * reverted row or a new key. `FetchSql` tells apart success, a conflict with another user, a
 * duplicate key and any other refusal; `proposeNewCode` serves the duplicate alone. Nothing here
 * repeats the commit, so after a new code the user has to save again.
 */
#include "datalayer/sql/view_commit.h"

#include "datalayer/messages.h"
#include "datalayer/sql/named_cursors.h"
#include "datalayer/sql/road.h"
#include "platform/sql/updatable_view.h"
#include "platform/value/text.h"

namespace korvel {

namespace {

void proposeNewCode(Workstation& ws, const Cursor& view, const QString& keyColumn, const QString& table,
                    Value& keyVariable)
{
    const bool hasSimpleKey = !isBlank(keyColumn) && viewDefinition(view)->keyColumns.size() <= 1;
    const QString code = hasSimpleKey ? GeraChave(ws, keyColumn, table) : QString{};
    if (code.isEmpty())
        return aviso(ws, "Este código já foi cadastrado por outro usuário.\rVocê terá que clicar em cancelar.");

    // The variable keeps its type: for the code "000123" a numeric key becomes 123, and a text key
    // keeps its zeros.
    keyVariable = keyVariable.type() == Value::Type::Number ? Value{leadingNumber(code)} : Value{code};
    aviso(ws, "Um novo código foi gerado. Clique no botão Salvar novamente.");
}

} // namespace

bool FetchSql(Workstation& ws, Cursor& view, const QString& keyColumn, const QString& table, Value& keyVariable,
              OnRefusal onRefusal)
{
    sendHeldWrites(ws);
    const std::optional<SqlError> error = commitAllRows(view);
    const bool isDuplicate = error && error->nativeNumber == SqlError::duplicateKey;
    ws.server.violouchave = false;
    if (!error)
        return true;

    const QString details = describe(*error);
    if (error->number == ErrorCode::UpdateConflict) {
        aviso(ws, "Este registro está sendo alterado por outro usuário neste momento!\r"
                  "Suas alterações serão canceladas. \r\r" +
                      details);
        revertRow(view);
        return true;
    }

    if (onRefusal == OnRefusal::Revert)
        revertRow(view);
    if (isDuplicate)
        proposeNewCode(ws, view, keyColumn, table, keyVariable);
    else
        aviso(ws, details.isEmpty() ? "O banco de dados recusou a gravação do registro." : details);
    // Written last, so that nothing the steps above do to the flag can hide the duplicate from the
    // caller.
    ws.server.violouchave = isDuplicate;
    return false;
}

} // namespace korvel
