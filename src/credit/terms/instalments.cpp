/*
 * Turns the rules of a payment condition into dated instalments. Each due date passes four steps
 * in a fixed order: shift the base, count the days, leave a weekend, leave a holiday.
 * fObterDatasPagamento runs them rule by rule in ORDEM order, since a rule may start from the due
 * date before it, and fCriarParcelasPagamento splits an amount over the result. The last two
 * functions only test how a condition starts.
 */
#include "credit/terms/instalments.h"

#include "credit/terms/calendar.h"
#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

// The rules of an instalment: `RDATABASE`, `RDESLOCAMENTO` and `RTIPODEDIAS`.
constexpr Oid fromPreviousInstalment{1173};
constexpr Oid afterWeek{1170}, afterFortnight{1169}, afterMonth{1168};
constexpr Oid calendarDays{1164}, workingDays{2312}, monthsOfThirtyDays{2313};
// The rules of a condition: `RFIMDESEMANA` and `RFERIADO`.
constexpr Oid weekendToMonday{1175}, weekendToFriday{1176}, sundayToSaturday{1177};
constexpr Oid holidayForward{1179}, holidayBack{1180};

Date firstOfNextMonth(Date date)
{
    // Going to day 1 first keeps month lengths out of it: 31 January becomes 1 January, then 1
    // February.
    return Date{date.year(), date.month(), 1}.addMonths(1);
}

// From Wednesday the 10th, afterWeek gives Sunday the 14th, afterFortnight the 15th and afterMonth
// the last day of the month. From the 15th on, afterFortnight gives the 1st of the next month. Any
// other rule leaves the base as it is.
Date shifted(Date base, Oid rule)
{
    switch (rule) {
    case afterWeek: return base + (saturday - base.weekday() + 1);
    case afterFortnight: return base.day() < 15 ? base + (15 - base.day()) : firstOfNextMonth(base);
    case afterMonth: return firstOfNextMonth(base) - 1;
    default: return base;
    }
}

/// The months are the nearest whole number, so 45 days are two months less 15 days.
Date afterMonthsOfThirtyDays(Date date, int days)
{
    if (days <= 0)
        return date;
    // Adding 15 rounds to the nearest month: 44 days give 59 / 30 = 1 month and 14 days more.
    const int months = (days + 15) / 30;
    return date.addMonths(months) + (days - 30 * months);
}

Date counted(Date date, Oid rule, int days, const WorkCalendar& calendar)
{
    switch (rule) {
    case calendarDays: return date + days;
    case workingDays: return calendar.addWorkingDays(date, days);
    case monthsOfThirtyDays: return afterMonthsOfThirtyDays(date, days);
    default: return date;
    }
}

Date offWeekend(Date date, Oid rule)
{
    if (!isWeekend(date))
        return date;
    const bool isSunday = date.weekday() == sunday;
    switch (rule) {
    case weekendToMonday: return date + (isSunday ? 1 : 2);
    case weekendToFriday: return date - (isSunday ? 2 : 1);
    case sundayToSaturday: return isSunday ? date - 1 : date;
    default: return date;
    }
}

Date offHoliday(Date date, Oid rule, const WorkCalendar& calendar)
{
    // Only a holiday is moved here, but the search for a new day then skips weekends too.
    if (!calendar.isHoliday(date))
        return date;
    switch (rule) {
    case holidayForward: return calendar.workingDayFrom(date);
    case holidayBack: return calendar.workingDayUpTo(date);
    default: return date;
    }
}

Date dueDate(Date base, const Record& rules, const WorkCalendar& calendar)
{
    Date date = shifted(base, rules.integer("RDESLOCAMENTO"));
    date = counted(date, rules.integer("RTIPODEDIAS"), rules.number("DIAS").toInt(), calendar);
    // The weekend rule runs before the holiday rule, so a Saturday moved to a Monday holiday can
    // still go on to Tuesday.
    date = offWeekend(date, rules.integer("RFIMDESEMANA"));
    return offHoliday(date, rules.integer("RFERIADO"), calendar);
}

Cursor instalmentRulesOfType(Workstation& ws, Oid condition, const char* type)
{
    return queryOnce(ws, ws.nhHv,
                     {"select p.ORDEM, p.DIAS, p.PERCENTUAL from PARCELA p join CATEGORIA c on c.OID = p.RTIPO"
                      " where p.RFORMADEPAGAR = ? and c.NOMEINTERNO = ? order by p.ORDEM",
                      condition, type});
}

} // namespace

std::vector<Instalment> fObterDatasPagamento(Workstation& ws, Oid condition, Date issued)
{
    if (issued.isEmpty())
        issued = ws.program.mDataProc;
    const WorkCalendar calendar{ws, ws.branch.m_rFilialDefault};
    const Cursor rows = query(
        ws, ws.nhHv,
        {"select p.PERCENTUAL, p.RTIPO, p.RDATABASE, p.RDESLOCAMENTO, p.RTIPODEDIAS, p.DIAS, f.RFIMDESEMANA, f.RFERIADO"
         " from PARCELA p left join FORMADEPAGAR f on f.OID = p.RFORMADEPAGAR"
         " where p.RFORMADEPAGAR = ? order by p.ORDEM",
         condition});

    std::vector<Instalment> instalments;
    for (const Row& rules : rows) {
        // A chained instalment starts from the previous due date after its weekend and holiday
        // moves, so these moves carry along the chain. The first has no predecessor and starts
        // from the issue date.
        const bool chained = rules.integer("RDATABASE") == fromPreviousInstalment && !instalments.empty();
        instalments.push_back({.due = dueDate(chained ? instalments.back().due : issued, rules, calendar),
                               .percent = rules.number("PERCENTUAL"),
                               .type = rules.integer("RTIPO")});
    }
    return instalments;
}

std::vector<Instalment> fCriarParcelasPagamento(Workstation& ws, Oid condition, Date issued, Decimal amount)
{
    std::vector<Instalment> instalments = fObterDatasPagamento(ws, condition, issued);
    Decimal remainder = amount;
    for (Instalment& instalment : instalments) {
        const Decimal share = instalment.percent > 0 ? amount * instalment.percent / 100 : amount / instalments.size();
        instalment.value = TRUNCA(share, ws.masks.currency().mNDecMas);
        remainder -= instalment.value;
    }
    // Keeps the sum equal to the amount: 100 in three equal shares at two decimals is 33.33 each,
    // and the first becomes 33.34.
    if (!instalments.empty())
        instalments.front().value += remainder;
    return instalments;
}

bool fFormaDePagarAVista(Workstation& ws, Oid condition)
{
    // The rules come sorted by ORDEM, so the lowest of this type is tested: it must be instalment
    // 1, due after 0 days, for the whole amount.
    const Cursor rule = instalmentRulesOfType(ws, condition, "TIPODEPARCELA_A_VISTA");
    return rule.integer("ORDEM") == 1 && rule.integer("DIAS") == 0 && rule.number("PERCENTUAL") == 100;
}

bool fFormaDePagarTemEntrada(Workstation& ws, Oid condition)
{
    const Cursor rule = instalmentRulesOfType(ws, condition, "TIPODEPARCELA_ENTRADA");
    return rule.integer("ORDEM") == 1 && !rule.number("PERCENTUAL").isZero();
}

} // namespace korvel
