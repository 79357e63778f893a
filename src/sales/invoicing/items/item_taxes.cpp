/*
 * Works out the rate, taxable percent, legal message, tax situation and CFOP of a sold item. The
 * central taxesOf starts from the product and the states' rates, lets a matching ICMS rule replace
 * them and then applies the exemptions; the order matters, since each step reads what the earlier
 * ones left in ItemTaxes. What it needs to know of the sale comes in a TaxedExit, so the overloads
 * for an InvoiceRun only convert the run and pass it on. The lookups move cursors shared through
 * the Workstation, so a row found there holds only until the next search.
 */
#include "sales/invoicing/items/item_taxes.h"

#include "datalayer/sql/legacy_tables.h"
#include "fiscal/rules/legal_messages.h"
#include "fiscal/rules/tax_situation.h"
#include "platform/value/text.h"
#include "sales/invoicing/items/icms_rules.h"

namespace korvel {
namespace {

constexpr auto nationalOrigin = "0";
constexpr auto serviceSituation = "09";

bool isWithinState(const TaxedExit& exit)
{
    return sameText(exit.recipientState, exit.branchState);
}

Decimal rateOf(Workstation& ws, const TaxedExit& exit, const Record& product, const Record& item)
{
    // A service item brings its ISS rate in the place of the IPI rate.
    if (exit.isService)
        return item.number("ALIQIPI");
    if (!exit.isCheckout && !isWithinState(exit))
        return stateRate(ws, exit);

    const Decimal own = product.number("ALIQICMS");
    // An own rate of 12 stands. An own rate of 0 with INCICMS 100 gives way to the state's rate,
    // while with INCICMS 0 it stays 0, as nothing is taxed.
    return !own.isZero() || product.number("INCICMS").isZero() ? own : stateRate(ws, exit);
}

// Without a matching rule the product's values stay. A rule may also leave the rate or the base to
// the product, each by its own flag. In a service run the rate is never replaced, since it is the
// ISS rate, but the base can be.
void applyIcmsRule(Workstation& ws, const TaxedExit& exit, const Record& product, ItemTaxes& taxes)
{
    IcmsRuleSearch search = icmsRuleSearchOf(exit);
    // The common search leaves the product out, because recordItems uses it for a whole batch of
    // products.
    search.product = product.text("CODPRO");
    if (!PosicionaBaseCal(ws, search))
        return;

    const Record& rule = ws.areas["BaseCal"];
    const Decimal rate = rule.number(exit.isContributor ? "ALIQCONT" : "ALIQNCONT");
    const Decimal base = rule.number(exit.isContributor ? "BASECONT" : "BASENCONT");
    if (!rule.is("ALIQUOTAPRODUTO", "S") && !exit.isService)
        taxes.rate = rate;
    if (!rule.is("BASECALCPRODUTO", "S"))
        taxes.base = base;

    // At the checkout a rule that taxes in full also takes the product's message of exemption away.
    const bool taxesInFull = base == 100 && !rate.isZero();
    // The test uses the rule's own figures, even where its flags kept those of the product. At the
    // checkout a rule with base 100, rate 18 and no CODMENS leaves the message empty; elsewhere
    // the product's message stays.
    if (!rule["CODMENS"].isEmpty() || (exit.isCheckout && taxesInFull))
        taxes.cm = rule.text("CODMENS");
}

Decimal classIpiRate(Workstation& ws, const QString& cf)
{
    Cursor& clafisc = legacyTable(ws, "clafisc.cad");
    clafisc.locate("CF", cf);
    return clafisc.number("PERCIPI");
}

// Judges the taxes as they stand at the call, so it must be called again after they change. The
// IPI rate of the product's class is looked up only when mApuraIpi is S; a value other than S and
// N still counts as assessing IPI, but with a rate of 0.
QString situationOf(Workstation& ws, const Record& product, const ItemTaxes& taxes)
{
    const QString& assessesIpi = ws.company.mApuraIpi;
    return codtri(ws, {.mnovalegis = sameText(ws.company.mnovalegis, "S"),
                       .mcm = taxes.cm,
                       .mbaseicms = taxes.base,
                       .mapuraipi = !sameText(assessesIpi, "N"),
                       .mpercipi = sameText(assessesIpi, "S") ? classIpiRate(ws, product.text("CF")) : 0});
}

// Rate and base become 0 even when the message is empty.
void exempt(ItemTaxes& taxes, const QString& message)
{
    taxes.cm = message.left(2);
    taxes.base = taxes.rate = 0;
}

bool isSparedIcms(const TaxedExit& exit, const Record& item)
{
    return exit.plorgaopublico && item.number("VALORICMS") > 0 && item.number("PRECOCOMICMS") > 0;
}

} // namespace

IcmsRuleSearch icmsRuleSearchOf(const TaxedExit& exit)
{
    return {.tpo = exit.tpo,
            .customerState = exit.recipientState,
            .branchState = exit.branchState,
            .glOrdenaBase = exit.glOrdenaBase};
}

ItemTaxes taxesOf(Workstation& ws, const TaxedExit& exit, const Record& product, const Record& item)
{
    ItemTaxes taxes{
        .rate = rateOf(ws, exit, product, item), .base = product.number("INCICMS"), .cm = product.text("CM")};
    applyIcmsRule(ws, exit, product, taxes);
    // Taken before a forced message can change the taxes, so that the product keeps its situation.
    QString situation = situationOf(ws, product, taxes);
    QString origin = originDigit(product.trimmed("ORIGEM"));

    // A message forced on an other exit changes the CFOP, but leaves the product its situation.
    if (exit.isOtherExit && !exit.forcedMessage.isEmpty())
        exempt(taxes, exit.forcedMessage);
    // Looks at the message left by the rule or forced by the exit. The benefits below come too
    // late to change the CFOP. With a substitution CFOP of 5405, goods charged before and sent to
    // another state get 6405.
    const bool wasChargedBefore = messageUsage(ws, taxes.cm) == "A";
    taxes.cfo = exitCfo(exit, wasChargedBefore ? exit.substitutionCfo : exit.itemCfo, exit.itemCfo);

    // The situation is worked out anew from the exempted taxes. An exit without a branchParameter
    // function gets an empty message, as calling an empty std::function would throw.
    const auto grantBenefit = [&](const char* messageParameter) {
        exempt(taxes, exit.branchParameter ? exit.branchParameter(messageParameter) : QString{});
        situation = situationOf(ws, product, taxes);
        origin = nationalOrigin;
    };
    // Must be read before a benefit is granted, because granting one sets the origin to national.
    taxes.hasSuframaBenefit = exit.msuframa && origin == nationalOrigin;
    if (taxes.hasSuframaBenefit)
        grantBenefit("MENSAGEMSUFRAMA");
    // When both benefits apply, the message of this one replaces the Suframa message.
    if (isSparedIcms(exit, item))
        grantBenefit("CM_ORGAO_PUBLICO");

    if (exit.isService)
        situation = serviceSituation;
    // With mnovalegis S the origin goes in front: origin 0 and a service's 09 give 009. Otherwise
    // the checkout judges the final taxes again, so there a forced message counts and the service
    // situation does not.
    if (sameText(ws.company.mnovalegis, "S"))
        taxes.ct = origin + situation;
    else
        taxes.ct = exit.isCheckout ? situationOf(ws, product, taxes) : situation;
    return taxes;
}

// The parameter function holds a reference to the run, so the result must not outlive it.
TaxedExit taxedExitOf(const InvoiceRun& run)
{
    return {.tpo = run.type.code,
            .itemCfo = run.type.itemCfo,
            .substitutionCfo = run.type.substitutionCfo,
            .isOtherExit = run.type.isOtherExit(),
            .branchState = run.mestfil,
            .recipientState = run.recipient.address.state,
            .isContributor = run.recipient.isContributor,
            .msuframa = run.recipient.msuframa,
            .plorgaopublico = run.recipient.plorgaopublico,
            .isCheckout = run.isCheckout(),
            .isService = run.isService(),
            .glOrdenaBase = run.sale.glOrdenaBase,
            .forcedMessage = run.type.isOtherExit() ? run.order.text("CODMENS") : QString{},
            .branchParameter = [&run](const char* name) { return run.branchParameter(name); }};
}

ItemTaxes taxesOf(const InvoiceRun& run, const InvoiceLine& line)
{
    return taxesOf(run.ws, taxedExitOf(run), line.product, line.item);
}

// The recipient's state chooses the column and the branch's state the row. A CODICMS of 2 gives
// group 3, thus CONICM3MER for a contributor and NCOICM3MER for others. Sales within the state, or
// to a state not in the table, use group 1.
Decimal stateRate(Workstation& ws, const TaxedExit& exit)
{
    Cursor& estados = legacyTable(ws, "estados.cad");
    const bool isElsewhere = !isWithinState(exit) && estados.locate("SIGLA", exit.recipientState);
    const std::int64_t group = isElsewhere ? leadingInteger(estados.text("CODICMS")) + 1 : 1;

    // The search above may have left the shared cursor on the recipient's state, so it is moved
    // only after the group has been read.
    estados.locate("SIGLA", exit.branchState);
    return estados.number(QString{exit.isContributor ? "CONICM%1MER" : "NCOICM%1MER"}.arg(group));
}

Decimal stateRate(const InvoiceRun& run)
{
    return stateRate(run.ws, taxedExitOf(run));
}

QString exitCfo(const TaxedExit& exit, const QString& cfo, const QString& usual)
{
    if (usual.startsWith('7'))
        return cfo;
    return (isWithinState(exit) ? '5' : '6') + cfo.mid(1, 3);
}

QString exitCfo(const InvoiceRun& run, const QString& cfo, const QString& usual)
{
    return exitCfo(taxedExitOf(run), cfo, usual);
}

// The first digit is set anew whichever of 1 and 2 it was, so a CFOP that is already converted can
// pass through again unchanged.
QString entryCfo(const QString& branchState, const QString& supplierState, const QString& cfo)
{
    if (!cfo.startsWith('1') && !cfo.startsWith('2'))
        return cfo;
    return (sameText(supplierState, branchState) ? '1' : '2') + cfo.mid(1, 3);
}

bool isSparedIcms(const InvoiceRun& run, const Record& item)
{
    return isSparedIcms(taxedExitOf(run), item);
}

} // namespace korvel
