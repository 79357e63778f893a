/*
 * Small operations on the workstation's open cursors, their selection and their indexes, with two
 * lookups of the running context. The functions that rebuild or widen a named cursor leave it on
 * its first row, and select it only when nothing else is selected.
 */
#include "datalayer/services/cursor_helpers.h"

#include <QFileInfo>

namespace korvel {

namespace {

void selectUnlessOneIs(Workstation& ws, const QString& alias)
{
    if (!ws.areas.selected())
        ws.areas.select(alias);
}

} // namespace

void Seleciona_Cursor(Workstation& ws, const QString& alias)
{
    if (ws.areas.isOpen(alias))
        ws.areas.select(alias);
}

void AtualizarCursor(Workstation& ws, const QString& alias)
{
    Cursor& cursor = ws.areas[alias];
    Cursor copy{cursor.columns()};
    for (const Row& row : cursor)
        copy.appendFrom(row);
    copy.goTop();
    // The loop reads the very cursor that is replaced here, so the assignment has to wait until
    // the copy is complete. Callers keep using the same alias.
    cursor = std::move(copy);
    selectUnlessOneIs(ws, alias);
}

void fAcrescentarColunaNoCursor(Workstation& ws, const QString& alias, const std::vector<Column>& columns)
{
    Cursor& cursor = ws.areas[alias];
    cursor.addColumns(columns);
    cursor.goTop();
    selectUnlessOneIs(ws, alias);
}

QString vdbf(Workstation& ws, const QString& name)
{
    if (ws.areas.isOpen(name))
        return name;
    for (const QString& alias : ws.areas.aliases()) {
        if (alias.isEmpty())
            break;
        // Only seven letters of the file name are compared: "CLIENTE" finds clientes.dbf, but a
        // name of eight letters or more matches no file. A shorter name matches as a beginning,
        // and the first alias that fits wins.
        const QString letters = QFileInfo{ws.areas.sourceOf(alias)}.completeBaseName().left(7);
        if (letters.startsWith(name, Qt::CaseInsensitive))
            return alias;
    }
    return {};
}

bool softseek(Cursor& cursor, const Value& key, RowPredicate filter)
{
    // The filter must be in force before the seek, so that the seek lands on a row that passes it.
    // An empty one removes the previous filter.
    cursor.setFilter(std::move(filter));
    cursor.softSeek(key);
    return !cursor.atEnd();
}

int GetOrder(const Cursor& cursor, const QString& keyText)
{
    const std::vector<IndexTag>& tags = cursor.indexes();
    // The index's key has to begin the given text, not the reverse: "NOME+CODIGO" finds an index
    // on "NOME". A result of 1 can mean the first index or no match.
    for (int number = 1; number <= std::min<int>(10, std::ssize(tags)); ++number)
        if (keyText.startsWith(tags[number - 1].keyText, Qt::CaseInsensitive))
            return number;
    return 1;
}

std::vector<IndexTag> saveindexes(const Cursor& cursor)
{
    return cursor.indexes();
}

void restoreindexes(Cursor& cursor, const std::vector<IndexTag>& aindexfiles)
{
    // Rebuilding the indexes may move the cursor, so its row is kept for the whole scope.
    const KeepRow keep{cursor};
    cursor.removeIndexes();
    for (const IndexTag& tag : aindexfiles)
        cursor.addIndex(tag);
    cursor.setOrder(0);
}

QString RetornaProgramaAnterior(const Workstation& ws, CallerPart part)
{
    if (ws.callStack.size() < 2)
        return {};
    // The innermost level is the last element, so its caller is the one before; a stack with fewer
    // than two levels has none.
    const CallLevel& caller = ws.callStack[ws.callStack.size() - 2];
    return (part == CallerPart::Procedure ? caller.name : QFileInfo{caller.where.file_name()}.fileName()).toUpper();
}

QString SysVN(const Workstation& ws)
{
    return ws.menu.currentobj.toUpper();
}

} // namespace korvel
