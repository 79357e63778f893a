#pragma once

#include "sales/invoicing/items/line.h"

namespace korvel {

struct ItemTaxes {
    Decimal rate; ///< of ICMS; in a service run, of ISS
    Decimal base; ///< the percent of the value that is taxed
    QString cm;   ///< the legal message
    QString ct;   ///< the tax situation, as the item row holds it
    QString cfo;
    bool hasSuframaBenefit = false;
};

/// From the product, the states' rates and the ICMS rules, and then the exemptions of the order and its recipient.
ItemTaxes taxesOf(const InvoiceRun& run, const InvoiceLine& line);

/// The ICMS rate from the branch's state to the recipient.
Decimal stateRate(const InvoiceRun& run);

/// A CFOP as it is for the recipient's state: 5102 within the branch's, 6102 to another. `usual` is the operation
/// type's own: one that begins with 7 makes the exit an export, whose CFOPs stay.
QString exitCfo(const InvoiceRun& run, const QString& cfo, const QString& usual);

/// Whether the item is sold to a public body at a price from which the ICMS was taken.
bool isSparedIcms(const InvoiceRun& run, const Record& item);

} // namespace korvel
