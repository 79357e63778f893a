#pragma once

// The numbers that the store gives to a product's lots and units. Each is filled with zeros to the width of its column
// and registered, so no two desks get the same. The result is empty when the column has no room for another.

#include "datalayer/workstation.h"

namespace korvel {

/// A free lot number, unique over all branches; empty also without a product. The caller writes the LOTE row.
QString fObterNovoLoteInterno(Workstation& ws, const QString& product);

/// The next serial number, already recorded as issued.
QString fObterNovoNumSerie(Workstation& ws, const QString& product);

} // namespace korvel
