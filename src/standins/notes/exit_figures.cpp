/*
 * Works out an exit note's taxes and totals from its items and its typed fields. taxedExitOf
 * gathers the operation's tax conditions, which the product in hand, the retaxing of items and the
 * choice of CFOP share. workOutFigures sets the discount, insurance, value and commission on the
 * note, then fills the ICMS slots through exitTotals, which reads those amounts back. Retaxing
 * changes rates and bases on the items alone, so workOutFigures must run after it to bring the
 * slots up to date.
 */
#include "standins/notes/exit_figures.h"

#include "datalayer/services/branches.h"
#include "datalayer/services/parameters.h"
#include "fiscal/invoice/invoice_helpers.h"
#include "fiscal/rules/freight.h"
#include "fiscal/rules/legal_messages.h"
#include "platform/value/text.h"
#include "sales/invoicing/closing/invoice_arithmetic.h"
#include "stock/products/prices.h"

namespace korvel {
namespace {

bool isTaxedProduct(const QString& code)
{
    return !code.isEmpty() && !code.startsWith('T') && code != "00000" && code != "99999";
}

bool isContributor(Workstation& ws, const ExitNote& note)
{
    // Without a registered customer there is no record to ask, so the flag typed in the identity
    // dialog decides.
    if (!isSet(note.mcodclie))
        return note.typed.mcontrib == "S";
    return fVerificaContribuinte(ws, note.mcodclie);
}

/// The note's items, and the line in hand, which the goods total counts already.
std::vector<BilledItem> billedItems(Workstation& ws, const ExitNote& note)
{
    std::vector<BilledItem> billed;
    for (const Row& item : note.itnfsai)
        billed.push_back({.codpro = item.text("CODPRO"),
                          .ct = item.text("CT"),
                          .quant = item.number("QUANT"),
                          .preco = item.number("PRECO"),
                          .descunit = item.number("DESCUNIT"),
                          .aliqicms = item.number("ALIQICMS"),
                          .baseicms = item.number("BASEICMS"),
                          .aliqipi = item.number("ALIQIPI"),
                          .usage = messageUsage(ws, item.text("CM"))});
    // A line with no code or no net total is left out. The ICMS rate and base come from the note,
    // where taxProductInHand puts them, the other figures from the line.
    if (!note.mcodpro.trimmed().isEmpty() && !note.line.mprecodesc.isZero())
        billed.push_back({.codpro = note.mcodpro,
                          .ct = note.mct,
                          .quant = note.line.mquant,
                          .preco = note.line.mpreco,
                          .descunit = note.line.mdescunit,
                          .aliqicms = note.mpercicms,
                          .baseicms = note.mbaseicms,
                          .aliqipi = note.line.mpercipi,
                          .usage = messageUsage(ws, note.mcm)});
    return billed;
}

void fillSlots(Workstation& ws, ExitNote& note)
{
    const InvoiceTotals totals = exitTotals(ws, note).sums;
    // The rates are five separate members while bases and values are arrays, so pointers let one
    // loop write all three.
    const std::array rates{&note.malqicm, &note.malqicm2, &note.malqicm3, &note.malqicm4, &note.malqicm5};
    for (std::size_t place = 0; place < rates.size(); ++place) {
        const IcmsSlot& slot = totals.taxes.icms.at(place);
        note.mbaseicm.at(place) = slot.base;
        *rates.at(place) = slot.rate;
        note.mvalicm.at(place) = slot.value;
    }
}

} // namespace

TaxedExit taxedExitOf(Workstation& ws, const ExitNote& note, const ExitType& type)
{
    const QString branchState = note.mestadofil.trimmed().isEmpty() ? ws.branch.mestfil : note.mestadofil;
    // A note that names no state of its customer sells within the branch's, as a counter sale does.
    const QString recipientState = note.mestado.trimmed().isEmpty() ? branchState : note.mestado;
    return {.tpo = type.code,
            .itemCfo = type.itemCfo,
            .substitutionCfo = type.substitutionCfo,
            .isOtherExit = type.isOtherExit(),
            .branchState = branchState.trimmed(),
            .recipientState = recipientState.trimmed(),
            .isContributor = isContributor(ws, note),
            .msuframa = note.msuframa,
            .branchParameter = [&ws, branch = note.mfilial](const char* name) {
                // The branch is copied, so the function does not depend on the note living on, but
                // the workstation is held by reference and must outlive the result.
                return fObterValorParametro(ws, name, branchOid(ws, branch));
            }};
}

ItemTaxes taxProductInHand(Workstation& ws, ExitNote& note, const TaxedExit& exit)
{
    // Returns empty taxes and leaves the note's rate and base as they were, also when the product
    // row is empty or lacks its ICMS column.
    if (!isTaxedProduct(note.mcodpro.trimmed()) || note.produto.isEmpty() || !note.produto.has("INCICMS"))
        return {};
    const ItemTaxes taxes = taxesOf(ws, exit, note.produto, Cursor{});
    note.mpercicms = taxes.rate;
    note.mbaseicms = taxes.base;
    return taxes;
}

ExitTotals exitTotals(Workstation& ws, const ExitNote& note)
{
    const int decimals = amountDecimals(ws);
    const InvoiceTerms terms{.decimals = decimals,
                             .freight = note.mvalfrete,
                             .mnovalegis = sameText(ws.company.mnovalegis, "S"),
                             .assessesIpi = sameText(ws.company.mApuraIpi, "S")};
    // The discount is spread against goods less discount plus freight: goods of 1000, a discount
    // of 100 and freight of 50 give 950.
    DiscountSpread discount = DiscountSpread::of(DiscountRule::OnGoods, note.mdesconto,
                                                 note.mtotmerc - note.mdesconto + note.mvalfrete, note.mvalfrete);
    ExitTotals totals{sumInvoice(billedItems(ws, note), terms, discount)};
    // The freight is taxed at the note's own rate for it, where the branch puts the freight on its notes.
    const Oid branch = branchOid(ws, note.mfilial.trimmed());
    // The freight is taxed after the items are summed, because the call works with their tax
    // totals.
    if (terms.freight > 0 && isFreightOnInvoice(ws, branch))
        totals.freight = TributaFreteECF_NFSaida(ws, totals.sums.taxes, terms.freight, note.maliqfte, branch);
    // The note's value holds its insurance too, which the first slot takes as it takes what is left over.
    totals.sums.valcontab = note.mvalcontab;
    // Settling comes last, since it needs the freight booked and the note's value in place.
    settleIcms(totals.sums, decimals);
    return totals;
}

void retaxItems(Workstation& ws, ExitNote& note, const TaxedExit& exit)
{
    Cursor& items = note.itnfsai;
    for (const int row : items.visibleRows()) {
        const QString code = items.row(row).trimmed("CODPRO");
        // Generic codes and standard texts keep the rate, situation and CFOP they have.
        if (!isTaxedProduct(code))
            continue;
        const Cursor product = readProduct(ws, code);
        const ItemTaxes taxes = taxesOf(ws, exit, product, Cursor{});
        items.setAt(row, "ALIQICMS", taxes.rate);
        items.setAt(row, "BASEICMS", taxes.base);
        items.setAt(row, "CT", taxes.ct);
        // The CFOP follows the row's own legal message, so items of one note may end up with
        // different ones.
        items.setAt(row, "CFO", itemCfo(ws, exit, items.row(row).text("CM")));
    }
}

QString itemCfo(Workstation& ws, const TaxedExit& exit, const QString& cm)
{
    // Usage "A" picks the substitution CFOP as the candidate; the plain item CFOP is passed
    // besides in either case.
    const bool wasChargedBefore = messageUsage(ws, cm) == "A";
    return exitCfo(exit, wasChargedBefore ? exit.substitutionCfo : exit.itemCfo, exit.itemCfo);
}

void workOutFigures(Workstation& ws, ExitNote& note)
{
    const int decimals = amountDecimals(ws);
    // A zero percentage leaves the typed amount alone; any other overwrites it. With goods of
    // 1000, IPI of 100 and 10%, the discount is 110.00.
    if (!note.mpercdesc.isZero())
        note.mdesconto = ((note.mtotmerc + note.mtotipi) * note.mpercdesc / 100).rounded(decimals);
    // Must follow the discount, which lowers its basis: 2% of 1000 - 110 + 100 gives 19.80.
    if (!note.mpercsegur.isZero())
        note.mvalseguro = ((note.mtotmerc - note.mdesconto + note.mtotipi) * note.mpercsegur / 100).rounded(decimals);
    // With freight of 50 the same note is worth 1000 + 100 + 50 + 19.80 - 110 = 1059.80. A
    // commission of 5% then takes 990 as its basis, which is 49.50.
    note.mvalcontab = note.mtotmerc + note.mtotipi + note.mvalfrete + note.mvalseguro - note.mdesconto;
    // The commission is kept to more places than the cents, as the note's header holds it.
    if (!note.mpercomven.isZero())
        note.mcomissao = (note.mvalcontab - note.mvalfrete - note.mvalseguro) * note.mpercomven / 100;
    // Runs last because exitTotals reads the discount and the value just set; earlier, the slots
    // would be settled against the old ones.
    fillSlots(ws, note);
}

} // namespace korvel
