#pragma once

#include "datalayer/workstation.h"

namespace korvel {

struct TransferEntry {
    QString mEstado; ///< the state of the receiving branch
    QString mEstFil; ///< the state of the issuing one
    /// The caller has found that the receiving branch holds transfers in transit.
    bool inTransit = false;
    /// The entry is to wait for its labels, when a product has any.
    bool labels = false;
    /// The goods are already sold, and so never in transit.
    bool saleViaTransfer = false;
};

/// Writes the receiving branch's entry invoice of a recorded transfer, under the same `NUMORD`. It moves no stock.
/// `tipoper` is left on the exit's operation type.
void GerarNotaEntrada(Workstation& ws, std::int64_t numOrd, const TransferEntry& transfer);

} // namespace korvel
