#pragma once

#include "sales/invoicing/run.h"

namespace korvel {

/// An item of the sale on its way onto an invoice.
struct InvoiceLine {
    const Record& item;
    /// Of PRODUTOCAD, or of CADTEXTCAD in a service run; it reads as empty when there is none.
    const Record& product;
    Invoice& invoice;
    QString number; ///< "00001"
    /// The item's price, less the share that goes on a service invoice.
    Decimal price;

    QString code() const { return item.text("CODPRO"); }
    /// What has not been invoiced yet.
    Decimal quantity() const { return item.number("QUANT") - item.number("QUANTENT"); }

    /// The same in the unit in which stock is counted.
    Decimal stockQuantity() const
    {
        const Decimal factor = product.number("FACONV");
        return !factor.isZero() && item.is("UNID", product.text("UNID2")) ? quantity() * factor : quantity();
    }
};

} // namespace korvel
