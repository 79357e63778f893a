#include "fiscal/rules/book_arithmetic.h"

namespace korvel {
namespace {

/// The decimals of the book's amount columns. A row is rounded to its columns after each item.
constexpr int storedDecimals = 2;

Decimal netOf(const BookItem& item, int decimals)
{
    return (item.preco * item.quant).rounded(decimals) - (item.descunit * item.quant).rounded(decimals);
}

/// The part of a value that bears IPI.
Decimal ipiBaseOf(Decimal value, const BookTerms& terms)
{
    return terms.peripi.isZero() ? value : value * terms.peripi / 100;
}

Decimal ipiOn(Decimal base, const BookItem& item, const BookTerms& terms)
{
    return (base * item.aliqipi / 100).rounded(terms.decimals);
}

bool substitutionTakesIpi(const BookTerms& terms)
{
    return terms.hasSubstitution && terms.icmsubst == "S";
}

/// What an item is worth, by the measures that the two taxes use.
struct ItemValues {
    Decimal gross;   ///< before any discount, not rounded
    Decimal net;     ///< after its own discount and its share of the invoice's
    Decimal charges; ///< its share of freight and insurance, not rounded
    Decimal withIpi; ///< the net value, with the IPI where that is part of it
    Decimal forIcms;
};

ItemValues valuesOf(const BookItem& item, const BookTerms& terms, Decimal goods)
{
    ItemValues values{.gross = item.quant * item.preco, .net = netOf(item, terms.decimals)};
    // Dividing last keeps a share that ends in half a cent exact.
    if (!goods.isZero()) {
        values.net = (values.net * (goods - terms.desconto) / goods).rounded(terms.decimals);
        const Decimal weight = (values.gross - item.descunit * item.quant).rounded(terms.decimals);
        values.charges = (terms.valfrete + terms.valseguro) * weight / goods;
    }

    values.withIpi = values.net;
    if (terms.icmsipi == "S" || substitutionTakesIpi(terms))
        values.withIpi += ipiOn(ipiBaseOf(values.gross, terms), item, terms) + ipiOn(values.charges, item, terms);
    values.forIcms = terms.icmsipi == "N" && substitutionTakesIpi(terms) ? values.net : values.withIpi;
    return values;
}

void bookIpi(TaxTotals& part, const BookItem& item, const ItemValues& values, const BookTerms& terms)
{
    part.valipi = ipiOn(ipiBaseOf(values.gross, terms).rounded(terms.decimals), item, terms);
    if (!terms.keepsIpiBook)
        return;

    if (item.aliqipi.isZero()) {
        Decimal& amount = isOtherSituation(item.ct) || item.ipiAsOther ? part.outripi : part.valsemipi;
        amount = values.forIcms + values.charges;
        return;
    }
    if (terms.icmsipi == "N")
        part.outricm += ipiOn(ipiBaseOf(values.gross + values.charges, terms), item, terms);
    part.baseipi = values.gross.rounded(terms.decimals) + values.charges;
}

Decimal icmsBaseOf(const BookItem& item, const ItemValues& values, const BookTerms& terms, int slot)
{
    if (substitutionTakesIpi(terms))
        return (values.withIpi * item.baseicms / 100).rounded(2);

    Decimal value = values.forIcms;
    if (terms.icmsipi == "S" && terms.hasSubstitution && terms.icmsubst == "N")
        value -= values.net * item.aliqipi / 100;
    return (value * item.baseicms / 100).rounded(baseDecimals(slot));
}

/// An item of an untaxed situation that has a rate is booked both ways.
void bookIcms(TaxTotals& part, const BookItem& item, const ItemValues& values, const BookTerms& terms)
{
    const Decimal value = values.forIcms;
    if (isOtherSituation(item.ct)) {
        part.outricm += value;
        return;
    }
    if (isUntaxedSituation(item.ct))
        untaxedAmount(part, item.usage) += value;
    else if (terms.exemptReceiver && item.aliqicms.isZero())
        part.valsemicm += value;

    if (item.aliqicms.isZero() || value <= 0)
        return;
    if (item.baseicms > 0 && item.baseicms < 100)
        part.valsemicm += (value * (100 - item.baseicms) / 100).rounded(terms.decimals);
    const int slot = claimSlot(part.icms, item.aliqicms);
    part.icms[slot].base = icmsBaseOf(item, values, terms, slot);
}

/// What one item adds to its row. Its slots carry the invoice's rates: those of `before`, and its own.
TaxTotals partOf(const BookItem& item, const BookTerms& terms, Decimal goods, const IcmsSlots& before)
{
    TaxTotals part{.basestrib = item.substrib, .valsubstri = item.valsubstri};
    for (int slot = 0; slot < icmsSlotCount; ++slot)
        part.icms[slot].rate = before[slot].rate;

    const ItemValues values = valuesOf(item, terms, goods);
    bookIpi(part, item, values, terms);
    bookIcms(part, item, values, terms);
    return part;
}

/// Adds an item to the row of its CFOP. The ICMS is that of the summed base, never a sum of the items' own.
void gravcfosai(BookRows& rows, const BookItem& item, const TaxTotals& part, int decimals)
{
    auto row = std::ranges::find(rows, item.cfo, &BookRow::cfo);
    if (row == rows.end())
        row = rows.insert(row, {.cfo = item.cfo});

    for (int slot = 0; slot < icmsSlotCount; ++slot) {
        const Decimal base = row->totals.icms[slot].base + part.icms[slot].base;
        const Decimal rate = base.isZero() ? 0 : part.icms[slot].rate;
        row->totals.icms[slot] = {base.rounded(baseDecimals(slot)), (base * rate / 100).rounded(decimals), rate};
    }
    for (const TaxAmount& amount : taxAmounts)
        row->totals.*amount.member = (row->totals.*amount.member + part.*amount.member).rounded(storedDecimals);
    row->aliqipi = item.aliqipi;
}

void balanceSlots(BookRows& rows, const IcmsSlots& header, const IcmsSlots& sums)
{
    std::array<bool, icmsSlotCount> settled{};
    const auto settle = [&](IcmsSlot& own) {
        for (int slot = 0; slot < icmsSlotCount; ++slot) {
            if (settled[slot] || header[slot].rate != own.rate)
                continue;
            own.base += header[slot].base - sums[slot].base;
            own.value += header[slot].value - sums[slot].value;
            settled[slot] = true;
            return;
        }
    };
    for (BookRow& row : rows)
        for (IcmsSlot& own : row.totals.icms)
            if (!own.base.isZero())
                settle(own);
}

} // namespace

BookRows bookRowsOf(const std::vector<BookItem>& items, const BookTerms& terms)
{
    Decimal goods;
    for (const BookItem& item : items)
        goods += netOf(item, terms.decimals);

    BookRows rows;
    TaxTotals part;
    for (const BookItem& item : items) {
        part = partOf(item, terms, goods, part.icms);
        if (&item == &items.back())
            addFreight(part, terms.valfrete, terms.freight);
        gravcfosai(rows, item, part, terms.decimals);
    }
    return rows;
}

TaxTotals sumOfRows(const BookRows& rows)
{
    TaxTotals sums;
    for (const BookRow& row : rows) {
        for (const TaxAmount& amount : taxAmounts)
            sums.*amount.member += row.totals.*amount.member;
        for (int slot = 0; slot < icmsSlotCount; ++slot)
            if (sums.icms[slot].rate.isZero())
                sums.icms[slot].rate = row.totals.icms[slot].rate;
    }
    for (IcmsSlot& sum : sums.icms) {
        for (const BookRow& row : rows) {
            for (const IcmsSlot& own : row.totals.icms) {
                if (own.rate == sum.rate) {
                    sum.base += own.base;
                    sum.value += own.value;
                }
            }
        }
    }
    return sums;
}

void ChecaVal(BookRows& rows, const TaxTotals& header)
{
    const TaxTotals sums = sumOfRows(rows);
    balanceSlots(rows, header.icms, sums.icms);

    for (const TaxAmount& total : taxAmounts) {
        const auto amount = total.member;
        const auto row = std::ranges::find_if(rows, [&](const BookRow& each) { return each.totals.*amount > 0; });
        if (row != rows.end() && sums.*amount > 0)
            row->totals.*amount += header.*amount - sums.*amount;
    }
}

} // namespace korvel
