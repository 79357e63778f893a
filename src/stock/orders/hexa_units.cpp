/*
 * Guards changes to entry invoices and orders whose units are coded one by one. Both functions
 * first ask the company's parameter, then read the units concerned and refuse if one of them bears
 * an exit invoice. After that the first sends the orders involved back to waiting for their check,
 * and the second cuts the units loose from their order.
 */
#include "stock/orders/hexa_units.h"

#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/tax_situation.h"
#include "platform/value/text.h"
#include "stock/orders/situations.h"

namespace korvel {
namespace {

bool keepsHexaCodes(Workstation& ws)
{
    return fObterValorParametro(ws, "TRATAR_CODIGO_HEXA", ws.company.m_rEmpresa) == "S";
}

Cursor readUnits(Workstation& ws, const Statement& condition)
{
    Statement units{"select FILIAL, NUMPED, NOTASAI from ITEMHEXCAD where "};
    units += condition;
    return query(ws, ws.nhEmpresa, units);
}

// An empty result counts as not invoiced, so this answer alone does not show that the units could
// be read. The callers ask units.failed() for that.
bool anyInvoiced(const Cursor& units)
{
    return std::ranges::any_of(units, [](const Row& unit) { return !unit["NOTASAI"].isEmpty(); });
}

} // namespace

bool VerificaHexaNotaEntrada(Workstation& ws, const QString& numNota, const QString& series, Oid supplier,
                             const QString& tipoEntra)
{
    if (tipoEntra == saleReturnEntry || !keepsHexaCodes(ws))
        return true;
    const Cursor units = readUnits(ws, {"NOTAENT = ? and SERIEENT = ? and FORNENT = ?", numNota, series, supplier});
    if (anyInvoiced(units)) {
        aviso(ws, "Código Hexa!\ritens dessa nota já foram faturados!");
        return false;
    }

    // The set keeps one entry for each branch and order number, so an order that holds five of the
    // units is updated once.
    std::set<std::pair<QString, std::int64_t>> orders;
    for (const Row& unit : units)
        if (isSet(unit.integer("NUMPED")))
            orders.emplace(unit.text("FILIAL"), unit.integer("NUMPED"));
    if (orders.empty())
        return !units.failed();
    if (!SimNao(ws, "Código Hexa!\ritens dessa nota já foram relacioandos à pedidos!\rdeseja continuar?", Answer::Yes))
        return false;

    // The condition touches just orders that were partly or fully checked, and leaves one in
    // another situation as it is. The first update that fails ends the loop with false.
    for (const auto& [filial, numPed] : orders)
        if (!update(ws, ws.nhEmpresa, "PEDICLICAD", {{"SITCONF", STCAGUARDANDO}},
                    {"FILIAL = ? and NUMPED = ? and SITCONF in (?, ?)", filial, numPed, STCPARCIAL, STCCONFERIDO}))
            return false;
    return true;
}

bool ExcluiHexaPedido(Workstation& ws, const QString& filial, std::int64_t numPed, const QString& product, bool silent)
{
    if (!keepsHexaCodes(ws))
        return true;
    // The same condition serves the reading and the update below, so the rows that are freed are
    // chosen just as those that were examined. Change it for both or for neither.
    Statement ofOrder{"FILIAL = ? and NUMPED = ?", filial, numPed};
    if (!isBlank(product))
        ofOrder += {" and CODPRO = ?", product};

    const Cursor units = readUnits(ws, ofOrder);
    if (anyInvoiced(units)) {
        if (!silent)
            aviso(ws, "Código Hexa!\rItens desse pedido já foram faturados!");
        return false;
    }
    if (units.failed())
        return false;
    // The unit's row stays, and only its branch and order number are blanked.
    return update(ws, ws.nhEmpresa, "ITEMHEXCAD", {{"FILIAL", ""}, {"NUMPED", oid::none}}, ofOrder).ok;
}

} // namespace korvel
