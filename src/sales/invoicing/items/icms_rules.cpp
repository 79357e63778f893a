#include "sales/invoicing/items/icms_rules.h"

#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

Cursor candidatesFor(Workstation& ws, const IcmsRuleSearch& search)
{
    Statement select{"select * from BASECALFAT where CODPRO in (?, ' ') and ESTADODESTINO in (?, ' ')"
                     " and TPO in (?, ' ') and ESTADOORIGEM in (?, ' ')",
                     search.product, search.customerState, search.tpo, search.branchState};
    if (search.categories && !isBlank(*search.categories)) {
        std::vector<Oid> classes{0, oid::none};
        for (const QString& category : search.categories->split(','))
            classes.push_back(leadingInteger(category));
        select += {" and (CLASSIFICACAOCLIENTE in (?) or CLASSIFICACAOCLIENTE is null)", ValueList(classes)};
    }
    return query(ws, handleOf(ws, "BASECALFAT"), select);
}

bool names(const Record& rule, ColumnName column, const QString& value)
{
    return !isBlank(value) && rule.is(column, value);
}

int scoreOf(const Record& rule, const IcmsRuleSearch& search)
{
    int score = names(rule, "CODPRO", search.product) + names(rule, "ESTADODESTINO", search.customerState) +
                names(rule, "TPO", search.tpo) + names(rule, "ESTADOORIGEM", search.branchState);
    if (search.categories) {
        score += search.categories->contains(numberText(rule.number("CLASSIFICACAOCLIENTE")));
        score += rule.is("TIPOCLIENTE", search.isContributor ? "J" : "A");
    }
    return score;
}

QString productAndStates(const Record& rule)
{
    return rule.trimmed("CODPRO") + rule.trimmed("ESTADOORIGEM") + rule.trimmed("ESTADODESTINO");
}

Value precedenceKey(const Record& rule)
{
    return QString{(rule["TPO"].isEmpty() ? "99999" : rule.text("TPO")) + productAndStates(rule)};
}

/// The row number of the first rule with the best score.
int choose(const Cursor& rules, const IcmsRuleSearch& search)
{
    int chosen = 0;
    int best = -1;
    bool typeRuleHolds = false;
    for (const Row& rule : rules) {
        const bool isOfType = search.glOrdenaBase && names(rule, "TPO", search.tpo);
        const bool isOfWholeType = isOfType && productAndStates(rule).isEmpty();
        if (isOfType && !isOfWholeType)
            typeRuleHolds = false;

        if (const int score = scoreOf(rule, search); score > best && !typeRuleHolds) {
            chosen = rule.rowNumber();
            best = score;
            typeRuleHolds = isOfWholeType;
        }
    }
    return chosen;
}

} // namespace

bool PosicionaBaseCal(Workstation& ws, const IcmsRuleSearch& search)
{
    const KeepSelection keep{ws.areas};
    Cursor& rules = ws.areas.open("BaseCal", candidatesFor(ws, search));
    if (rules.isEmpty())
        return false;

    if (search.glOrdenaBase)
        rules.addIndex({"ORDEM", "TPO+CODPRO+ESTADOORIGEM+ESTADODESTINO", precedenceKey});
    rules.goTo(choose(rules, search));
    return search.use != RuleUse::Quote || !rules.is("ALIQUOTAPRODUTO", "S");
}

Decimal priceWithIcms(Decimal price, Decimal rate, int decimals)
{
    return rate == 100 ? price : (price / (1 - rate / 100)).rounded(decimals);
}

Decimal fObterPrecoporEstado(Workstation& ws, const StatePricing& pricing)
{
    const bool sellsByState =
        pricing.lPrecoPorEstado
            ? *pricing.lPrecoPorEstado
            : fObterValorParametro(ws, "PRECO_POR_ESTADO_DESTINO", ws.company.m_rEmpresa).toUpper() == "S";
    if (!sellsByState || isBlank(pricing.customerState))
        return pricing.price;

    Decimal rate = pricing.defaultRate;
    if (sameText(pricing.branchState, pricing.customerState)) {
        const Cursor product =
            query(ws, ws.nhEmpresa, {"select ALIQICMS from PRODUTOCAD where CODPRO = ?", pricing.product});
        if (!product.number("ALIQICMS").isZero())
            rate = product.number("ALIQICMS");
    }
    const IcmsRuleSearch search{.product = pricing.product,
                                .tpo = pricing.tpo,
                                .customerState = pricing.customerState,
                                .branchState = pricing.branchState,
                                .use = RuleUse::Quote,
                                .glOrdenaBase = pricing.glOrdenaBase};
    if (!pricing.skipsRules && PosicionaBaseCal(ws, search))
        rate = ws.areas["BaseCal"].number(pricing.isContributor ? "ALIQCONT" : "ALIQNCONT");
    return priceWithIcms(pricing.price, rate, ws.masks.mndecprunit);
}

} // namespace korvel
