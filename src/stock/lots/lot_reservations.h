#pragma once

// A lot's balance is the sum of its movements (SAIDALOTE), and order items reserve parts of it (RESERVALOTE).

#include "datalayer/workstation.h"

namespace korvel {

/// The lot reservations of an order, narrowed by each further member that is given.
struct LotReservations {
    QString filial;
    std::int64_t numPed = 0;
    QString product;
    std::int64_t item = 0;
    QString reservedBy;
    QString internalLot;
};

/// Deletes them. False without a branch or an order, or when the statement failed.
bool Estorna_Reserva_Lote_Pedido(Workstation& ws, const LotReservations& which);

/// An item that the quote screen is deleting.
struct DeletedQuoteItem {
    QString filial;
    /// For a quote that is not saved yet, the number under which it reserves lots.
    std::int64_t numPed = 0;
    bool isNew = false;
    QString product; ///< as the screen shows it: by internal code when the company works so
    std::int64_t item = 0;
};

/// Cancels the item's lot reservations, and brings the screen's `CurReservaLote` in line: what was stored for a saved
/// quote stays there, flagged REFAZERRESERVA. Does nothing when that cursor is closed or the product has no lots.
void Del_Reserva_Lote_Item(Workstation& ws, const DeletedQuoteItem& deleted);

/// Whether a note's posted lot movements can be taken back: what it brought of each lot is still there, unreserved.
bool Lote_Tem_Quantidade_Disponivel(Workstation& ws, const QString& filial, std::int64_t numOrd);

} // namespace korvel
