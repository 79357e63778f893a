#pragma once

// The sums of an exit invoice. Nothing here reads or writes.

#include "fiscal/rules/tax_totals.h"

#include <span>

namespace korvel {

/// A stored item, as the totals see it.
struct BilledItem {
    QString codpro;
    QString ct;
    Decimal quant;
    Decimal preco;
    Decimal descunit;
    Decimal valche;
    Decimal aliqicms;
    Decimal baseicms;
    Decimal aliqipi;
    QString usage;           ///< of its legal message
    bool ipiAsOther = false; ///< by its fiscal classification
};

/// The two recorders spread an order's discount in their own ways.
enum class DiscountRule {
    OnGoods,           ///< an invoice's share is of its goods, and every share is rounded twice
    OnAccountingValue, ///< it is of the goods, freight and IPI, and shares are rounded once
};

/// An order's discount on its way over the items and invoices of a run.
struct DiscountSpread {
    DiscountRule rule = DiscountRule::OnGoods;
    Decimal proportion;
    Decimal itemRest;
    Decimal invoiceRest;

    /// `valPed` is the goods, less the discount, plus the freight.
    static DiscountSpread of(DiscountRule rule, Decimal discount, Decimal valPed, Decimal freight);
};

struct InvoiceTerms {
    int decimals = 2;
    Decimal freight;
    Decimal peripi; ///< the percent of the value that is the IPI base; 0 for all of it
    bool mnovalegis = true;
    bool assessesIpi = false;
    bool toPublicBody = false;
    bool isService = false;
    bool isLast = true; ///< it takes what is left of the discount
};

struct InvoiceTotals {
    TaxTotals taxes;
    Decimal valcontab;
    Decimal desconto;
    Decimal valnfche;
    Decimal valServico;
    Decimal valIss;
};

/// The share is rounded twice, as on the stored invoices: 18.3645 gives 18.37.
Decimal discountShare(Decimal value, Decimal proportion, int decimals);

/// Everything but the ICMS of the freight, which the caller books before it calls `settleIcms`.
InvoiceTotals sumInvoice(std::span<const BilledItem> items, const InvoiceTerms& terms, DiscountSpread& discount);

/// Makes the ICMS buckets add up to the accounting value, and works out the tax of each rate.
void settleIcms(InvoiceTotals& totals, int decimals);

} // namespace korvel
