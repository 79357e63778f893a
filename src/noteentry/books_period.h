#pragma once

// The period of the fiscal books that is still open to entries, and the decimals that computed values carry.

#include "datalayer/workstation.h"

namespace korvel {

/// How a refusal begins: "Alteração não permitida." and so on, on a line of its own.
enum class PeriodRefusal { None, Alteration, Cancellation, Exclusion };

/// The refusal of that letter ("A", "C", "E", in either case); `None` for any other text.
PeriodRefusal periodRefusalOf(const QString& letter);

/// Whether a date, or a month and year as "MMYYYY", lies in the company's open period of the fiscal books; anything
/// does while the books are not integrated or the period has no bounds. An empty value passes unless it is
/// `required`. A refusal is said, but for an empty value or one of another type.
bool VerificaPeriodoValidoLiF(Workstation& ws, const Value& value, bool required = false,
                              PeriodRefusal refusal = PeriodRefusal::None);

/// Sets the decimals of computed values: those given, else for the fixed-asset currencies the most of their masks
/// (at least 2), else one more than the most of 2 and the two unit-price settings.
void TrocaCasasDecimais(Workstation& ws, std::optional<int> decimals = {}, bool assetCurrencies = false);

} // namespace korvel
