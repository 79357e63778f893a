/*
 * Prints a quote by handing its header, as the work area `PediCli`, to the outside program that
 * does the printing. `OrcamentoGerador` only wraps `ImprimeOrcammento`: it sees that the carriers
 * are open and fixes the arguments. Both restore on scope exit what they changed in the work
 * areas, so an early return needs no cleanup of its own.
 */
#include "sales/quotes/quote_printing.h"

#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "shell/program/outside_programs.h"

#include <QScopeGuard>

namespace korvel {
namespace {

/// `PEDICLICAD.SITVEN`
constexpr auto onlyQuoting = "A";

void countPrint(Workstation& ws, Cursor& order)
{
    if (order.isEmpty() || order.is("SITVEN", onlyQuoting))
        return;
    // The row in hand is raised along with the table because the program reads `PediCli`: a
    // `VIAMONT` of 2 is 3 in both. The table adds to its own value, so prints from two desks both
    // count.
    order.set("VIAMONT", order.integer("VIAMONT") + 1);
    execute(ws, ws.nhEmpresa,
            {"update PEDICLICAD set VIAMONT = isnull(VIAMONT, 0) + 1 where FILIAL = ? and NUMPED = ?", order["FILIAL"],
             order["NUMPED"]});
}

} // namespace

void ImprimeOrcammento(Workstation& ws, std::int64_t numPed, int reportKind, int copies)
{
    const Frame frame{ws, "ImprimeOrcammento"};
    Cursor order = query(ws, ws.nhEmpresa,
                         {"select NUMPED, FILIAL, SITVEN, SITCONF, VALPED, FRETEORC, DESCONTO, VIAMONT"
                          " from PEDICLICAD where NUMPED = ?",
                          numPed});
    if (order.failed())
        return;
    countPrint(ws, order);

    const KeepSelection keep{ws.areas};
    const QString source = ws.areas.sourceOf("PediCli");
    std::optional<Cursor> callersOwn;
    if (Cursor* open = ws.areas.find("PediCli"))
        callersOwn = std::move(*open);
    ws.areas.open("PediCli", std::move(order));
    // Made after `keep` and so run before it: the caller's `PediCli` is open again by the time the
    // selection is restored.
    const auto finish = qScopeGuard([&] {
        ws.prompts.notice({});
        if (callersOwn)
            ws.areas.open("PediCli", std::move(*callersOwn), source);
    });

    Mens(ws, "Imprimindo Orçamento. Aguarde...");
    ws.component<OutsidePrograms>().run("OrcRorc", {reportKind, copies, true});
}

bool OrcamentoGerador(Workstation& ws, std::int64_t numPed)
{
    constexpr int reportKind = 2, copies = 3;
    const KeepSelection keep{ws.areas};
    const bool wasOpen = ws.areas.isOpen("TabTran");
    const auto closeOwn = qScopeGuard([&] {
        if (!wasOpen)
            ws.areas.close("TabTran");
    });
    if (!wasOpen && !abrearq(ws, "TabTran.fat")) {
        aviso(ws, "Tabela de Transportadoras não está disponível");
        return false;
    }
    ImprimeOrcammento(ws, numPed, reportKind, copies);
    return true;
}

} // namespace korvel
