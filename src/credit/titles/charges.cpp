/*
 * Works out the charges and discounts of a receivable for a given payment day. chargeRulesOf reads
 * the rules in batches and chargesDue adds up their amounts without touching the database, so one
 * read serves many calculations. fObterEncargoDesconto joins both steps for a single receivable.
 */
#include "credit/titles/charges.h"

#include "credit/batches.h"
#include "credit/titles/documents.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// `TIPODEDOCUMENTO.RTRATAMENTO`
constexpr Oid fixedAmount{2333}, amountPerDay{2334}, percentage{2335}, monthlyPercentage{2336};

// The monthly rate counts months of 30 days: 3 percent on 1000 for 10 days is 1000 * 3 * 10 / 3000
// = 10.
Decimal amountOf(const ChargeRule& rule, Decimal balance, int days)
{
    switch (rule.treatment) {
    case fixedAmount: return rule.value;
    case amountPerDay: return rule.value * days;
    case percentage: return balance * rule.value / 100;
    // Dividing last keeps an exact half cent exact.
    case monthlyPercentage: return balance * rule.value * days / (100 * 30);
    default: return 0;
    }
}

Decimal discountOf(const ChargeRule& rule, Decimal balance, Date paidOn)
{
    // Without a last day there are no days to count, so the treatments that multiply by days give
    // 0.
    if (rule.lastDay.isEmpty())
        return amountOf(rule, balance, 0);
    // The last day itself counts: if it is the 10th, paying on the 8th counts 3 days, and paying
    // on the 11th gives no discount.
    return paidOn > rule.lastDay ? 0 : amountOf(rule, balance, rule.lastDay - paidOn + 1);
}

} // namespace

ChargesDue fObterEncargoDesconto(Workstation& ws, Oid receivable, Decimal faceValue, Decimal credit, Date paidOn,
                                 Date due)
{
    // A receivable without rules gets an empty list from the map, and so neither charges nor
    // discounts.
    return chargesDue(chargeRulesOf(ws, {&receivable, 1})[receivable], faceValue - credit, paidOn, due);
}

std::map<Oid, std::vector<ChargeRule>> chargeRulesOf(Workstation& ws, std::span<const Oid> receivables)
{
    std::map<Oid, std::vector<ChargeRule>> rules;
    for (const ValueList& batch : inBatches(receivables)) {
        const Cursor rows = query(ws, ws.nhHv,
                                  {"select e.RITEM, e.VALOR, e.INCIDENCIA, t.RTRATAMENTO, t.RSUPER"
                                   " from ENCARGO e join TIPODEDOCUMENTO_R t on t.OID = e.RTIPO where e.RITEM in (?)",
                                   batch});
        for (const Row& row : rows)
            rules[row.integer("RITEM")].push_back({.isCharge = row.integer("RSUPER") == oid::chargeTypes,
                                                   .treatment = row.integer("RTRATAMENTO"),
                                                   .value = row.number("VALOR"),
                                                   .lastDay = row.date("INCIDENCIA")});
    }
    return rules;
}

ChargesDue chargesDue(std::span<const ChargeRule> rules, Decimal balance, Date paidOn, Date due)
{
    // This is 0 on the due date, so charges start the day after. Discounts do not depend on it.
    const int daysLate = paidOn - due;
    ChargesDue total;
    for (const ChargeRule& rule : rules) {
        if (!rule.isCharge)
            total.discounts += discountOf(rule, balance, paidOn);
        else if (daysLate > 0)
            total.charges += amountOf(rule, balance, daysLate);
    }
    return total;
}

} // namespace korvel
