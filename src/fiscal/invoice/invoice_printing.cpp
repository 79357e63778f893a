/*
 * Takes an invoice from its order number to paper and then marks it as emitted. ImpNota reads the
 * layout, opens the print job and calls ImprimeNota, which reads the invoice, numbers it if
 * needed, settles whether it may be printed, lays out all pages and sends them. The emitted mark
 * is set only after the printer has taken everything, so a spooled title without that mark stands
 * for a print that was not confirmed.
 */
#include "fiscal/invoice/invoice_printing.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "fiscal/invoice/engine/engine.h"
#include "fiscal/invoice/numbering.h"
#include "fiscal/printing/form_printing.h"
#include "fiscal/printing/report_masks.h"

namespace korvel {
namespace {

using namespace invoice;

bool mustNotBeReprinted(const Invoice& invoice)
{
    return invoice.NFSaida.integer("FLAGEMIT") == 1 && !invoice.isOfCheckout() && !invoice.options.tlNFConsum;
}

void endWithoutPrinting(Workstation& ws)
{
    ws.component<Printers>().abort();
    if (ws.printing.mimpcent == "N" || ws.printing.mimpmasc == "N")
        trocamoe(ws, MaskSwap::Restore);
}

/// Tells whether the printer took all of it.
bool send(Workstation& ws, const Forms& forms)
{
    Printers& printers = ws.component<Printers>();
    CharacterPrinter& printer = printers.printer();
    printer.setForm(forms.length);
    for (const PlacedText& placed : forms.texts)
        printer.printAt(placed.line, placed.column, placed.text);
    // Moves to the end of the last form wherever its last text stood: two forms of 66 lines end at
    // 132.
    printer.moveTo(forms.count * forms.length);
    printer.eject();
    // A job that is no longer printing counts as not taken, and stop() is not called for it.
    return printers.isPrinting() && printers.stop();
}

bool markEmitted(const Invoice& invoice)
{
    Workstation& ws = invoice.ws;
    return update(ws, ws.nhEmpresa, "NFSAIDACAD", {{"FLAGEMIT", 1}, {"FAT", 1}}, {"NUMORD = ?", invoice.numOrd}).ok;
}

bool refuse(Workstation& ws, const QString& reason)
{
    // The job is dropped before the message is shown. The result is false each time, so callers
    // can return it directly.
    ws.component<Printers>().abort();
    aviso(ws, reason + "\rA nota fiscal não foi impressa.");
    return false;
}

bool refuseAfterFailure(Workstation& ws)
{
    return refuse(ws, "Houve uma falha no banco de dados.");
}

/// An invoice that went to paper while the program stopped before marking it is printed again only when the user
/// says so.
bool isToBePrinted(const Invoice& invoice)
{
    Workstation& ws = invoice.ws;
    // An invoice that has the mark needs no question here, since mustNotBeReprinted has already
    // let it through.
    if (invoice.NFSaida.integer("FLAGEMIT") == 1 || !isSpooled(ws.folder, invoicePrintTitle(invoice.numOrd)))
        return true;
    const QString question = "A nota fiscal " + invoice.NFSaida.trimmed("NUMNOTA") +
                             " já foi impressa, mas a impressão não foi confirmada.\rDeseja imprimi-la novamente?";
    return ws.prompts.ask({question, ws.program.cNomeSistema, MessageBox::Icon::Question, MessageBox::Buttons::YesNo,
                           Answer::No}) == Answer::Yes;
}

/// All pages are laid out before the first goes to the printer, so that no form is spent on an invoice that turns out
/// to be incomplete.
bool layOutAndPrint(Invoice& invoice, const Formatter& formata, const FailureWatch& watch)
{
    Workstation& ws = invoice.ws;
    invoice.showResellerShares();
    Parts parts{invoice};
    Items items{invoice, parts};
    Lookups lookups{invoice, parts};
    if (watch.sawFailure())
        return refuseAfterFailure(ws);

    try {
        const Forms forms = layOut(invoice, items, lookups, formata);
        if (!invoice.isOfCheckout() && !watch.sawFailure())
            handOverHexaUnits(invoice, items);
        // The order matters: no mark without a complete print. If only the marking fails, the
        // result is false although the invoice went to the printer, and isToBePrinted can ask at
        // the next attempt.
        return watch.sawFailure() ? refuseAfterFailure(ws) : send(ws, forms) && markEmitted(invoice);
    } catch (const LayoutError& error) {
        // A layout error may merely follow from data that could not be read, so a database failure
        // is reported in its place.
        return watch.sawFailure() ? refuseAfterFailure(ws)
                                  : refuse(ws, "Erro no Formatador de Notas Fiscais.\r" + error.message);
    }
}

} // namespace

QString invoicePrintTitle(std::int64_t numOrd)
{
    // This text is the key by which a spooled print is found again, so the job and both lookups
    // must use the same one.
    return "Nota fiscal de saída, número de ordem " + QString::number(numOrd);
}

bool isPrintedUnconfirmed(Workstation& ws, std::int64_t numOrd)
{
    const Cursor header = query(ws, ws.nhEmpresa, {"select FLAGEMIT from NFSAIDACAD where NUMORD = ?", numOrd});
    return !header.isEmpty() && header.integer("FLAGEMIT") != 1 && isSpooled(ws.folder, invoicePrintTitle(numOrd));
}

bool ImprimeNota(Workstation& ws, std::int64_t numOrd, const QString& psistema, const Formatter& formata,
                 const InvoicePrintOptions& options)
{
    const Frame frame{ws, "ImprimeNota"};
    const ReadOnce settings{ws};
    const FailureWatch watch{ws};

    Invoice invoice{ws, numOrd, psistema, options};
    // Tested before the check for an empty header, as a failed read must not be reported as a
    // missing invoice.
    if (watch.sawFailure())
        return refuseAfterFailure(ws);
    if (invoice.NFSaida.isEmpty())
        return refuse(ws, "Não há nota fiscal com o número de ordem " + QString::number(numOrd) + '.');

    // Only an invoice without a number gets one, so a repeated print keeps its own. This comes
    // before the checks, whose question shows the number.
    if (invoice.form.mnumautnf && invoice.NFSaida["NUMNOTA"].isEmpty())
        numberInvoice(invoice);
    if (mustNotBeReprinted(invoice) || !isToBePrinted(invoice)) {
        endWithoutPrinting(ws);
        return false;
    }
    return layOutAndPrint(invoice, formata, watch);
}

bool ImpNota(Workstation& ws, std::int64_t pnumordnota, InvoiceKind ptiponota, const InvoicePrintOptions& options)
{
    const Frame frame{ws, "ImpNota"};
    const FailureWatch watch{ws};
    const Formatter formata = readFormatter(ws, ptiponota);
    if (watch.sawFailure())
        return refuseAfterFailure(ws);
    if (formata.empty()) {
        aviso(ws, "Formatador de Notas Fiscais está vazio.");
        return false;
    }

    const bool isService = ptiponota == InvoiceKind::Service;
    const QString option = isService ? "CHK2" : "CHK1";
    const PrintingAs printing{ws, "cad"};
    DefPorta(ws, option);
    // Has to precede the PrintJob, since it names the next print to start.
    ws.component<Printers>().titleNextPrint(invoicePrintTitle(pnumordnota));
    const PrintJob job{ws};
    if (!job.isPrinting())
        return false;
    ConfImp(ws, option);
    if (watch.sawFailure())
        return refuseAfterFailure(ws);
    // For goods, DefPorta and ConfImp get CHK1 while the system name passed on is CHK; for
    // services, both are CHK2.
    return ImprimeNota(ws, pnumordnota, isService ? "CHK2" : "CHK", formata, options);
}

} // namespace korvel
