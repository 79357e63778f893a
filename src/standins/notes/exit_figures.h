#pragma once

// The figures of an exit note typed by hand, worked out as the sale works out an invoice's: the taxes of each item
// from the product, the states and the ICMS rules, and the note's value, discount, commission and ICMS slots from its
// items and its totals part.

#include "fiscal/rules/freight.h"
#include "noteentry/lines/exit_line.h"
#include "sales/invoicing/closing/invoice_arithmetic.h"
#include "sales/invoicing/items/item_taxes.h"
#include "sales/invoicing/run.h"

namespace korvel {

/// The note's operation type, branch and customer as the sale's tax rules see them.
TaxedExit taxedExitOf(Workstation& ws, const ExitNote& note, const ExitType& type);

/// Gives the product in hand the ICMS rate and base that a sale to the note's customer gives it, and tells all its
/// taxes. Its message and situation stay as typed: a blank message is the product's, a blank situation the one given
/// here. A generic code or a standard text has none.
ItemTaxes taxProductInHand(Workstation& ws, ExitNote& note, const TaxedExit& exit);

struct ExitTotals {
    InvoiceTotals sums;
    FreightBooking freight; ///< where the freight went, for the fiscal book to follow
};

/// The tax totals of the note's items, its discount, freight and value, as an invoice's totals sum them.
ExitTotals exitTotals(Workstation& ws, const ExitNote& note);

/// Gives each of the note's items the ICMS rate and base, the tax situation and the CFOP that a sale to the note's
/// customer gives it now, as for a customer chosen after the items; a rate typed on an item gives way to it.
void retaxItems(Workstation& ws, ExitNote& note, const TaxedExit& exit);

/// The CFOP of an item with that legal message.
QString itemCfo(Workstation& ws, const TaxedExit& exit, const QString& cm);

/// The figures that follow from the note's items and its totals part: the discount of its percentage, on the goods
/// and their IPI, in cents; the insurance of its percentage, as the line recalculation reckons it, in cents; the
/// note's value,
/// which is its goods, IPI, freight and insurance less the discount; the commission of its percentage, on that value
/// less freight and insurance, as the totals part reckons it. Last, the five ICMS slots, as an invoice's totals fill
/// them from its items.
void workOutFigures(Workstation& ws, ExitNote& note);

} // namespace korvel
