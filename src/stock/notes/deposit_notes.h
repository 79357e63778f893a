#pragma once

// The notes that move goods between a branch and its deposits, and those of RMA and of stock adjustment.

#include "stock/movement/stock_movement.h"

#include <array>

namespace korvel {

enum class OtherNoteMode {
    /// Mirrors the items of the note `mNumOrd`, and moves only the deposit: that note has moved the branch's stock.
    Deposit,
    // These two take their items from the work area `AuxItens`, and move the branch's stock as well.
    Rma,
    Adjustment,
};

/// What an entry and an exit have in common.
struct OtherNote {
    OtherNoteMode mode = OtherNoteMode::Deposit;
    QString mFilial;
    std::int64_t mNumOrd = 0; ///< the related fiscal note
    Oid type = oid::none;     ///< the operation type
    Oid party = oid::none;    ///< the supplier of an entry, the customer of an exit
    QString deposit;          ///< where an entry's goods come from, or an exit's go to
    Date date;
    Decimal mValContab;
    Decimal mValFrete;
    Decimal mValNFChe;

    // Not for the deposit mode, which numbers its notes itself.
    std::int64_t cNumOrd = 0; ///< the internal number of the note to write
    /// Without one, the next of the user's branch. An empty one asks for that too in an entry, while an exit is then
    /// written without a number, unposted, and leaves the branch's stock alone.
    std::optional<QString> number;
    QString series; ///< goes with a given number
};

struct OtherEntryNote {
    OtherNote note;
    Decimal mValSeguro;
};

struct OtherExitNote {
    struct Icms {
        Decimal rate;
        Decimal base;
        Decimal value;
    };

    OtherNote note;
    QString mEstado; ///< the recipient's state
    QString mTipoNF;
    QString mModeloNF;
    Decimal mDesconto;
    Decimal mValIPI;
    std::array<Icms, 3> icms;
};

/// How a note came to be numbered.
struct OtherNoteNumber {
    std::int64_t numOrd = 0;
    QString cNotaOutras;
    QString cSerieOutras;
};

/// Writes an entry note and takes its items out of the deposit.
OtherNoteNumber GerarNFOutrasEnt(Workstation& ws, const OtherEntryNote& entry);
/// Writes an exit note and puts its items into the deposit.
OtherNoteNumber GerarNFOutrasSai(Workstation& ws, const OtherExitNote& exit);

/// Moves one item (CODPRO, FILIAL, QUANT, FACONV) out of a deposit or into it, and with it the branch's reservation
/// when the deposit counts against that. Without a deposit nothing moves.
void BaixarDeposito(Workstation& ws, Flow flow, const QString& deposit, const Record& item, const StockRule& rule);

} // namespace korvel
