/*
 * Works out when a card administrator pays for sales and how much it keeps. GerarParcelasAdminist
 * reads the terms once, then appends a heading row and one row per instalment for each sales group
 * to a fresh cursor. That cursor is moved into the work area `curPrevisao`, and the returned
 * reference points there.
 */
#include "credit/forecasts/card_forecast.h"

#include "credit/objects.h"
#include "credit/terms/calendar.h"
#include "datalayer/format/formatting.h"
#include "datalayer/services/parameters.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

// Additional data of an administrator, beside `oid_aditivo_perc_comissao` and `oid_aditivo_prazo_pagto`.
constexpr Oid instalmentCommission{19749}, ticketFee{19752}, singlePaymentDays{19753}, startsOnWorkingDay{19754},
    paysOnWorkingDays{19755};

// `percent` applies to the gross amount; `days` is the step from one instalment to the next.
struct Rate {
    Decimal percent;
    int days;
};

/// An administrator's terms, as they apply to the sales of one day.
struct Terms {
    Rate single;
    Rate instalments;
    Decimal feePerTicket;
    WorkCalendar calendar;
    Date base;
    bool workingDaysOnly;
    QString documentPrefix;
    int decimals;
};

Terms termsOf(Workstation& ws, Oid administrator, Oid branch, Date reference)
{
    const auto number = [&](Oid datum) {
        return fObterValorDadoAdicional(ws, administrator, datum, DatumType::Number).number();
    };
    // Any text but "S", in either case, counts as off, an empty one included.
    const auto isOn = [&](Oid datum) {
        return fObterValorDadoAdicional(ws, administrator, datum, DatumType::Text).text().toUpper() == "S";
    };
    const WorkCalendar calendar{ws, branch};
    return {.single = {number(oid_aditivo_perc_comissao), number(singlePaymentDays).toInt()},
            .instalments = {number(instalmentCommission), number(oid_aditivo_prazo_pagto).toInt()},
            .feePerTicket = number(ticketFee),
            .calendar = calendar,
            .base = isOn(startsOnWorkingDay) ? calendar.workingDayFrom(reference) : reference,
            .workingDaysOnly = isOn(paysOnWorkingDays),
            .documentPrefix = itemName(ws, administrator).left(3).toUpper() + "-" + reference.toShortText() + "-",
            .decimals = ws.masks.currency().mNDecMas};
}

/// Part `number` of `count` equal ones; the first takes what the division leaves.
Decimal partOf(Decimal whole, int number, int count, int decimals)
{
    // 100.00 in 3 parts at 2 decimals gives 33.34, 33.33 and 33.33. `count` must be at least 1.
    const Decimal part = TRUNCA(whole / count, decimals);
    return number == 1 ? whole - part * (count - 1) : part;
}

void appendGroup(Cursor& forecast, const Record& group, int count, const Terms& terms)
{
    const Rate& rate = count == 1 ? terms.single : terms.instalments;
    const Decimal gross = group.number("VALORREAL");
    // A gross of 1000.00 at 2.5 percent with 3 tickets at 0.50 costs 25.00 + 1.50 = 26.50.
    // Truncation applies to the percentage share, not to the ticket fees.
    const Decimal commission =
        TRUNCA(gross * rate.percent / 100, terms.decimals) + group.number("TICKETS") * terms.feePerTicket;

    forecast.append({{"parcela", QString::number(count) + (count == 1 ? " Parcela" : " Parcelas")}, {"flagcor", true}});
    for (int number = 1; number <= count; ++number) {
        const int days = rate.days * number;
        // Each date counts from the base, not from the previous due date: a step of 30 gives 30,
        // 60 and 90 days. A move to a working day therefore does not carry over to later
        // instalments, and `prazo` keeps the unmoved count.
        const Date due = terms.base + days;
        forecast.append({{"prazo", days},
                         {"vencimento", terms.workingDaysOnly ? terms.calendar.workingDayFrom(due) : due},
                         {"valor", partOf(gross - commission, number, count, terms.decimals)},
                         {"comissao", partOf(commission, number, count, terms.decimals)},
                         {"numdoc", terms.documentPrefix + QString{"%1/%2"}.arg(number).arg(count)}});
    }
}

} // namespace

Cursor& GerarParcelasAdminist(Workstation& ws, Oid administrator, Oid branch, Date reference, const Cursor& sales)
{
    const Frame frame{ws, "GerarParcelasAdminist"};
    const Terms terms = termsOf(ws, administrator, branch, reference);
    Cursor forecast{Columns{Column::text("parcela", 12), Column::number("prazo", 4), Column::date("vencimento"),
                            Column::number("valor", 15, 2), Column::number("comissao", 15, 2),
                            Column::text("numdoc", 30), Column::logical("flagcor")}};
    // The first two characters of `PARCELA` give the number of instalments. Groups where it is
    // below 1 are skipped, which also keeps partOf from dividing by zero.
    for (const Row& group : sales)
        if (const int count = static_cast<int>(leadingInteger(group.text("PARCELA").left(2))); count >= 1)
            appendGroup(forecast, group, count, terms);
    forecast.goTop();
    return ws.areas.open("curPrevisao", std::move(forecast));
}

} // namespace korvel
