/*
 * Fills the list of an assembly-lot form from what its user types, a lot number or a single order
 * number, and turns the marked rows into the orders that a step takes. Both loads skip a blank
 * number, look in LOTEMONTAGEM, query PEDICLICAD and hand the result to one filler. The mode
 * decides, through sitMonOf, which SITMON an order must have. False means that the user was warned
 * and the number refused; true does not promise that the list holds rows.
 */
#include "stock/kits/assembly_list.h"

#include "credit/persons/birthday_greeting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "stock/notes/assembly_notes.h" // NMONTAGEM_ESTORNAR_MONTAGEM
#include "stock/orders/order_status.h"
#include "stock/orders/situations.h"

namespace korvel {
namespace {

// Both loads select these, so their queries must name PEDICLICAD p and VENDEDOCAD v; fill reads
// the columns by name.
const QString listColumns = "p.FILIAL, p.NUMPED, p.CODVEND, p.DTPEDIDO, p.VALPED, v.NOME, v.CODGER, p.SITVEN";

bool isLot(std::int64_t number)
{
    return number != 0 && number != oid::none;
}

bool exists(Workstation& ws, const Statement& count)
{
    return query(ws, ws.nhEmpresa, count).integer("FOUND") > 0;
}

void fill(Cursor& list, const Cursor& orders, bool marked)
{
    list.clear();
    for (const Row& order : orders)
        list.append({{"Filial", order["FILIAL"]},
                     {"NumPed", order["NUMPED"]},
                     {"CodVend", order["CODVEND"]},
                     {"DtPedido", order["DTPEDIDO"]},
                     {"ValPed", order["VALPED"]},
                     {"Vendedor", order["NOME"]},
                     {"CodGer", order["CODGER"]},
                     {"SitVen", order["SITVEN"]},
                     {"Situacao", order.is("SITVEN", SOAGUARDAFAT) ? situationTitle(SOAGUARDAFAT, "VEN") : QString{}},
                     {"Marcado", marked}});
    list.goTop();
}

/// Why an order that is held, or not waiting to be invoiced, is refused; in the order in which they are told.
QString heldOrderRefusal(const Record& order)
{
    const std::pair<const char*, const char*> checks[]{
        {"SITVEN", SOAGUARDALIB}, {"SITMANUT", SOEMUSOORC},  {"SITMANUT", SOEMUSOCRED},
        {"SITMANUT", SOEMUSOCXA}, {"SITMANUT", SOEMUSOHEXA}, {"SITVEN", SOFATURADO},
        {"SITVEN", SOCANCELADO},  {"SITVEN", SONAOAPROV},    {"SITVEN", SOPENDENTE}};
    // The first match wins. Cutting three letters turns SITVEN into VEN and SITMANUT into MANUT,
    // which go to assemblyRefusal with the code.
    for (const auto& [column, code] : checks)
        if (order.is(column, code))
            return assemblyRefusal(code, QString{column}.mid(3));
    // A combination outside the table gives no text, and the caller then shows no warning.
    return {};
}

QString sitMonRefusal(const QString& sitMon)
{
    if (sitMon == SITEMLOTE)
        return "Orçamento se encontra em lote para montagem!";
    if (sitMon == SITEMMONTAG)
        return "Orçamento se encontra em montagem!";
    if (sitMon == SITMONENCER)
        return "Orçamento se encontra com montagem encerrada!";
    return {};
}

} // namespace

Cursor newAssemblyList()
{
    Cursor list{Columns{Column::text("Filial", 2), Column::integer("NumPed"), Column::text("CodVend", 5),
                        Column::dateTime("DtPedido"), Column::number("ValPed", 15, 2), Column::text("Vendedor", 30),
                        Column::text("CodGer", 5), Column::text("SitVen", 1), Column::text("Situacao", 25),
                        Column::logical("Marcado"), Column::logical("lAlterCor")}};
    list.addIndex("NumPed", {"NumPed"});
    list.addIndex("NomeVend", {"Vendedor"});
    list.addIndex("DtPedido", {"DtPedido"});
    list.addIndex("ValPed", {"ValPed"});
    list.addIndex("Situacao", {"Situacao"});
    list.setOrder(0);
    return list;
}

QString sitMonOf(int opcao)
{
    // Two modes share SITEMMONTAG because an order in assembly can go either way: its assembly is
    // confirmed or its entry is undone.
    switch (opcao) {
    case NMONTAGEM_ESTOQUE: return SITEMLOTE;
    case NMONTAGEM_EFETIVAR_APROVAR_TECLAB:
    case NMONTAGEM_ESTORNAR_MONTAGEM: return SITEMMONTAG;
    case NMONTAGEM_ESTOONAR_CONFIMACAO: return SITMONENCER;
    default: return {};
    }
}

bool loadAssemblyLot(Workstation& ws, Cursor& list, std::int64_t lot, int opcao)
{
    // Emptied before any check, so a blank or unknown lot does not leave the rows of the lot
    // before it on show.
    list.clear();
    if (!isLot(lot))
        return true;
    if (!exists(ws, {"select count(*) as FOUND from LOTEMONTAGEM where LOTE = ?", lot})) {
        aviso(ws, "Lote não cadastrado!");
        return false;
    }

    // Orders that fail a condition here drop out without a warning of their own; loadAssemblyOrder
    // tests the situations one by one so that it can tell the reason.
    const Cursor orders =
        query(ws, ws.nhEmpresa,
              {"select " + listColumns +
                   " from PEDICLICAD p join VENDEDOCAD v on v.CODVEND = p.CODVEND"
                   " where p.NUMPED in (select NUMPED from LOTEMONTAGEM where LOTE = ?) and p.SITMON = ?"
                   " and p.TEMCONJUNTO = 1 and p.SITMANUT = ' ' and p.SITVEN = ? order by p.NUMPED",
               lot, sitMonOf(opcao), SOAGUARDAFAT});
    fill(list, orders, opcao == NMONTAGEM_ESTOQUE);
    if (list.isEmpty())
        aviso(ws, "Não foi encontrado nenhum orçamento");
    return true;
}

// Unlike the load of a lot, this one touches the list only in its last step, so each early return
// keeps the rows already there.
bool loadAssemblyOrder(Workstation& ws, Cursor& list, std::int64_t numPed, int opcao)
{
    if (!isLot(numPed))
        return true;
    if (!exists(ws, {"select count(*) as FOUND from LOTEMONTAGEM where NUMPED = ?", numPed})) {
        aviso(ws, "Orçamento não se encontra em um Lote de Montagem!");
        return false;
    }

    // The left join keeps an order whose seller has no row in VENDEDOCAD, so an empty result means
    // that no order has this number.
    const Cursor order =
        query(ws, ws.nhEmpresa,
              {"select " + listColumns +
                   ", p.SITMANUT, p.SITMON, p.CODCLIE"
                   " from PEDICLICAD p left join VENDEDOCAD v on v.CODVEND = p.CODVEND where p.NUMPED = ?",
               numPed});
    if (order.isEmpty())
        return true;
    // Called as soon as the order is found, so it runs also for an order that the checks below
    // refuse.
    Aniversario_do_Cliente(ws, order.integer("CODCLIE"));

    // Tested before SITMON, so an order that fails both tests is told only of this one.
    if (!order["SITMANUT"].isEmpty() || !order.is("SITVEN", SOAGUARDAFAT)) {
        const QString refusal = heldOrderRefusal(order);
        if (!refusal.isEmpty())
            aviso(ws, refusal);
        return refusal.isEmpty();
    }
    // For example, in the mode that confirms an assembly SITEMMONTAG is expected; an order still
    // at SITEMLOTE gets the warning that it is in a lot, and the result is false.
    if (const QString sitMon = order.text("SITMON"); sitMon != sitMonOf(opcao)) {
        const QString refusal = sitMonRefusal(sitMon);
        if (!refusal.isEmpty())
            aviso(ws, refusal);
        return refusal.isEmpty();
    }
    fill(list, order, true);
    return true;
}

std::vector<AssemblyOrder> markedOrders(const Cursor& list)
{
    // Row numbers are the order of loading, whatever order the list is shown in.
    std::vector<AssemblyOrder> orders;
    // Rows are numbered from 1, so the last one is rowCount itself.
    for (int number = 1; number <= list.rowCount(); ++number)
        if (const Row row = list.row(number); row.flag("Marcado"))
            orders.push_back({row.trimmed("Filial"), row.integer("NumPed"), row.text("CodGer"), row.text("CodVend")});
    return orders;
}

} // namespace korvel
