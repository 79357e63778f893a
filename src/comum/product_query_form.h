#pragma once

#include "comum/product_query.h"

namespace korvel {

/// The product query "Consulta de Produtos": the user finds products by code, reference, supplier, class or
/// description and takes one. Returns the product's code (blank when the list was empty); with multi-selection the
/// name of the work area of the marked products, "ProdSelecionados" (`CodPro`, `CodInterno`); empty when cancelled,
/// or when the class table cannot be read.
///
/// The list stays in the work area `CurProd`, on the row that was current, and the next opening shows it again.
QString KorCsEst(Workstation& ws, const ProductQuery& opening = {});

} // namespace korvel
