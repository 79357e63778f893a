#pragma once

// Working days are Monday to Friday, less the special days of the branch's calendar (`CALENDARIOCORRENTE`).

#include "datalayer/workstation.h"

#include <set>

namespace korvel {

struct SpecialDay {
    Oid oid;
    Date date;
};

/// The special days of a calendar and of its parents, those of the topmost parent first.
std::vector<SpecialDay> fobterdiadiferente(Workstation& ws, Oid calendar);

/// As `Date::weekday` counts them.
inline constexpr int sunday = 1, saturday = 7;

bool isWeekend(Date date);

/// The holidays in force, read once for any number of dates. The empty date never moves.
class WorkCalendar {
public:
    explicit WorkCalendar(std::set<Date> holidays = {}) : holidays_{std::move(holidays)} {}
    WorkCalendar(Workstation& ws, Oid branch);

    bool isHoliday(Date date) const { return !date.isEmpty() && holidays_.contains(date); }
    bool isWorkingDay(Date date) const { return !isWeekend(date) && !isHoliday(date); }
    Date workingDayFrom(Date date) const;
    Date workingDayUpTo(Date date) const;
    Date addWorkingDays(Date date, int days) const;

private:
    std::set<Date> holidays_;
};

/// The date when it is a working day of the branch, else the next one.
Date fAcertarData(Workstation& ws, Date date, Oid branch);
/// The date when it is a working day of the branch, else the one before.
Date fDiaUtilAnterior(Workstation& ws, Date date, Oid branch);
/// The first day from the date (the processing date when empty) on that is no holiday of the user's branch.
/// It may be a Saturday or a Sunday.
Date fProximoDiaUtil(Workstation& ws, Date date);

/// Moves the dates of a column by as many days as lie from `base` to `reference`. The cursor stays on its row.
void AtualizarNovasDataPrevisoes(Date base, Cursor& rows, const QString& column, Date reference);

/// The working time between two moments, as "2 dia(s) 04:00 hora(s)". `dayOff` is a weekday (1 is Sunday), or 0.
QString QuantoTempoSePassou(DateTime start, DateTime end, Decimal hoursPerDay, int dayOff = 0);

} // namespace korvel
