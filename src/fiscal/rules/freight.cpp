/*
 * Decides where an invoice's freight is booked and adds it there. The booking separates the two
 * steps: TributaFreteECF_NFSaida makes one and applies it to the header's totals, and the fiscal
 * book can apply the same one to its rows through addFreight.
 */
#include "fiscal/rules/freight.h"

#include "datalayer/services/parameters.h"
#include "fiscal/rules/legal_messages.h"

namespace korvel {
namespace {

using Place = FreightBooking::Place;

FreightBooking taxedFreight(const IcmsSlots& slots, Decimal rate)
{
    auto slot = std::ranges::find(slots, rate, &IcmsSlot::rate);
    // Empty means a base of zero, whatever the rate: with bases 100, 50, 0, 0, 0 and no matching
    // rate, index 2 is taken.
    if (slot == slots.end())
        slot = std::ranges::find(slots, Decimal{}, &IcmsSlot::base);
    if (slot == slots.end())
        return {};
    return {Place::Slot, static_cast<int>(slot - slots.begin()), rate};
}

} // namespace

bool isFreightOnInvoice(Workstation& ws, Oid branch)
{
    return ws.ecf.glECF || fObterValorParametro(ws, "FRETEINCLUSONF", branch).toUpper() == "S";
}

FreightBooking TributaFreteECF_NFSaida(Workstation& ws, TaxTotals& totals, Decimal freight, Decimal gnAliqFrete,
                                       Oid branch)
{
    const FreightBooking booking =
        gnAliqFrete.isZero() ? untaxedFreight(ws, branch) : taxedFreight(totals.icms, gnAliqFrete);
    addFreight(totals, freight, booking);
    return booking;
}

FreightBooking untaxedFreight(Workstation& ws, Oid branch)
{
    const QString message = fObterValorParametro(ws, "MENSAGEM_TRIBUTARIA_ISENCAO_FRETE", branch).left(2);
    const QString usage = messageUsage(ws, message);
    return {usage == "A" || usage == "O" ? Place::Other : Place::Exempt};
}

void addFreight(TaxTotals& totals, Decimal freight, const FreightBooking& booking)
{
    switch (booking.place) {
    case Place::Slot:
        // Only base and rate change here. The slot's value has to be computed afterwards, as
        // gravcfosai does for the book rows.
        totals.icms.at(booking.slot).base += freight;
        totals.icms.at(booking.slot).rate = booking.rate;
        break;
    case Place::Exempt: totals.valsemicm += freight; break;
    case Place::Other: totals.outricm += freight; break;
    case Place::Nowhere: break;
    }
}

} // namespace korvel
