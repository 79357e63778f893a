/*
 * Finds an operation type in the shared `tipoper` table by OID or by code and copies out what a
 * note needs, so the result does not depend on the table's row afterwards.
 */
#include "stock/movement/note_type.h"

#include "datalayer/services/operation_types.h"
#include "datalayer/sql/legacy_tables.h"

#include <QScopeGuard>

namespace korvel {
namespace {

NoteType findType(Workstation& ws, ColumnName column, const Value& key, TypeReading reading)
{
    Cursor& types = legacyTable(ws, "tipoper.cad");
    const KeepRow keep{types};
    // Declared after `keep`, so on every return the filter is put back first and the row after it.
    const auto restoreFilter = qScopeGuard([&types, filter = types.filter()] { types.setFilter(filter); });
    types.setFilter({});

    if (!types.locate(column, key))
        return {};
    // Has to come before `StockRule::of`, which reads attributes that must be filled.
    if (reading == TypeReading::Afresh || !types.flag("leutpo"))
        Gravar_Atributos_Tpo(ws);
    return {types.trimmed("tpo"), types.trimmed("cfo"), StockRule::of(types), types.is("ctb", "S"),
            types.is("lif", "S") || types.is("lif", "A")};
}

} // namespace

NoteType noteType(Workstation& ws, Oid type, TypeReading reading)
{
    return findType(ws, "oid", type, reading);
}

NoteType noteType(Workstation& ws, const QString& code)
{
    return findType(ws, "tpo", code, TypeReading::AsListed);
}

} // namespace korvel
