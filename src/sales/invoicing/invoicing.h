#pragma once

// The recorders that turn a sale into exit invoices. Each takes the sale from the work areas of `sales/hand_off.h`:
// the current row of `PediCliVen`, and all rows of `ItemCliVen` and `PrevCliVen`. The selling branch is the current
// row of `filiais`; the settings of the invoice form come from `ws.branch`, those of taxation from `ws.company`.
//
// No transaction spans a sale. After a failed statement the run goes on, but the SITUACAO of the sales record stays
// where it was and the result is false. When no number can be registered a `RuntimeError` ends the run.

#include "datalayer/workstation.h"
#include "sales/sale.h"

namespace korvel {

/// Records a confirmed sale: invoices, stock, fiscal book, expedition, financial documents, printing, bank slips.
/// `pnumped` is the order being invoiced, 0 or 7 for a counter sale, and `pfilial` the branch written on the invoices.
///
/// With `tlnfcupom` the invoices only document the fiscal coupon of the work area `Requisicao` (CUPOM, SERIE), which
/// has already moved the stock, borne the taxes and been paid.
bool GravNota(Workstation& ws, Sale& sale, std::int64_t pnumped, const QString& pfilial, bool tlnfcupom = false);

struct OrderInvoicing {
    std::int64_t pnumped = 0;
    QString pfilial;
    /// "S" for service invoices, which move no stock and have no financial documents.
    QString ptiponota;
    /// The letters of the delivery types to invoice; all of them when empty.
    QString ptipocarga;
    /// "FAT..." ties each order item to its invoice. Any other text leaves the order's items and expedition alone.
    QString ptipofat;
};

/// The recorder of the invoicing module, and of service and gift invoices. The effects of each item are one
/// transaction. When there is no item to record, nothing is written.
bool gravnotare(Workstation& ws, Sale& sale, const OrderInvoicing& request);

/// Issues the service invoice of a sale whose goods invoices are written: the service share of each product, at the
/// branch's ISS rate. The hand-off cursors are left holding the services.
bool geraNFServico(Workstation& ws, Sale& sale, std::int64_t order);

/// Invoices the gifts of an order that promotions put on an invoice, at their gift price or else at cost.
/// `deliveryTypes` is a list such as "'C','E'". `condition` narrows the gifts, which it knows as ITEMCLICAD:
/// `{"and ITEMCLICAD.NUMCARGA = ?", load}`. The hand-off cursors are left holding the gifts.
bool GeraNotaBrinde(Workstation& ws, Sale& sale, const QString& branch, std::int64_t order,
                    const QString& deliveryTypes, const Statement& condition = {});

} // namespace korvel
