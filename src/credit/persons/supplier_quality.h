#pragma once

#include "datalayer/workstation.h"

namespace korvel {

namespace oid {
// The classifications of a supplier, from the best down.
inline constexpr Oid supplierExcellent{27100}, supplierGood{27101}, supplierFair{27102}, supplierPoor{27103};
inline constexpr Oid supplierQualified{27104}, supplierDisqualified{27105};
} // namespace oid

/// The quality index, from 5 to 100 and not rounded, by the marks on the supplier's posted entry notes.
/// A supplier without marks has no index.
std::optional<Decimal> CalcularIQF(Workstation& ws, Oid supplier);

/// The classification of an index; one beyond either end of the scale counts as that end.
Oid ClassificarFornecedor(Decimal index);

Oid QualificarFornecedor(Oid classification);

} // namespace korvel
