/*
 * Moves the tax totals between database rows and TaxTotals, and decides which slot or total an
 * item's amounts belong to. taxTotalsOf and columnValuesOf go through the same two column tables,
 * slotColumns and taxAmounts, so a column listed there is both read and written.
 */
#include "fiscal/rules/tax_totals.h"

#include "platform/value/text.h"

namespace korvel {
namespace {

struct SlotColumns {
    const char* base;
    const char* value;
    const char* rate;
};

// The position is the slot number, so the order must stay that of IcmsSlots.
constexpr std::array<SlotColumns, icmsSlotCount> slotColumns{{
    {"BASEICM", "VALICM", "ALQICM"},
    {"BASEICM2", "VALICM2", "ALQICM2"},
    {"BASEICM3", "VALICM3", "ALQICM3"},
    {"BASEICM4", "VALICM4", "ALQICM4"},
    {"BASEICM5", "VALICM5", "ALQICM5"},
}};

/// Without the origin digit.
QString situationOf(const QString& ct)
{
    // Trailing blanks go first, or a padded "040 " would yield "0 " instead of "40".
    return trimRight(ct).right(2);
}

} // namespace

TaxTotals taxTotalsOf(const Record& row)
{
    TaxTotals totals;
    for (int slot = 0; slot < icmsSlotCount; ++slot) {
        const auto& [base, value, rate] = slotColumns[slot];
        totals.icms[slot] = {row.number(base), row.number(value), row.number(rate)};
    }
    for (const auto& [column, member] : taxAmounts)
        totals.*member = row.number(column);
    return totals;
}

ColumnValues columnValuesOf(const TaxTotals& totals)
{
    ColumnValues values;
    for (int slot = 0; slot < icmsSlotCount; ++slot) {
        values.push_back({slotColumns[slot].base, totals.icms[slot].base});
        values.push_back({slotColumns[slot].value, totals.icms[slot].value});
        values.push_back({slotColumns[slot].rate, totals.icms[slot].rate});
    }
    for (const auto& [column, member] : taxAmounts)
        values.push_back({column, totals.*member});
    return values;
}

int claimSlot(IcmsSlots& slots, Decimal rate)
{
    for (int slot = 0;; ++slot) {
        // A rate of zero marks a free slot. Rates 18, 12 and 18 get slots 0, 1 and 0; once five
        // different rates are in place, a sixth gets slot 4, whose rate stays unchanged.
        if (slots[slot].rate.isZero())
            slots[slot].rate = rate;
        if (slot == icmsSlotCount - 1 || slots[slot].rate.rounded(2) == rate.rounded(2))
            return slot;
    }
}

int baseDecimals(int slot)
{
    return slot == 0 ? 2 : 4;
}

bool isUntaxedSituation(const QString& ct)
{
    static const QStringList untaxed{"40", "41", "50", "51", "60"};
    return untaxed.contains(situationOf(ct));
}

bool isOtherSituation(const QString& ct)
{
    return situationOf(ct) == "90";
}

// Returns a reference into `totals` for the caller to add to. Every letter not tested here, as
// well as an empty usage, leads to valsemicm.
Decimal& untaxedAmount(TaxTotals& totals, const QString& usage)
{
    if (usage == "D" || usage == "P")
        return totals.valtribdif;
    if (usage == "A" || usage == "O")
        return totals.outricm;
    return totals.valsemicm;
}

Decimal perc(Decimal x, Decimal y)
{
    // Handled apart because the division below needs a y other than zero; 18 of 200 gives 9.
    if (y.isZero())
        return x.isZero() ? 0 : 9999999999.99_d;
    return x * 100 / y;
}

} // namespace korvel
