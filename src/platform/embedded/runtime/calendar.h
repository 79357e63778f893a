#pragma once

#include "platform/embedded/runtime/datum.h"

namespace korvel::embedded {

/// A datetime: the milliseconds since the start of 1900.
using Moment = std::int64_t;

inline constexpr Moment millisecondsPerDay = 86'400'000;

enum class DatePart { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond };

/// The part that a name or an abbreviation stands for: "day", "dd".
DatePart datePartNamed(const QString& name);

/// Refuses what lies outside the years 1753 to 9999.
Moment checkedMoment(Int128 milliseconds);
Moment momentOf(DateTime dateTime);
DateTime dateTimeOf(Moment moment);
Moment midnightOf(Moment moment);

/// Reads "20250310", "2025-03-10 14:05:09" or "03/10/2025", whose day comes first in the European styles.
Moment parseMoment(const QString& text, int style);
/// Writes in one of CONVERT's styles.
QString formatMoment(Moment moment, int style);

int datePart(DatePart part, Moment moment);
Moment dateAdd(DatePart part, std::int64_t count, Moment moment);
/// The number of the part's boundaries between two moments.
std::int64_t dateDifference(DatePart part, Moment from, Moment to);

} // namespace korvel::embedded
