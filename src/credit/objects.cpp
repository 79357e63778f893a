/*
 * Stores an object as an `ITEM` row plus a row of its class table under the same OID, all through
 * the nhHv connection. itemInsertOf is the one place that lays out a new `ITEM` row, and both
 * insertItem and objectInserts build on it. The inserting functions return the OID they used even
 * when the statement failed, so a returned OID is no proof that the row exists.
 */
#include "credit/objects.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/sql/sql.h"

namespace korvel {

namespace {

Statement itemInsertOf(const Workstation& ws, const NewItem& item, Oid object)
{
    // The same moment goes into the creation and the update stamp, so a given `createdAt` sets
    // both.
    const DateTime now = item.createdAt.isEmpty() ? DateTime{ws.program.mDataProc} : item.createdAt;
    return insertStatement("ITEM", {{"OID", object},
                                    {"CID", static_cast<int>(item.cid)},
                                    {"CODIGO", item.codigo},
                                    {"NOME", item.nome},
                                    {"RESCOPO", oid::none},
                                    {"OBSERVACAO", item.observacao},
                                    {"CRIADOPOR", ws.user.m_rUsuario},
                                    {"CRIADOEM", now},
                                    {"ATUALIZADOPOR", ws.user.m_rUsuario},
                                    {"ATUALIZADOEM", now},
                                    {"EXCLUIDO", 0}});
}

} // namespace

Oid insertItem(Workstation& ws, const NewItem& item)
{
    const Oid object = item.oid != 0 ? item.oid : fObterNovoOID(ws);
    execute(ws, ws.nhHv, itemInsertOf(ws, item, object));
    return object;
}

std::vector<Statement> objectInserts(const Workstation& ws, const NewItem& item, const QString& classTable,
                                     ColumnValues values)
{
    // No OID is drawn here: an `item.oid` of 0 would go into both rows as it is. `values` must not
    // hold an OID column already.
    values.push_back({"OID", item.oid});
    return {itemInsertOf(ws, item, item.oid), insertStatement(classTable, values)};
}

Oid insertObject(Workstation& ws, NewItem item, const QString& classTable, ColumnValues values)
{
    // Fixed before the statements are built, because both rows must carry the same OID.
    item.oid = item.oid != 0 ? item.oid : fObterNovoOID(ws);
    executeAll(ws, ws.nhHv, objectInserts(ws, item, classTable, std::move(values)));
    return item.oid;
}

void updateItem(Workstation& ws, Oid item, ColumnValues values)
{
    // Both stamps are appended without a check, so callers leave these two columns out of
    // `values`.
    values.push_back({"ATUALIZADOPOR", ws.user.m_rUsuario});
    values.push_back({"ATUALIZADOEM", ws.program.mDataProc});
    update(ws, ws.nhHv, "ITEM", values, {"OID = ?", item});
}

Oid insertDetail(Workstation& ws, const QString& table, ColumnValues values)
{
    const Oid row = fObterNovoOID(ws);
    values.push_back({"OID", row});
    insert(ws, ws.nhHv, table, values);
    return row;
}

void classify(Workstation& ws, Oid item, Oid category)
{
    insertDetail(ws, "CLASSIFICACAO", {{"RITEM", item}, {"RCATEGORIA", category}});
}

Oid categoryNamed(Workstation& ws, const QString& internalName)
{
    // The given name is trimmed and put in upper case, so " cobranca " is searched as "COBRANCA";
    // the column is compared as it is stored.
    return queryOnce(ws, ws.nhHv, {"select OID from CATEGORIA where NOMEINTERNO = ?", internalName.trimmed().toUpper()})
        .integer("OID");
}

QString itemName(Workstation& ws, Oid item)
{
    return query(ws, ws.nhHv, {"select NOME from ITEM where OID = ?", item}).trimmed("NOME");
}

bool deleteObject(Workstation& ws, Oid object)
{
    // `EXCLUIDO` is here the table of delete requests, not the column of that name in `ITEM`. Only
    // the outcome of this insert is returned; that of the cleanup below is not.
    const Written requested = insert(
        ws, ws.nhHv, "EXCLUIDO", {{"OID", object}, {"RAPLICATIVO", oid::none}, {"EXCLUIDOPOR", oid::administrator}});
    // Also after a failure: a request left by an interrupted run would refuse every later one.
    execute(ws, ws.nhHv, {"delete from EXCLUIDO where OID = ?", object});
    return requested.ok;
}

} // namespace korvel
