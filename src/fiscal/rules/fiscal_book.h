#pragma once

// The fiscal book keeps one row of tax totals (CFOSAIDCAD) for each CFOP of an exit invoice.

#include "fiscal/rules/freight.h"

namespace korvel {

/// What happens when the rows that the items give differ from the header.
enum class Balancing {
    RowsFollowHeader,  ///< the rows take the differences
    HeaderFollowsRows, ///< a correction: the header's totals are rewritten
    None,              ///< a correction that keeps the header
};

struct FiscalBookOptions {
    bool msuframa = false;       ///< the receiver has the Suframa benefit
    bool plOrgaoPublico = false; ///< the receiver is a public body
    /// What `TributaFreteECF_NFSaida` gave. Freight that was booked nowhere counts as untaxed.
    FreightBooking freight;
    Balancing balancing = Balancing::RowsFollowHeader;
    /// Takes quantities and prices as the public body's commitment order has them (ITNFSAIEMPENHO).
    bool commitment = false;
};

/// Rebuilds the rows of a stored invoice from its items, all or none of them, and leaves `tipoper` on its operation
/// type. `branch` owns the freight parameters. Gives `mpercdesc`: the discount as a percentage of the goods.
Decimal gercfops(Workstation& ws, std::int64_t numOrd, Oid branch, const FiscalBookOptions& options = {});

} // namespace korvel
