#pragma once

#include "datalayer/workstation.h"
#include "fiscal/rules/tax_totals.h"

namespace korvel {

/// Where an invoice's freight went in its header, so that its fiscal-book rows can follow.
struct FreightBooking {
    enum class Place { Nowhere, Slot, Exempt, Other };

    Place place = Place::Nowhere;
    int slot = 0; ///< from 0
    Decimal rate;

    friend bool operator==(const FreightBooking&, const FreightBooking&) = default;
};

/// Whether the freight is part of the invoice: the branch says so, or the sale is on a fiscal printer.
bool isFreightOnInvoice(Workstation& ws, Oid branch);

/// Adds the freight to the totals: to the base of the slot that has its rate, or else of the first empty one;
/// nowhere when all five are taken. At the rate 0 it goes where `untaxedFreight` says.
FreightBooking TributaFreteECF_NFSaida(Workstation& ws, TaxTotals& totals, Decimal freight, Decimal gnAliqFrete,
                                       Oid branch);

/// Exempt or "other", by the legal message that the branch names for its freight.
FreightBooking untaxedFreight(Workstation& ws, Oid branch);

/// Adds the freight at the place of a booking.
void addFreight(TaxTotals& totals, Decimal freight, const FreightBooking& booking);

} // namespace korvel
