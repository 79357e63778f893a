/*
 * Prints the assembly list of the marked quotes and repeats it for ranges the user asks for. The
 * quotes are gathered once into a report; each round then builds pages from it and sends them to
 * the report window or the default printer. Reprints are counted in that report, which is handed
 * over for storing once, after the last round. Separately, the labels are given the filter dialog
 * to ask for their output.
 */
#include "stock/ui/assembly_list_print.h"

#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "datalayer/services/server_clock.h"
#include "search/report_screens.h"
#include "search/ui/filter_dialog.h"
#include "stock/kits/assembly_report.h"
#include "stock/labels/labels.h"

#include <QApplication>
#include <QScopeGuard>

namespace korvel {
namespace {

const QString reportTitle = "Relatório de Montagem de Conjuntos";

std::vector<std::int64_t> markedQuotes(const Cursor& curPedLote)
{
    std::vector<std::int64_t> quotes;
    for (int number = 1; number <= curPedLote.rowCount(); ++number)
        if (const Row row = curPedLote.row(number); row.flag("Marcado"))
            quotes.push_back(row.integer("NumPed"));
    return quotes;
}

/// While the list is being gathered.
AssemblyReport gatherWithNotice(Workstation& ws, const std::vector<std::int64_t>& quotes)
{
    ws.prompts.notice("Gerando impressão...");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Takes back the wait cursor and the notice however the function is left, also by an
    // exception.
    const auto done = qScopeGuard([&ws] {
        QApplication::restoreOverrideCursor();
        ws.prompts.notice({});
    });
    return gatherAssemblyReport(ws, quotes);
}

/// To the report window, from which the user prints; without one, to the default printer.
void show(Workstation& ws, const std::vector<QStringList>& pages)
{
    if (ReportScreens* screens = ws.component<ReportScreenSet>().screens.get())
        return screens->preview({PageLayout::Portrait80, pages}, reportTitle, {});

    Printers& printers = ws.component<Printers>();
    printers.directTo(PrintTarget::defaultPrinter());
    PrintJob job{ws};
    for (const QStringList& page : pages) {
        for (const QString& line : page)
            job.printer().printLine(line);
        job.printer().eject();
    }
    job.finish();
}

/// The range of a reprint; none when the user cancels.
std::optional<QuoteRange> reprintRange(Workstation& ws)
{
    // Both rows filter the same column, one from below and one from above. The numbers are read
    // back by position, the first being row 1.
    Filter filter;
    filter.rows = {{.pCampo = "NUMPED",
                    .pNomCampo = "Orçamento Inicial",
                    .pOper = ">=",
                    .pMudaOper = false,
                    .pValor = 0,
                    .pPictur = "'9999999999'",
                    .pTrata = "9"},
                   {.pCampo = "NUMPED",
                    .pNomCampo = "Orçamento Final",
                    .pOper = "<=",
                    .pMudaOper = false,
                    .pValor = 0,
                    .pPictur = "'9999999999'",
                    .RotValid = "VerFinalOk(2)",
                    .pTrata = "9",
                    .pAbrir = "9"}};
    if (!fFiltro(ws, filter,
                 {.pqtcam1 = 2,
                  .popcao = "OrcRMonta",
                  .psistema = "VEN",
                  .pcaption = "Reimpressão de Orçamentos para Montagem",
                  .preport = true}))
        return std::nullopt;
    return QuoteRange{filter.row(1).pValor.integer(), filter.row(2).pValor.integer()};
}

} // namespace

void ImprimeOrcMontagem(Workstation& ws, const Cursor& curPedLote)
{
    const Frame frame{ws, "ImprimeOrcMontagem"};
    AssemblyReport report = gatherWithNotice(ws, markedQuotes(curPedLote));

    // The first round runs with the default range, later ones with the range the user gave. A
    // range without kit rows ends the loop with a message, even after an earlier print.
    QuoteRange range;
    while (true) {
        if (!hasKitRows(report, range)) {
            aviso(ws, "Não há orçamentos com as opções escolhidas.");
            break;
        }
        show(ws, assemblyPages(report, range, fObterDataHora(ws)));
        if (!SimNao(ws, "A impressão da listagem dos itens para montagem foi concluída.\rVocê deseja repetir a "
                        "impressão de algum orçamento?"))
            break;
        const std::optional<QuoteRange> reprint = reprintRange(ws);
        if (!reprint)
            break;
        range = *reprint;
        // Only a reprint passes here, and it is counted before the next round checks and prints
        // the range.
        countCopies(report, range);
    }
    // Each way out of the loop leads here, so reprints counted so far are kept even when the user
    // cancels a further one.
    writeCopies(ws, report);
}

void offerLabelOutputDialog(Workstation& ws)
{
    // The dialog opens at the workstation that asks, passed as `desk`; `ws` is not captured. The
    // filter has no rows, since only the output is being chosen.
    ws.component<LabelOutputDialog>().ask = [](Workstation& desk, const LabelOutputRequest& request) {
        Filter filter;
        return fFiltro(desk, filter,
                       {.popcao = request.option,
                        .psistema = request.module,
                        .pcaption = request.title,
                        .pvide = "P",
                        .lImpEtiq = request.skipReportSetUp});
    };
}

} // namespace korvel
