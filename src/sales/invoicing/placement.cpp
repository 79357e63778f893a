/*
 * Finds the invoice on which an item goes and opens a new one when none fits. An invoice already
 * in run.invoices is taken if it has room. Otherwise the new one gets its NUMORD and a proposed
 * number, has that number registered, is inserted as a NFSAIDACAD row, and only then joins
 * run.invoices. The numbering steps look at how many invoices the run already has, so they must
 * run before the new one is added.
 */
#include "sales/invoicing/placement.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/parameters.h"
#include "platform/system/runtime_error.h"
#include "platform/value/text.h"
#include "sales/invoicing/items/item_taxes.h"

namespace korvel {
namespace {

// The number is zero-filled to six digits and then padded with blanks to thirteen, so 7 becomes
// "000007" and seven blanks.
constexpr int numberDigits = 6;
constexpr int numberWidth = 13;
constexpr auto goodsCounter = "NUMATUALNF";

QString invoiceNumber(std::int64_t number)
{
    return padRight(StrZero(QString::number(number), numberDigits), numberWidth);
}

const char* counterOf(const InvoiceRun& run)
{
    return run.isService() ? "NUMATUALNFSERV" : goodsCounter;
}

/// The first invoice bears the number of the sales record, by which the checkout finds it.
std::int64_t numOrdOfNextInvoice(const InvoiceRun& run)
{
    // Only the first invoice of a run may take nNordVen, and only while no NFSAIDACAD row bears
    // it; all others draw a fresh NUMORD.
    Workstation& ws = run.ws;
    if (run.invoices.empty() && isSet(run.sale.nNordVen)) {
        const Cursor taken =
            query(ws, ws.nhEmpresa, {"select NUMORD from NFSAIDACAD where NUMORD = ?", run.sale.nNordVen});
        // A query that failed proves nothing about the number, so it is treated like a taken one.
        if (!taken.failed() && taken.isEmpty())
            return run.sale.nNordVen;
    }
    return fObterNovoNumOrd(ws);
}

QString proposedNumber(const InvoiceRun& run)
{
    // The printer has already given the coupon its number. At the checkout seven blanks follow,
    // which bring a six-digit number to the usual width.
    if (run.onFiscalPrinter())
        return run.ws.ecf.cNumCupom + blanks(run.isCheckout() ? numberWidth - numberDigits : 0);
    if (run.isNumberedByHand() || run.isUnnumbered()) {
        const QString& typed = run.sale.mNumNFManual;
        // Later invoices count on from the typed number: with "120" typed and one invoice open,
        // the next proposal is 121, or "000121". The count ignores any raise that registerNumber
        // made to an earlier one.
        return run.invoices.empty() ? padRight(typed, numberWidth)
                                    : invoiceNumber(leadingInteger(typed) + std::ssize(run.invoices));
    }

    // Going on from a counter that could not be read would start the branch's numbering all over again.
    const FailureWatch reading{run.ws};
    const QString last = readCounter(run.ws, counterOf(run), run.branch);
    if (reading.sawFailure())
        throw RuntimeError{ErrorCode::ServerFailure, "Não foi possível ler o número da última nota fiscal."};
    // The counter holds the last number used, so "001000" proposes "001001".
    return invoiceNumber(leadingInteger(last) + 1);
}

/// The registry decides between desks that want the same number; the counter only tells where to start.
void registerNumber(const InvoiceRun& run, Invoice& invoice)
{
    Workstation& ws = run.ws;
    const Oid entry = fObterNovoOID(ws);
    const KeyKind kind = run.isService() ? KeyKind::NumNfServ : KeyKind::NumNfSai;
    // Each refused key raises the number by one and tries again: if "001001" is taken and "001002"
    // is free, the invoice ends up with "001002". The caller's invoice is changed in place, so its
    // number is final only after this loop.
    while (!fAlterarChaveUnica(ws, entry, kind, noteNumberKey(run.pfilial, invoice.number, invoice.series))) {
        // A printer's number cannot be raised, so the invoice keeps it even when the key is
        // refused, and no counter moves.
        if (run.onFiscalPrinter())
            return;
        invoice.number = invoiceNumber(leadingInteger(invoice.number) + 1);
    }

    // The counter advances after the loop, to the number really obtained, so the next invoice
    // starts beyond those skipped. Numbers typed by hand leave it alone.
    if (!run.onFiscalPrinter() && !run.isNumberedByHand())
        advanceCounter(ws, invoice.number.trimmed(), counterOf(run), run.branch);
    else if (run.onFiscalPrinter() && sameText(ws.ecf.cCodImp, "PPRN"))
        advanceCounter(ws, invoice.number.left(numberDigits), goodsCounter, run.branch);
}

/// The invoicing module may make an invoice out to another customer than the order's.
std::optional<Oid> otherCustomer(const InvoiceRun& run)
{
    const Cursor named = run.isCheckout() ? Cursor{} : optionalArea(run.ws, "curClienteNota");
    if (named.isEmpty())
        return {};
    // There are three answers: nothing when no other customer is named, oid::none when a row names
    // one without a code, and otherwise the code. openInvoice falls back on the order's customer
    // only in the first case.
    return isSet(named.integer("CODCLIE")) ? named.integer("CODCLIE") : oid::none;
}

void insertHeader(const InvoiceRun& run, const Invoice& invoice)
{
    Workstation& ws = run.ws;
    const Record& order = run.order;
    ColumnValues header{
        {"TPO", run.type.code},
        {"FILIAL", run.pfilial},
        {"DTEMIS", ws.program.mDataProc},
        {"CODCLIE", invoice.customer},
        {"NUMNOTA", run.numNota(invoice)},
        {"SERIE", invoice.series},
        {"CODVEND", order.text("CODVEND")},
        {"LOCALPORTA", ws.user.mLocUsua},
        {"NUMPED", order.integer("NUMPED")},
        {"CFO", invoice.cfo},
        {"NUMORD", invoice.numOrd},
        {"ESTADO", run.recipient.address.state},
        {"ESPDOC", run.onFiscalPrinter() ? "CF" : "NF"},
        {"CONDPAG", order.integer("RFORMADEPAGAR")},
        {"TIPONF", "23"},
        {"MODELONF", run.onFiscalPrinter() ? "2C" : "01"},
        {"EST", run.type.stock.stockFlag()},
        {"INTEGRADO", 1},
        {"FAT", int{run.type.fat}},
        {"GVE", 0},
        {"LIF", int{run.type.lif}},
        {"CTB", int{run.type.ctb}},
        {"OIDREVENDA", run.isResale() ? order.integer("OIDREVENDA") : oid::none},
        {"ATUALIZ", 1},
        {"ICMSIPI", "N"},
        {"CXA", int{run.type.cxa}},
        {"REC", int{run.type.crec && !run.isCoupon()}},
        {"NORDVEN", run.sale.nNordVen},
        {"CODTRAN", order.text("CODTRAN")},
        {"CODTRAN2", order.text("CODTRAN2")},
        {"CODROTE", order.trimmed("CODROTE")},
        {"OIDDOCDEORIGEM", oid::none},
        {"FILTRANSF", run.destination()},
    };
    // The column is written only when the printer has given a serial number.
    if (run.onFiscalPrinter() && !isBlank(ws.ecf.gcNumSerieECF))
        header.push_back({"SERIEECF", ws.ecf.gcNumSerieECF});
    if (!run.isCheckout()) {
        // Tests whether another customer was named at all, not which one; CLIENTEA then keeps the
        // order's own customer beside the one in CODCLIE.
        header.push_back({"CLIENTEA", otherCustomer(run) ? order.integer("CODCLIE") : oid::none});
        header.push_back({"CODNATOP", run.type.nature});
    }
    insert(ws, ws.nhEmpresa, "NFSAIDACAD", header);
}

void tieFreightToInvoice(const InvoiceRun& run, const Invoice& invoice)
{
    Workstation& ws = run.ws;
    // A database whose FRETPEDCAD has no numeric NUMORD column is left as it is, because the
    // update would name a column it lacks.
    if (hasColumn(emptyCursorOf(ws, ws.nhEmpresa, "FRETPEDCAD"), "NUMORD", Value::Type::Number))
        update(ws, ws.nhEmpresa, "FRETPEDCAD", {{"NUMORD", invoice.numOrd}},
               {"NUMPED = ? and NUMCARGA = ?", run.order["NUMPED"], invoice.load});
}

Invoice& openInvoice(InvoiceRun& run, const Record& item)
{
    const QString& typedSeries = run.sale.mSerieNFManual;
    // The members are initialized from top to bottom, so the NUMORD is settled before the number
    // is proposed. A typed series wins over the run's, and an unnumbered invoice takes the typed
    // one even when it is blank.
    Invoice invoice{
        .deliveryType = item.trimmed("TIPOENTR"),
        .load = item.text("NUMCARGA"),
        .numOrd = numOrdOfNextInvoice(run),
        .number = proposedNumber(run),
        .series = !isBlank(typedSeries) || run.isUnnumbered() ? typedSeries : run.mserie,
        .cfo = exitCfo(run, run.type.cfo, run.type.cfo),
        .customer = otherCustomer(run).value_or(run.order.integer("CODCLIE")),
    };
    run.trace("44 - Gerando nota fiscal " + run.traceName(invoice));
    if (!run.isUnnumbered())
        registerNumber(run, invoice);

    // Must follow registerNumber, which may still change the number that the header stores.
    insertHeader(run, invoice);
    if (run.isCheckout() && invoice.deliveryType == delivery::deliver)
        tieFreightToInvoice(run, invoice);
    // Growing the vector can move the invoices it holds, so a reference from an earlier call must
    // not be used after this one.
    return run.invoices.emplace_back(invoice);
}

Invoice* invoiceWithRoom(InvoiceRun& run, const Record& item, int lines)
{
    if (run.onFiscalPrinter())
        return run.invoices.empty() ? nullptr : &run.invoices.front();

    const bool runsOverForms = sameText(run.ws.branch.mPaginaNF, "S");
    // The latest invoice of the same delivery type and load decides alone; if it is full, older
    // ones are not tried. With a form of 30 lines, an invoice holding 28 takes an item of 2 but
    // not one of 3.
    for (Invoice& invoice : run.invoices | std::views::reverse)
        if (item.is("TIPOENTR", invoice.deliveryType) && item.is("NUMCARGA", invoice.load))
            return runsOverForms || invoice.formLines + lines <= run.mdescmerc ? &invoice : nullptr;
    return nullptr;
}

} // namespace

Invoice& invoiceFor(InvoiceRun& run, const Record& item, int lines)
{
    Invoice* open = invoiceWithRoom(run, item, lines);
    Invoice& invoice = open ? *open : openInvoice(run, item);
    // The lines are added without a check, so an item of 40 lines gets a new invoice even on a
    // form of 30, and nothing more fits there after it.
    invoice.formLines += lines;
    return invoice;
}

} // namespace korvel
