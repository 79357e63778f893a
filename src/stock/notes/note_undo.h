#pragma once

// Takes notes back, with the stock that they moved.

#include "stock/movement/stock_movement.h"

namespace korvel {

// TIPONF of a cancelled note.
inline constexpr auto cancelledExitNote = "24";
inline constexpr auto cancelledEntryNote = "17";

struct AssemblyUndo {
    QString filial;
    QString numNota;         ///< exits only: the number of an OS2 note
    std::int64_t numPed = 0; ///< entries only: the order that may hold the goods in reserve
    /// The kind that the other note now has. A cancelled kind cancels the note, and any other deletes it.
    std::optional<QString> tipoNF;
    std::int64_t numOrdNFVenda = 0; ///< the sale or return that the note was made for
    /// The reservation of every line is undone, and not only that of kits that their order holds in reserve.
    bool naoResConjunto = false;
    Date mDataCanc; ///< the processing date when empty
};

// Each undoes one note, a live one before any that is cancelled. A cancelled note moves no stock again.

/// With a `tipoNF`, the exit note that is linked to `numOrdNFVenda`; without, the OS2 note numbered `numNota`.
void ApagaNFOutrasSaidasMontagem(Workstation& ws, const AssemblyUndo& undo);
/// The entry note that is linked to `numOrdNFVenda`.
void ApagaNFOutrasEntradasMontagem(Workstation& ws, const AssemblyUndo& undo);

enum class StockReversal { TakeBack, LeaveAlone };

/// Deletes the header and the items of any note of the branch, and nothing else that hangs from it. Stock and the
/// month's accumulators go back by what the items added: at their own prices, or for RMA and adjustment items at the
/// cost at which they were booked as purchases; nothing goes back for a cancelled note, and reservations stay.
void fExcluirNotaFiscal(Workstation& ws, Flow flow, const QString& filial, std::int64_t numOrd,
                        StockReversal reversal = StockReversal::TakeBack);

} // namespace korvel
