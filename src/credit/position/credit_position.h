#pragma once

// The credit analysis of a customer for an order.

#include "credit/position/document_lists.h"

namespace korvel {

/// Who asks. The two credit forms fetch the paid list and the details of the open one later, when they show them.
enum class CreditCaller {
    Program,
    CreditForm,            ///< `frmcrediario` and `frmccli`
    CreditFormWithHistory, ///< `frmcrediario`, when it fills the history itself
};

/// The letters that say why a customer is blocked.
namespace creditBlock {
inline constexpr auto idle = "I", atNotary = "C", protested = "P", returnedCheque = "D";
}

struct CreditRequest {
    Oid customer;
    Date orderDate;
    Decimal orderValue;
    /// Which receivables and purchases count; `addressedTo(customer)` when not given.
    std::optional<Statement> condition;
    /// Otherwise the limit keeps its worth in the second currency, from its own date to the order's.
    bool limitAsStored = false;
    /// The order being sold, which is not one of the customer's other open orders.
    std::int64_t gnPedido_Atual = 0;
    /// Given, normally empty, to ask for the block test. A letter stays, unless the customer is idle.
    std::optional<QString> gcBloqueiaCliente;
    /// Whether the block test also holds a customer who bought too little to be idle.
    bool gcBloqClieVrInativo = false;
    CreditCaller caller = CreditCaller::Program;
};

struct CreditPosition {
    Statement ccampo;             ///< the condition used, for later calls of the lists
    Decimal mValVenc;             ///< overdue
    Decimal mValVencer;           ///< still to fall due
    Decimal gnValPedAguaFat;      ///< term payments of the other orders that await invoicing
    Decimal mLimiteCre;           ///< the limit that counted
    Decimal mValCre;              ///< the credit left after this order; not rounded, and negative when it falls short
    Decimal mPagDupl;             ///< total of the paid list
    OpenTotals open;              ///< totals of the open list
    std::optional<int> mMaiorAtr; ///< the longest delay of an open title, when the history was filled
    QString gcBloqueiaCliente;    ///< see `creditBlock`; empty for a customer who is not blocked
};

/// Works out the position. It also empties and fills two cursors of the caller's: `arqinteg`, with the paid list and
/// then the open one, and `clierec`, with one row of `credito`, `cdcobranca`, `limitecred`, `dtlimicred`,
/// `dtultcompr`, `valultcomp` and the history.
CreditPosition vCrediario(Workstation& ws, const CreditRequest& request);

} // namespace korvel
