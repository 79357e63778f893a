#pragma once

// The rules of BASECALFAT give an ICMS rate and base to a product, an operation type or a pair of states. A blank key
// applies to every value, and the rule that names most of the sale holds.

#include "datalayer/workstation.h"

#include <map>
#include <set>

namespace korvel {

enum class RuleUse {
    Invoice, ///< "CHK"
    Quote,   ///< "ORC": a rule that keeps the product's rate is of no use
};

struct IcmsRuleSearch {
    QString product;
    QString tpo;
    QString customerState;
    QString branchState;
    RuleUse use = RuleUse::Invoice;
    /// The customer's classes, as OIDs between commas. Only with it do class and kind of customer count.
    std::optional<QString> categories;
    bool isContributor = false;
    /// A rule for the operation type as a whole comes before any rule without one.
    bool glOrdenaBase = false;
};

/// While one lives, `PosicionaBaseCal` for one of these products and the same sale (operation type, states and
/// classes) takes the rules from one read of the rules of all of them, made at the start. One inside another adds
/// nothing.
class IcmsRulesAhead {
public:
    IcmsRulesAhead(Workstation& ws, const IcmsRuleSearch& sale, const QStringList& products);
    ~IcmsRulesAhead();
    Q_DISABLE_COPY_MOVE(IcmsRulesAhead)

private:
    Workstation& ws_;
    bool isHolding_ = false;
};

/// Leaves the rules that apply in the work area `BaseCal`, on the chosen one, and tells whether there is one to use.
/// The selection stays.
bool PosicionaBaseCal(Workstation& ws, const IcmsRuleSearch& search);

/// The price of which the given one is left once the ICMS is paid: 100.00 at 18 % gives 121.95. There is none for
/// 100 %, and then the price stays.
Decimal priceWithIcms(Decimal price, Decimal rate, int decimals);

struct StatePricing {
    QString product;
    Decimal price;
    QString branchState;
    QString customerState;
    bool isContributor = false;
    Decimal defaultRate;
    QString tpo;
    bool skipsRules = false;
    /// In place of the company's PRECO_POR_ESTADO_DESTINO.
    std::optional<bool> lPrecoPorEstado;
    bool glOrdenaBase = false;
};

/// The price to show to a customer of that state, where the company sells by destination; else the price as it is.
Decimal fObterPrecoporEstado(Workstation& ws, const StatePricing& pricing);

/// `fObterPrecoporEstado` for a list of products of one sale: the company's switch, the rules of the two states and
/// the products' own rates are read once for all of them.
class StatePrices {
public:
    /// The product and price of `sale` are not used.
    StatePrices(Workstation& ws, const StatePricing& sale, const QStringList& products);

    Decimal of(const QString& product, Decimal price) const;

private:
    int ruleOf(const QString& product) const;
    /// The rate of the rule in that row; nothing for no row, or for a rule that keeps the product's rate.
    std::optional<Decimal> rateOfRule(int rule) const;

    Workstation& ws_;
    StatePricing sale_;
    bool applies_ = false;
    Cursor rules_;
    /// The products that rules name; every other product has the same rule.
    std::set<QString, std::less<>> namedProducts_;
    std::optional<Decimal> rateOfOthers_;
    std::map<QString, Decimal> ownRates_;
};

} // namespace korvel
