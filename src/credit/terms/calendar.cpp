/*
 * Moves dates to working days and measures working time. A WorkCalendar loads the special days of
 * the branch's calendar and its parents once, and its methods then step day by day over that set.
 * The free functions that take or imply a branch build a new one per call, so code that moves many
 * dates does better to keep one. The last two functions use no calendar.
 */
#include "credit/terms/calendar.h"

#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"

#include <algorithm>

namespace korvel {
namespace {

/// The calendar and its parents, the topmost first. A parent that is its own ancestor ends the chain.
std::vector<Oid> calendarChain(Workstation& ws, Oid calendar)
{
    std::vector<Oid> chain;
    do {
        // Inserting at the front puts each parent before its child: calendar 5 under 3 under 1
        // gives 1, 3, 5.
        chain.insert(chain.begin(), calendar);
        calendar = queryOnce(ws, ws.nhHv, {"select RSUPER from CALENDARIO where OID = ?", calendar}).integer("RSUPER");
    } while (calendar > oid::none && std::ranges::find(chain, calendar) == chain.end());
    return chain;
}

} // namespace

std::vector<SpecialDay> fobterdiadiferente(Workstation& ws, Oid calendar)
{
    std::vector<SpecialDay> days;
    for (const Oid link : calendarChain(ws, calendar))
        for (const Row& day :
             queryOnce(ws, ws.nhHv, {"select OID, DATA from DIADIFERENTE where RCALENDARIO = ?", link}))
            days.push_back({day.integer("OID"), day.date("DATA")});
    return days;
}

bool isWeekend(Date date)
{
    return date.weekday() == sunday || date.weekday() == saturday;
}

WorkCalendar::WorkCalendar(Workstation& ws, Oid branch)
{
    const Oid calendar = numberParameter(ws, "CALENDARIOCORRENTE", branch).toInteger();
    // Without a calendar the set stays empty, so only weekends are days off.
    if (calendar == 0)
        return;
    for (const SpecialDay& day : fobterdiadiferente(ws, calendar))
        holidays_.insert(day.date);
}

Date WorkCalendar::workingDayFrom(Date date) const
{
    // Weekends and holidays are skipped by the same test, so a Saturday before a Monday holiday
    // moves to Tuesday.
    while (!isWorkingDay(date))
        date = date + 1;
    return date;
}

Date WorkCalendar::workingDayUpTo(Date date) const
{
    while (!isWorkingDay(date))
        date = date - 1;
    return date;
}

Date WorkCalendar::addWorkingDays(Date date, int days) const
{
    // The start is not counted: one day from a Friday is Monday, unless that is a holiday. With 0
    // or fewer days the date comes back unchanged, even on a weekend.
    for (int counted = 0; counted < days; ++counted)
        date = workingDayFrom(date + 1);
    return date;
}

Date fAcertarData(Workstation& ws, Date date, Oid branch)
{
    return WorkCalendar{ws, branch}.workingDayFrom(date);
}

Date fDiaUtilAnterior(Workstation& ws, Date date, Oid branch)
{
    return WorkCalendar{ws, branch}.workingDayUpTo(date);
}

Date fProximoDiaUtil(Workstation& ws, Date date)
{
    const WorkCalendar calendar{ws, ws.branch.m_rFilialDefault};
    if (date.isEmpty())
        date = ws.program.mDataProc;
    while (calendar.isHoliday(date))
        date = date + 1;
    return date;
}

void AtualizarNovasDataPrevisoes(Date base, Cursor& rows, const QString& column, Date reference)
{
    // The rows are listed first: an index on the column would move them while they change.
    for (const int row : rows.visibleRows())
        rows.setAt(row, column, rows.row(row).date(column) + (reference - base));
}

QString QuantoTempoSePassou(DateTime start, DateTime end, Decimal hoursPerDay, int dayOff)
{
    constexpr std::int64_t hour = 3600;
    constexpr std::int64_t wholeDay = 24 * hour;
    const std::int64_t workingDay = (hoursPerDay * hour).rounded().toInteger();
    if (workingDay <= 0) {
        raiseError(ErrorCode::InvalidArgument, "A jornada de trabalho deve ser maior que zero.");
        return {};
    }

    std::int64_t worked = end - start;
    const int nights = end.date() - start.date();
    // Each midnight passed takes off the hours outside the working day, or all 24 when the day
    // before it was the day off. With 8 hours, Monday 08:00 to Wednesday 12:00 is 52 hours less 2
    // * 16, which leaves 20: 2 days and 04:00.
    for (int night = 0; night < nights; ++night)
        worked -= (start.date() + night).weekday() == dayOff ? wholeDay : wholeDay - workingDay;
    // The deduction can exceed the time elapsed: 20:00 to 08:00 is 12 hours less 16.
    worked = std::max<std::int64_t>(worked, 0);

    const QTime rest = QTime{0, 0}.addSecs(static_cast<int>(worked % workingDay));
    return QString{"%1 dia(s) %2 hora(s)"}.arg(worked / workingDay).arg(rest.toString("HH:mm"));
}

} // namespace korvel
