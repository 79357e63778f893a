/*
 * Adds one row to HISTORICOPEDIDO for each call, under a key obtained first, and fits its columns
 * to what the database has.
 */
#include "stock/orders/order_history.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

Oid newHistoryEntry(Workstation& ws)
{
    // A new number counts only once fAlterarChaveUnica has accepted it as a key of this kind. A
    // refused one is dropped and another drawn, so the loop ends with an accepted key.
    for (;;)
        if (const Oid entry = fObterNovoOID(ws);
            fAlterarChaveUnica(ws, entry, KeyKind::OidHistPed, QString::number(entry)))
            return entry;
}

} // namespace

void GravarHistoricoPedido(Workstation& ws, const QString& filial, std::int64_t numPed, const QString& codSen,
                           const Value& sitVen, std::int64_t sitConf, const QString& history)
{
    ColumnValues values{{"OID", newHistoryEntry(ws)},
                        {"DATA", processingMoment(ws)},
                        {"FILIAL", filial},
                        {"NUMPED", numPed},
                        {"USUARIO", ws.user.m_rUsuario},
                        {"CODSEN", codSen},
                        {"SITVEN", sitVen.type() == Value::Type::Number ? sitVen.number().toString(0) : sitVen.text()},
                        {"SITCONF", sitConf},
                        {"HISTORICO", history.trimmed()}};

    // Older databases keep no seller here.
    if (emptyCursorOf(ws, ws.nhEmpresa, "HISTORICOPEDIDO").has("CODVEND")) {
        // The seller is copied from the order as it stands now, so a later change of seller there
        // leaves this entry as it was.
        const Cursor order =
            query(ws, ws.nhEmpresa, {"select CODVEND from PEDICLICAD where FILIAL = ? and NUMPED = ?", filial, numPed});
        values.push_back({"CODVEND", order.text("CODVEND")});
    }
    insert(ws, ws.nhEmpresa, "HISTORICOPEDIDO", values);
}

} // namespace korvel
