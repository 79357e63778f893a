#pragma once

// The tax columns that an exit invoice's header and its fiscal-book rows have in common.

#include "platform/cursor/cursor.h"

#include <array>

namespace korvel {

/// What an invoice taxes at one ICMS rate.
struct IcmsSlot {
    Decimal base;
    Decimal value;
    Decimal rate;

    friend bool operator==(const IcmsSlot&, const IcmsSlot&) = default;
};

inline constexpr int icmsSlotCount = 5;
/// Counted from 0: BASEICM, VALICM and ALQICM, then the same with the endings 2 to 5.
using IcmsSlots = std::array<IcmsSlot, icmsSlotCount>;

struct TaxTotals {
    IcmsSlots icms;
    Decimal valsemicm;  ///< exempt from ICMS, or not taxed
    Decimal outricm;    ///< "other" ICMS operations
    Decimal valtribdif; ///< ICMS deferred or suspended
    Decimal baseipi;
    Decimal valipi;
    Decimal valsemipi;  ///< exempt from IPI
    Decimal outripi;    ///< "other" IPI operations
    Decimal basestrib;  ///< tax substitution: base
    Decimal valsubstri; ///< tax substitution: tax

    friend bool operator==(const TaxTotals&, const TaxTotals&) = default;
};

/// One of the totals outside the rate slots.
struct TaxAmount {
    const char* column;
    Decimal TaxTotals::*member;
};

inline constexpr std::array<TaxAmount, 9> taxAmounts{{
    {"VALSEMICM", &TaxTotals::valsemicm},
    {"OUTRICM", &TaxTotals::outricm},
    {"VALTRIBDIF", &TaxTotals::valtribdif},
    {"BASEIPI", &TaxTotals::baseipi},
    {"VALIPI", &TaxTotals::valipi},
    {"VALSEMIPI", &TaxTotals::valsemipi},
    {"OUTRIPI", &TaxTotals::outripi},
    {"BASESTRIB", &TaxTotals::basestrib},
    {"VALSUBSTRI", &TaxTotals::valsubstri},
}};

/// Of a row of NFSAIDACAD or CFOSAIDCAD.
TaxTotals taxTotalsOf(const Record& row);
/// All 24 columns, ready to be written.
ColumnValues columnValuesOf(const TaxTotals& totals);

/// The slot of an item's rate, which it takes when it is free. Rates that agree to two decimals share a slot, and
/// the last slot takes whatever finds no other place, at the rate that it got first.
int claimSlot(IcmsSlots& slots, Decimal rate);
/// The decimals to which an item's base is rounded: two in the first slot, four in the others.
int baseDecimals(int slot);

/// Whether a tax-situation code ends in 40, 41, 50, 51 or 60: no ICMS is charged on this sale.
bool isUntaxedSituation(const QString& ct);
/// Whether it ends in 90, "other".
bool isOtherSituation(const QString& ct);
/// Where the value of an untaxed item goes, by the usage letter of its legal message.
Decimal& untaxedAmount(TaxTotals& totals, const QString& usage);

/// x as a percentage of y; 9999999999.99 for anything but 0 out of 0.
Decimal perc(Decimal x, Decimal y);

} // namespace korvel
