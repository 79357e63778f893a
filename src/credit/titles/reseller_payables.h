#pragma once

// When the store collects a reseller's sale in full, it owes the reseller what the customer pays above the order's
// own value: one payable for each planned payment.

#include "datalayer/workstation.h"

namespace korvel {

/// What the store owes on an order (a row like those of `PEDICLICAD`): 0 unless it is a reseller sale that the store
/// collects.
Decimal resellerTotal(const Record& order);

/// The state of one walk over the planned payments of a sale.
struct ResellerRun {
    Oid branch = oid::none;
    Oid saleDocument = oid::none;
    Date saleDate;
    int paymentCount = 0;
    /// The place of the payment in hand. The caller advances it.
    int paymentNumber = 1;
    /// In an advance receipt, the number of instalments of the whole order.
    std::optional<int> advanceInstalments;
    /// In an advance receipt, the payables that earlier runs wrote for the sale.
    Decimal owedEarlier;
    /// The shares worked out so far, which `Gerar_ContaAPagar_Revenda` keeps.
    Decimal shared;
};

/// The planned payment in hand.
struct ResellerPayment {
    const Record& planned; ///< a row like those of `PREVCLICAD`
    Oid documentType;
    QString billNumber;
    Oid receivable = 0; ///< needed for a payment on term only
};

/// Writes the payment's share of `resellerTotal(order)` as a payable to the order's reseller, and returns its OID.
/// The last payment of the sale also takes what the rounded shares have left over.
Oid Gerar_ContaAPagar_Revenda(Workstation& ws, ResellerRun& run, const Record& order, const ResellerPayment& payment);

} // namespace korvel
