/*
 * Works out the totals of an invoice from its items and terms, with no access to the database.
 * `sumInvoice` adds the net goods first, because each item's freight share depends on that sum,
 * then books every item into the IPI and ICMS buckets and takes the discount off. `settleIcms`
 * comes last and closes the gap between the buckets and the accounting value. The discount spread
 * is shared by the invoices of a run, so they must be summed one after the other, with `isLast`
 * set on the final one.
 */
#include "sales/invoicing/closing/invoice_arithmetic.h"

#include "datalayer/format/formatting.h"

namespace korvel {
namespace {

enum class Situation { Taxed, Untaxed, Other };

Situation situationOf(const BilledItem& item, const InvoiceTerms& terms)
{
    static const QStringList olderUntaxed{"030", "060", "090"};
    // `mnovalegis` chooses between two readings of the code. Under the older one the fixed list is
    // untaxed, "000" is Other and the rest is taxed.
    if (terms.mnovalegis ? isUntaxedSituation(item.ct) : olderUntaxed.contains(item.ct))
        return Situation::Untaxed;
    return (terms.mnovalegis ? isOtherSituation(item.ct) : item.ct == "000") ? Situation::Other : Situation::Taxed;
}

Decimal grossValue(const BilledItem& item, int decimals)
{
    return TRUNCA(item.preco * item.quant, decimals);
}

Decimal netValue(const BilledItem& item, int decimals)
{
    // Goods and discount go through TRUNCA separately, so the result can differ by a cent from the
    // weight in `addItem`, which takes the net price in one go.
    return grossValue(item, decimals) - TRUNCA(item.descunit * item.quant, decimals);
}

Decimal shareOf(const DiscountSpread& discount, Decimal value, int decimals)
{
    return discount.rule == DiscountRule::OnGoods ? discountShare(value, discount.proportion, decimals)
                                                  : TRUNCA(value * discount.proportion, decimals);
}

/// For a company that assesses IPI. `value` is the item's without its IPI.
void bookIpi(TaxTotals& taxes, const BilledItem& item, Decimal value, Decimal freight, const InvoiceTerms& terms)
{
    if (item.aliqipi.isZero()) {
        const bool isOther = situationOf(item, terms) == Situation::Other || item.ipiAsOther;
        (isOther ? taxes.outripi : taxes.valsemipi) += value + freight;
        return;
    }
    const Decimal base = grossValue(item, terms.decimals) + freight;
    // The reduction lowers the tax but not the base that is booked. With goods of 100, freight of
    // 10, PERIPI 50 and a rate of 10, the tax is 5.50 on 55, while `baseipi` grows by 110.
    const Decimal taxed = terms.peripi.isZero() ? base : (item.preco * item.quant + freight) * terms.peripi / 100;
    // The IPI is part of the accounting value, so it needs an ICMS bucket too. `addItem` has taken
    // it out of the item's value, and here it comes back under `outricm`.
    taxes.outricm += TRUNCA(taxed * item.aliqipi / 100, terms.decimals);
    taxes.baseipi += base;
}

/// Tells whether the item entered a rate slot.
bool bookIcms(TaxTotals& taxes, const BilledItem& item, Decimal value, const InvoiceTerms& terms)
{
    const Situation situation = situationOf(item, terms);
    if (situation == Situation::Untaxed)
        untaxedAmount(taxes, item.usage) += value;
    else if (situation == Situation::Other)
        taxes.outricm += value;

    // Without a rate or a positive value there is nothing to tax, so no slot is claimed. For a
    // public body, a taxed item at rate zero counts as exempt.
    if (item.codpro == "00000" || item.aliqicms.isZero() || value <= 0 || situation == Situation::Other) {
        if (terms.toPublicBody && item.aliqicms.isZero() && situation == Situation::Taxed)
            taxes.valsemicm += value;
        return false;
    }

    // With a base of 70 percent, a value of 100 puts 30 here and 70 in the slot.
    if (item.baseicms > 0 && item.baseicms < 100)
        taxes.valsemicm += (value * (1 - item.baseicms / 100)).rounded(terms.decimals);
    const int slot = claimSlot(taxes.icms, item.aliqicms);
    taxes.icms[slot].base += (value * item.baseicms / 100).rounded(baseDecimals(slot));
    return true;
}

/// The rate of a service is that of ISS, so it leaves the ICMS slot again.
void bookService(InvoiceTotals& totals, const BilledItem& item, Decimal value, bool isTaxed)
{
    totals.valServico += value;
    totals.taxes.outricm += value;
    if (isTaxed)
        totals.valIss += value * item.aliqicms / 100;
    // The value is already in `outricm`. Left in the slot as well, it would be counted twice in
    // `settleIcms`.
    totals.taxes.icms.front() = {};
}

void addItem(InvoiceTotals& totals, const BilledItem& item, Decimal goods, const InvoiceTerms& terms,
             DiscountSpread& discount)
{
    const int decimals = terms.decimals;
    const Decimal weight = TRUNCA((item.preco - item.descunit) * item.quant, decimals);
    // Freight is spread by net value: of 30 on goods of 200, an item of 50 bears 7.50. If the
    // goods come to zero, no item bears any.
    const Decimal freight = ratioOrZero(terms.freight * weight, goods);
    const Decimal ipi = grossValue(item, decimals) * item.aliqipi / 100;
    totals.taxes.valipi += TRUNCA(ipi, decimals) + TRUNCA(freight * item.aliqipi / 100, decimals);
    totals.valnfche += item.valche;

    Decimal value = netValue(item, decimals);
    if (terms.assessesIpi) {
        // The IPI is subtracted unrounded, although `valipi` was built from rounded parts.
        // `settleIcms` takes up such differences.
        value -= ipi;
        bookIpi(totals.taxes, item, value, freight, terms);
    }
    // `bookIpi` has already seen the value before this discount. `takeDiscount` makes up for that
    // with one subtraction from `valsemipi`.
    if (discount.itemRest > 0) {
        const Decimal share = shareOf(discount, value, decimals);
        discount.itemRest -= share;
        value -= share;
    }

    const bool isTaxed = bookIcms(totals.taxes, item, value, terms);
    if (terms.isService)
        bookService(totals, item, value, isTaxed);
}

void takeDiscount(InvoiceTotals& totals, Decimal goods, const InvoiceTerms& terms, DiscountSpread& discount)
{
    const Decimal base = discount.rule == DiscountRule::OnGoods ? goods : totals.valcontab;
    // The last invoice takes the rest, so rounding loses nothing: 10.00 over three equal invoices
    // gives 3.33, 3.33 and 3.34.
    totals.desconto = terms.isLast ? discount.invoiceRest : shareOf(discount, base, terms.decimals);
    discount.invoiceRest -= totals.desconto;

    totals.valcontab -= totals.desconto;
    if (terms.assessesIpi)
        totals.taxes.valsemipi -= totals.desconto;
}

/// The bucket that takes what rounding has left over.
Decimal& firstBucketInUse(TaxTotals& taxes)
{
    // The order of preference is a rate slot with a base, then `outricm`, then `valsemicm`, with
    // `valtribdif` as the last resort.
    for (IcmsSlot& slot : taxes.icms)
        if (!slot.base.isZero())
            return slot.base;
    if (!taxes.outricm.isZero())
        return taxes.outricm;
    return taxes.valsemicm.isZero() ? taxes.valtribdif : taxes.valsemicm;
}

} // namespace

DiscountSpread DiscountSpread::of(DiscountRule rule, Decimal discount, Decimal valPed, Decimal freight)
{
    // The divisor is the goods before the discount. For goods of 200, a discount of 20 and freight
    // of 15, `valPed` is 195, and 20 / (195 - 15 + 20) gives 0.1. Both rests start at the full
    // discount.
    return {rule, ratioOrZero(discount, valPed - freight + discount), discount, discount};
}

Decimal discountShare(Decimal value, Decimal proportion, int decimals)
{
    return TRUNCA(value * proportion, decimals + 1).rounded(decimals);
}

InvoiceTotals sumInvoice(std::span<const BilledItem> items, const InvoiceTerms& terms, DiscountSpread& discount)
{
    Decimal goods;
    for (const BilledItem& item : items)
        goods += netValue(item, terms.decimals);

    InvoiceTotals totals;
    for (const BilledItem& item : items)
        addItem(totals, item, goods, terms, discount);
    for (IcmsSlot& slot : totals.taxes.icms)
        slot.base = slot.base.rounded(terms.decimals);

    totals.valcontab = goods + terms.freight + totals.taxes.valipi;
    takeDiscount(totals, goods, terms, discount);
    return totals;
}

void settleIcms(InvoiceTotals& totals, int decimals)
{
    TaxTotals& taxes = totals.taxes;
    Decimal booked = taxes.outricm + taxes.valsemicm + taxes.valtribdif;
    for (const IcmsSlot& slot : taxes.icms)
        booked += slot.base;
    // If the accounting value is 100.00 and the buckets hold 99.98, the missing 0.02 goes here.
    // The tax is worked out afterwards, so it follows the corrected base.
    firstBucketInUse(taxes) += totals.valcontab - booked;

    for (IcmsSlot& slot : taxes.icms)
        slot.value = TRUNCA(slot.base * slot.rate / 100, decimals);
}

} // namespace korvel
