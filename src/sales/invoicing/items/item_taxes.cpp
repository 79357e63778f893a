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

bool isWithinState(const InvoiceRun& run)
{
    return sameText(run.recipient.address.state, run.mestfil);
}

Decimal rateOf(const InvoiceRun& run, const InvoiceLine& line)
{
    // A service item brings its ISS rate in the place of the IPI rate.
    if (run.isService())
        return line.item.number("ALIQIPI");
    if (!run.isCheckout() && !isWithinState(run))
        return stateRate(run);

    const Decimal own = line.product.number("ALIQICMS");
    return !own.isZero() || line.product.number("INCICMS").isZero() ? own : stateRate(run);
}

void applyIcmsRule(const InvoiceRun& run, const InvoiceLine& line, ItemTaxes& taxes)
{
    const IcmsRuleSearch search{.product = line.code(),
                                .tpo = run.type.code,
                                .customerState = run.recipient.address.state,
                                .branchState = run.mestfil,
                                .glOrdenaBase = run.sale.glOrdenaBase};
    if (!PosicionaBaseCal(run.ws, search))
        return;

    const Record& rule = run.ws.areas["BaseCal"];
    const Decimal rate = rule.number(run.recipient.isContributor ? "ALIQCONT" : "ALIQNCONT");
    const Decimal base = rule.number(run.recipient.isContributor ? "BASECONT" : "BASENCONT");
    if (!rule.is("ALIQUOTAPRODUTO", "S") && !run.isService())
        taxes.rate = rate;
    if (!rule.is("BASECALCPRODUTO", "S"))
        taxes.base = base;

    // At the checkout a rule that taxes in full also takes the product's message of exemption away.
    const bool taxesInFull = base == 100 && !rate.isZero();
    if (!rule["CODMENS"].isEmpty() || (run.isCheckout() && taxesInFull))
        taxes.cm = rule.text("CODMENS");
}

Decimal classIpiRate(Workstation& ws, const QString& cf)
{
    Cursor& clafisc = legacyTable(ws, "clafisc.cad");
    clafisc.locate("CF", cf);
    return clafisc.number("PERCIPI");
}

QString situationOf(Workstation& ws, const Record& product, const ItemTaxes& taxes)
{
    const QString& assessesIpi = ws.company.mApuraIpi;
    return codtri(ws, {.mnovalegis = sameText(ws.company.mnovalegis, "S"),
                       .mcm = taxes.cm,
                       .mbaseicms = taxes.base,
                       .mapuraipi = !sameText(assessesIpi, "N"),
                       .mpercipi = sameText(assessesIpi, "S") ? classIpiRate(ws, product.text("CF")) : 0});
}

void exempt(ItemTaxes& taxes, const QString& message)
{
    taxes.cm = message.left(2);
    taxes.base = taxes.rate = 0;
}

} // namespace

ItemTaxes taxesOf(const InvoiceRun& run, const InvoiceLine& line)
{
    Workstation& ws = run.ws;
    ItemTaxes taxes{.rate = rateOf(run, line), .base = line.product.number("INCICMS"), .cm = line.product.text("CM")};
    applyIcmsRule(run, line, taxes);
    QString situation = situationOf(ws, line.product, taxes);
    QString origin = originDigit(line.product.trimmed("ORIGEM"));

    // A message forced on an other exit changes the CFOP, but leaves the product its situation.
    if (run.type.isOtherExit() && !run.order["CODMENS"].isEmpty())
        exempt(taxes, run.order.text("CODMENS"));
    const bool wasChargedBefore = messageUsage(ws, taxes.cm) == "A";
    taxes.cfo = exitCfo(run, wasChargedBefore ? run.type.substitutionCfo : run.type.itemCfo, run.type.itemCfo);

    const auto grantBenefit = [&](const char* messageParameter) {
        exempt(taxes, run.branchParameter(messageParameter));
        situation = situationOf(ws, line.product, taxes);
        origin = nationalOrigin;
    };
    taxes.hasSuframaBenefit = run.recipient.msuframa && origin == nationalOrigin;
    if (taxes.hasSuframaBenefit)
        grantBenefit("MENSAGEMSUFRAMA");
    if (isSparedIcms(run, line.item))
        grantBenefit("CM_ORGAO_PUBLICO");

    if (run.isService())
        situation = serviceSituation;
    if (sameText(ws.company.mnovalegis, "S"))
        taxes.ct = origin + situation;
    else
        taxes.ct = run.isCheckout() ? situationOf(ws, line.product, taxes) : situation;
    return taxes;
}

Decimal stateRate(const InvoiceRun& run)
{
    Cursor& estados = legacyTable(run.ws, "estados.cad");
    const bool isElsewhere = !isWithinState(run) && estados.locate("SIGLA", run.recipient.address.state);
    const std::int64_t group = isElsewhere ? leadingInteger(estados.text("CODICMS")) + 1 : 1;

    estados.locate("SIGLA", run.mestfil);
    return estados.number(QString{run.recipient.isContributor ? "CONICM%1MER" : "NCOICM%1MER"}.arg(group));
}

QString exitCfo(const InvoiceRun& run, const QString& cfo, const QString& usual)
{
    if (usual.startsWith('7'))
        return cfo;
    return (isWithinState(run) ? '5' : '6') + cfo.mid(1, 3);
}

bool isSparedIcms(const InvoiceRun& run, const Record& item)
{
    return run.recipient.plorgaopublico && item.number("VALORICMS") > 0 && item.number("PRECOCOMICMS") > 0;
}

} // namespace korvel
