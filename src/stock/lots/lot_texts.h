#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Where an item's lots are read from.
enum class LotSource {
    Order,    ///< typed on the order's items, or else reserved for them
    ExitNote, ///< the note's own lot movements
};
enum class LotExpiry { Shown, Omitted };

/// Adds its lots to the description lines (FORAESTFAT) of each item in the work area `ItNFSai`, as far as the invoice
/// form has room: "PARAFUSO - L:ABC 5 V:03/26". An item without lines of its own first gets the product's description.
/// Leaves `curItensSelTexto` open, which tells the invoice printer that the items carry these texts.
void Acrescenta_Lotes_Texto_Tecnico(Workstation& ws, const QString& filial, std::int64_t numPed, LotSource source,
                                    LotExpiry expiry = LotExpiry::Shown);

} // namespace korvel
