#include "fiscal/rules/legal_messages.h"

#include "datalayer/sql/legacy_tables.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// Leaves the table's current row alone, since screens and print layouts read it.
QString lookUp(const Cursor& table, ColumnName keyColumn, const QString& key, ColumnName column)
{
    // The key's column is found once: a note's line count reads these tables through for every item.
    const int keyAt = table.columns().find(keyColumn);
    for (const Row& row : table)
        if (keyAt < 0 ? row.is(keyColumn, key) : sameText(row.at(keyAt).text(), key))
            return row.trimmed(column);
    return {};
}

} // namespace

QString messageUsage(Workstation& ws, const QString& cm)
{
    return isBlank(cm) ? QString{} : lookUp(legacyTable(ws, "tabmens.cad"), "CM", cm, "USOMENS");
}

QString messageText(Workstation& ws, const QString& cm)
{
    return isBlank(cm) ? QString{} : lookUp(legacyTable(ws, "tabmens.cad"), "CM", cm, "DISCRMENS");
}

QString classificationNumber(Workstation& ws, const QString& cf)
{
    return lookUp(legacyTable(ws, "clafisc.cad"), "CF", cf, "CLASFISCAL");
}

QString classificationMessage(Workstation& ws, const QString& cf)
{
    return lookUp(legacyTable(ws, "clafisc.cad"), "CF", cf, "CM");
}

bool booksIpiAsOther(Workstation& ws, const QString& cf)
{
    return lookUp(legacyTable(ws, "clafisc.cad"), "CF", cf, "ISENOUTR") == "O";
}

} // namespace korvel
