#pragma once

// Goods that an entry note receives on a purchase order bought for a requester are held for that person: a material
// requisition names the note's items that serve its lines, and their quantities are reserved in the branch's stock
// until the note is taken back.

#include "datalayer/workstation.h"

namespace korvel {

/// Opens the requisition of the entry note `numOrd` for the order of that name, unless the order was bought for stock.
/// Each note item whose product an order line buys serves that line, and the line's quantity is reserved at the
/// item's branch in the product's first unit. The requisition belongs to the current branch of "filiais.cad".
/// `deliveredOnSite`: the goods go straight to the building site.
bool fGerarRequisicao(Workstation& ws, std::int64_t numOrd, const QString& orderName, bool deliveredOnSite);

/// Takes back every requisition that the note serves, with the reservations it made.
bool fExcluirRequisicao(Workstation& ws, std::int64_t numOrd);

/// Makes the quantity and cost of each item of the recorded entry note `numOrd` available to requisitions.
void fGerarAtendeRequisicaoValor(Workstation& ws, std::int64_t numOrd);

/// The next free requisition name, "REQ-00000042", already registered: no other desk is given it.
QString fObterNomeRequisicao(Workstation& ws);

} // namespace korvel
