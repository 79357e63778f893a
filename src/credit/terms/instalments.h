#pragma once

// The instalments of a payment condition (`FORMADEPAGAR`).

#include "datalayer/workstation.h"

namespace korvel {

struct Instalment {
    Date due;
    Decimal percent; ///< 0 when the condition gives none
    Oid type = oid::none;
    Decimal value;
};

/// The instalments in order, without values, over the calendar of the user's branch. An empty issue date is the
/// processing date. A condition without instalment rules gives none.
std::vector<Instalment> fObterDatasPagamento(Workstation& ws, Oid condition, Date issued);

/// The same with the amount split over them. The first takes what the rounded shares leave over.
std::vector<Instalment> fCriarParcelasPagamento(Workstation& ws, Oid condition, Date issued, Decimal amount);

/// Whether the condition is paid whole on the day of the sale.
bool fFormaDePagarAVista(Workstation& ws, Oid condition);
/// Whether the condition begins with a down payment.
bool fFormaDePagarTemEntrada(Workstation& ws, Oid condition);

} // namespace korvel
