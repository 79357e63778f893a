#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Opens and selects, under the alias, every product that a chain of similar pairs ties to one of these, themselves
/// included, in order of code. A product without a pair is not listed. It takes one query per link of the longest
/// chain. CODPRO, DV, CODINTERNO, DESCR, UNID1, PRECOVEN, PRECOCOMP and DESCFABRICANTE are filled; the columns of a
/// pair's second product and CODPROFABRICANTE are there for the caller. False when a query failed.
bool fBuscarSimilares(Workstation& ws, const QStringList& products, const QString& alias);

} // namespace korvel
