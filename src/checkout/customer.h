#pragma once

#include "sales/sale.h"

namespace korvel {

/// What the operator wants to do next.
enum class Operation : char { Counter = 'N', Budget = 'S', ManualNote = 'M', Finish = 'F' };

/// `nNumPed` of a counter sale, and what a screen answers when no budget was taken.
inline constexpr std::int64_t noBudget = 7;

/// How far the confirmation has brought a sale.
enum class SaleOutcome {
    NotRecorded, ///< nothing is written, and it may be confirmed (again)
    Incomplete,  ///< its recording began and met a failure: the sales record's SITUACAO tells where
    Complete,
};

/// All that the checkout knows of the customer at the desk, besides the work cursors. Each customer gets a new one
/// from `nextCustomer`, so nothing of a sale can reach the next.
struct Customer {
    Decimal total() const { return nvalmerc - nvaldesc + nvalfrete; }
    bool hasBudget() const { return nNumPed != noBudget; }

    /// `Budget` also for a manual note, once its budget is taken.
    Operation cTemOrcamento = Operation::Counter;
    std::int64_t nNumPed = noBudget;
    /// The budget as the operator chose it: a transfer sale changes `nNumPed`.
    std::int64_t nnumpedconsulta = noBudget;
    /// The budget's SITVEN when it was taken.
    QString cOrcSitAnt;

    Decimal nvalmerc;
    Decimal nvaldesc;
    Decimal nvalfrete;
    /// What a counter sale has to pay; with 0 there is no payment screen.
    Decimal nvalavista;
    QString cCodVen;

    // What the sale screens may ask of the confirmation.
    /// Offers depend on the payment condition; `ItensConf` then has the columns ItemOferta and OfertaInvalida.
    bool glTrataOfertaProdutosPorCondPagto = false;
    /// The operation type of a manual note, in place of the budget's.
    std::optional<QString> psTPONManual;
    /// The sale is itself an advance receipt, so it looks for no earlier one.
    bool glRecebimento_Antecipado = false;

    /// What the recording gets.
    Sale sale;
    SaleOutcome outcome = SaleOutcome::NotRecorded;
    /// The number of the first invoice, once there is one.
    QString numNota;
};

} // namespace korvel
