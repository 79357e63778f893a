/*
 * Picks the BASECALFAT rule that fits a product and a sale best, and turns ICMS rates into prices.
 * `PosicionaBaseCal` leaves its choice in the work area `BaseCal`, while `StatePrices` keeps the
 * rules to itself and prices a list of products from them. Both read through `candidatesFor` and
 * decide through `choose`, where row number 0 stands for no rule. `IcmsRulesAhead` puts one wider
 * read into a component of the workstation, and `candidatesFor` serves matching searches from
 * there instead of the database.
 */
#include "sales/invoicing/items/icms_rules.h"

#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// The rules that `IcmsRulesAhead` has read.
struct RulesAhead {
    IcmsRuleSearch search;
    // The products asked for, whether or not a rule names them. One that is not here must go to
    // the database, since its absence from `rules` proves nothing.
    QSet<QString> products;
    Cursor rules;
};

// The workstation's slot for the read ahead, filled only while an `IcmsRulesAhead` holds it.
struct KeptRules {
    std::optional<RulesAhead> ahead;
};

QString productKeyOf(const QString& code)
{
    return trimRight(code).toUpper();
}

// Compares what decides which rows are read. `use`, `isContributor` and `glOrdenaBase` are left
// out because they only matter when choosing among those rows.
bool isSameSale(const IcmsRuleSearch& one, const IcmsRuleSearch& other)
{
    return one.tpo == other.tpo && one.customerState == other.customerState && one.branchState == other.branchState &&
           one.categories == other.categories;
}

/// Those rules that name the product or none, in the order read.
std::optional<Cursor> keptCandidatesFor(Workstation& ws, const IcmsRuleSearch& search)
{
    const std::optional<RulesAhead>& ahead = ws.component<KeptRules>().ahead;
    if (!ahead || search.product.isEmpty() || !isSameSale(ahead->search, search) ||
        !ahead->products.contains(productKeyOf(search.product)))
        return std::nullopt;
    // The rows are copied, so the caller can index the result and move in it without disturbing
    // the kept read. Their order is kept too, since it settles ties in `choose`.
    Cursor rules{ahead->rules.columns()};
    for (const Row& rule : ahead->rules)
        if (isBlank(rule.text("CODPRO")) || productKeyOf(rule.text("CODPRO")) == productKeyOf(search.product))
            rules.appendFrom(rule);
    rules.goTop();
    return rules;
}

/// Without a product, the rules of every product; with a list of them, the rules of those.
Cursor candidatesFor(Workstation& ws, const IcmsRuleSearch& search, const QStringList& products = {})
{
    if (std::optional<Cursor> kept = keptCandidatesFor(ws, search))
        return *std::move(kept);

    // The blank beside each value brings in the rules that leave that key open.
    Statement select{"select * from BASECALFAT where ESTADODESTINO in (?, ' ') and TPO in (?, ' ')"
                     " and ESTADOORIGEM in (?, ' ')",
                     search.customerState, search.tpo, search.branchState};
    if (!search.product.isEmpty())
        select += {" and CODPRO in (?, ' ')", search.product};
    if (!products.isEmpty())
        select += {" and CODPRO in (?)", ValueList{products + QStringList{" "}}};
    if (search.categories && !isBlank(*search.categories)) {
        // 0 and `oid::none` keep the rules without a class among the candidates: "4,7" asks for 0,
        // none, 4 and 7. Null needs its own test because `in` does not match it.
        std::vector<Oid> classes{0, oid::none};
        for (const QString& category : search.categories->split(','))
            classes.push_back(leadingInteger(category));
        select += {" and (CLASSIFICACAOCLIENTE in (?) or CLASSIFICACAOCLIENTE is null)", ValueList(classes)};
    }
    return query(ws, handleOf(ws, "BASECALFAT"), select);
}

// A blank value of the sale names nothing; otherwise a rule would score for a key that both leave
// open.
bool names(const Record& rule, ColumnName column, const QString& value)
{
    return !isBlank(value) && rule.is(column, value);
}

// One point for each key that the rule names, so product and destination state give 2 and a rule
// with four blank keys gives 0. With `categories` the class and the kind of customer can add one
// point each.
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

// "99999" stands in for a blank operation type, to sort those rules behind the typed ones. Within
// a type, the rule with blank product and states has the shortest key and comes first, which
// `choose` relies on under `glOrdenaBase`.
Value precedenceKey(const Record& rule)
{
    return QString{(rule["TPO"].isEmpty() ? "99999" : rule.text("TPO")) + productAndStates(rule)};
}

/// The row number of the first rule of the product with the best score; 0 for none.
int choose(const Cursor& rules, const IcmsRuleSearch& search)
{
    int chosen = 0;
    // Starting below zero lets a rule that names nothing, with score 0, still be chosen.
    int best = -1;
    bool typeRuleHolds = false;
    for (const Row& rule : rules) {
        // The rows may belong to many products, as in `StatePrices`, so rules for another product
        // are passed over here.
        if (!rule["CODPRO"].isEmpty() && !rule.is("CODPRO", search.product))
            continue;
        // Once a rule that names only the operation type is chosen, it bars the rules after it,
        // even better scores. With such a rule at score 1, an untyped rule naming product and both
        // states scores 3 and is still refused. A rule of the same type that also names a product
        // or state lifts the bar and competes by score.
        const bool isOfType = search.glOrdenaBase && names(rule, "TPO", search.tpo);
        const bool isOfWholeType = isOfType && productAndStates(rule).isEmpty();
        if (isOfType && !isOfWholeType)
            typeRuleHolds = false;

        // Of equal scores the first one read stays, because a later rule must score strictly more.
        if (const int score = scoreOf(rule, search); score > best && !typeRuleHolds) {
            chosen = rule.rowNumber();
            best = score;
            typeRuleHolds = isOfWholeType;
        }
    }
    return chosen;
}

} // namespace

IcmsRulesAhead::IcmsRulesAhead(Workstation& ws, const IcmsRuleSearch& sale, const QStringList& products) : ws_{ws}
{
    std::optional<RulesAhead>& ahead = ws.component<KeptRules>().ahead;
    // A guard made while another holds the slot leaves `isHolding_` false, so its end does not
    // drop the outer guard's rules.
    if (ahead || products.isEmpty())
        return;
    Cursor rules = candidatesFor(ws, sale, products);
    // After a failure each product is asked for by itself again.
    if (rules.failed())
        return;
    RulesAhead read{sale, {}, std::move(rules)};
    for (const QString& product : products)
        read.products.insert(productKeyOf(product));
    ahead = std::move(read);
    isHolding_ = true;
}

IcmsRulesAhead::~IcmsRulesAhead()
{
    if (isHolding_)
        ws_.component<KeptRules>().ahead.reset();
}

// An invoice can use whichever rule is chosen. A quote gets false for a rule with ALIQUOTAPRODUTO
// "S", though `BaseCal` stays open on it.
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
    // The division comes last, so the result is rounded only once, to `decimals`.
    return rate == 100 ? price : (price * 100).dividedBy(100 - rate, decimals);
}

Decimal fObterPrecoporEstado(Workstation& ws, const StatePricing& pricing)
{
    return StatePrices{ws, pricing, {pricing.product}}.of(pricing.product, pricing.price);
}

StatePrices::StatePrices(Workstation& ws, const StatePricing& sale, const QStringList& products) : ws_{ws}, sale_{sale}
{
    // A switch given by the caller wins, and the company's parameter is then not read.
    applies_ = sale.lPrecoPorEstado
                   ? *sale.lPrecoPorEstado
                   : fObterValorParametro(ws, "PRECO_POR_ESTADO_DESTINO", ws.company.m_rEmpresa).toUpper() == "S";
    if (!applies_ || isBlank(sale.customerState) || products.isEmpty())
        return;

    // The search names no product, so the rules of all products come back, and no `categories`, so
    // class and kind of customer do not score.
    if (!sale.skipsRules)
        rules_ = candidatesFor(ws, {.tpo = sale.tpo,
                                    .customerState = sale.customerState,
                                    .branchState = sale.branchState,
                                    .use = RuleUse::Quote});
    if (sale.glOrdenaBase)
        rules_.addIndex({"ORDEM", "TPO+CODPRO+ESTADOORIGEM+ESTADODESTINO", precedenceKey});
    for (const Row& rule : rules_)
        if (!rule["CODPRO"].isEmpty())
            namedProducts_.insert(withoutTrailingBlanks(rule.text("CODPRO")).toString());
    // With an empty product `choose` skips every rule that names one. The result therefore holds
    // for all products outside `namedProducts_` and is worked out once.
    rateOfOthers_ = rateOfRule(ruleOf({}));
    // The products' own rates count only for a sale within one state. For any other, `ownRates_`
    // stays empty and `of` falls back on `defaultRate`.
    if (sameText(sale.branchState, sale.customerState))
        for (const Row& product :
             queryByList(ws, ws.nhEmpresa, "select CODPRO, ALIQICMS from PRODUTOCAD where CODPRO in (?)",
                         ValueList{products}.values))
            ownRates_[product.trimmed("CODPRO")] = product.number("ALIQICMS");
}

Decimal StatePrices::of(const QString& product, Decimal price) const
{
    if (!applies_ || isBlank(sale_.customerState))
        return price;

    // The code is cut here as it was when `namedProducts_` was filled; the two must stay alike or
    // a named product would get the rate of the others.
    const bool isNamed = namedProducts_.contains(withoutTrailingBlanks(product));
    std::optional<Decimal> rate = isNamed ? rateOfRule(ruleOf(product)) : rateOfOthers_;
    // Without a usable rule the product's own rate comes next, if not zero, and `defaultRate`
    // last: own rate 12 and default 18 give 12, own rate 0 gives 18.
    if (!rate) {
        const auto own = ownRates_.find(product.trimmed());
        rate = own != ownRates_.end() && !own->second.isZero() ? own->second : sale_.defaultRate;
    }
    return priceWithIcms(price, *rate, ws_.masks.mndecprunit);
}

std::optional<Decimal> StatePrices::rateOfRule(int rule) const
{
    // A rule that keeps the product's rate is of no use to a quote.
    if (rule == 0 || rules_.row(rule).is("ALIQUOTAPRODUTO", "S"))
        return {};
    return rules_.row(rule).number(sale_.isContributor ? "ALIQCONT" : "ALIQNCONT");
}

int StatePrices::ruleOf(const QString& product) const
{
    if (sale_.skipsRules)
        return 0;
    return choose(rules_, {.product = product,
                           .tpo = sale_.tpo,
                           .customerState = sale_.customerState,
                           .branchState = sale_.branchState,
                           .use = RuleUse::Quote,
                           .glOrdenaBase = sale_.glOrdenaBase});
}

} // namespace korvel
