/*
 * Datetimes are handled here as signed milliseconds from the start of 1900, and Qt's date classes
 * are used for calendar fields, month arithmetic and text. Moments are split into day and time by
 * rounding down, so that those before 1900 work as well. Results built from fields or by adding
 * pass through `checkedMoment`, which keeps them in the supported range. `dateAdd` and
 * `dateDifference` share one table of part lengths, in which a part is measured either in months
 * or in milliseconds.
 */
#include "platform/embedded/runtime/calendar.h"

#include "platform/embedded/runtime/arithmetic.h"
#include "platform/embedded/runtime/server_error.h"

#include <QLocale>
#include <QRegularExpression>

namespace korvel::embedded {
namespace {

constexpr std::int64_t julianDayOf1900 = 2'415'021;
constexpr Moment firstMoment = -53'690 * millisecondsPerDay;
// The first moment that is refused; the last valid one is a millisecond earlier.
constexpr Moment endOfTime = 2'958'464 * millisecondsPerDay;

// `names` is a blank-separated list that `datePartNamed` compares word by word. A zero in `months`
// sends `dateAdd` and `dateDifference` to the fixed length in milliseconds.
struct PartDescription {
    const char* names;
    /// One of the two is the part's length.
    int months;
    Moment milliseconds;
};

/// In the order of DatePart.
constexpr PartDescription parts[] = {
    {"year yy yyyy", 12, 0},
    {"quarter qq q", 3, 0},
    {"month mm m", 1, 0},
    {"dayofyear dy y", 0, millisecondsPerDay},
    {"day dd d", 0, millisecondsPerDay},
    {"week wk ww", 0, 7 * millisecondsPerDay},
    {"weekday dw", 0, millisecondsPerDay},
    {"hour hh", 0, 3'600'000},
    {"minute mi n", 0, 60'000},
    {"second ss s", 0, 1000},
    {"millisecond ms", 0, 1},
};

// Formats for writing only. `parseMoment` takes no format from here and uses the style number just
// to tell day from month.
constexpr std::pair<int, const char*> styles[] = {
    {0, "MMM dd yyyy hh:mmAP"},
    {1, "MM/dd/yy"},
    {3, "dd/MM/yy"},
    {8, "HH:mm:ss"},
    {12, "yyMMdd"},
    {23, "yyyy-MM-dd"},
    {101, "MM/dd/yyyy"},
    {102, "yyyy.MM.dd"},
    {103, "dd/MM/yyyy"},
    {104, "dd.MM.yyyy"},
    {105, "dd-MM-yyyy"},
    {108, "HH:mm:ss"},
    {111, "yyyy/MM/dd"},
    {112, "yyyyMMdd"},
    {113, "dd MMM yyyy HH:mm:ss:zzz"},
    {114, "HH:mm:ss:zzz"},
    {120, "yyyy-MM-dd HH:mm:ss"},
    {121, "yyyy-MM-dd HH:mm:ss.zzz"},
};

std::int64_t periodsSince1900(Moment moment, Moment length)
{
    // Rounds down where plain division would round towards zero: -1 ms belongs to day -1, the last
    // of 1899, and not to day 0.
    return moment / length - (moment % length < 0);
}

QDate dayOf(Moment moment)
{
    return QDate::fromJulianDay(julianDayOf1900 + periodsSince1900(moment, millisecondsPerDay));
}

QTime timeOf(Moment moment)
{
    return QTime::fromMSecsSinceStartOfDay(int(moment - midnightOf(moment)));
}

Moment combine(QDate day, QTime time)
{
    // Impossible fields, such as 30 February or hour 25, arrive here as invalid Qt objects and are
    // refused before they are used in the sum.
    if (!day.isValid() || !time.isValid())
        refuse(ServerError::BadDate, "The conversion resulted in an out-of-range datetime value.");
    return checkedMoment(Int128{day.toJulianDay() - julianDayOf1900} * millisecondsPerDay +
                         time.msecsSinceStartOfDay());
}

QDate dayFromFields(const QString& first, const QString& second, const QString& third, int style)
{
    if (first.size() == 4)
        return {first.toInt(), second.toInt(), third.toInt()};
    const int year = fullYear(third.toInt(), 50);
    // With a month name the day comes first, as in "10 Mar 2025". An unknown name yields month 0,
    // hence an invalid date that `combine` refuses.
    if (!second.front().isDigit())
        return {year, QDate::fromString(second, u"MMM").month(), first.toInt()};
    // Holds for styles 3 to 5 and 103 to 105: "03/10/2025" is 3 October in style 103 and 10 March
    // in style 101.
    const bool dayFirst = style % 100 >= 3 && style % 100 <= 5;
    return {year, (dayFirst ? second : first).toInt(), (dayFirst ? first : second).toInt()};
}

} // namespace

DatePart datePartNamed(const QString& name)
{
    for (const PartDescription& part : parts) {
        if (QString{part.names}.split(' ').contains(name, Qt::CaseInsensitive))
            return DatePart(&part - parts);
    }
    refuse(ServerError::BadOperand, "'" + name + "' is not a recognized datepart option.");
}

Moment checkedMoment(Int128 milliseconds)
{
    // The parameter is wider than a Moment so that callers can pass a sum that would overflow 64
    // bits and still have it refused.
    if (milliseconds < firstMoment || milliseconds >= endOfTime)
        refuse(ServerError::BadDate, "The conversion resulted in an out-of-range datetime value.");
    return Moment(milliseconds);
}

Moment momentOf(DateTime dateTime)
{
    return combine(dateTime.date().toQDate(), dateTime.time());
}

DateTime dateTimeOf(Moment moment)
{
    return {Date{dayOf(moment)}, timeOf(moment)};
}

Moment midnightOf(Moment moment)
{
    return periodsSince1900(moment, millisecondsPerDay) * millisecondsPerDay;
}

Moment parseMoment(const QString& text, int style)
{
    // Groups 1 to 3 are a date without separators, 4 to 6 one with them, and 7 to 10 the time.
    // Date and time are both optional, so a blank text matches and means midnight on 1 January
    // 1900.
    static const QRegularExpression shape{
        R"(^ *(?:(\d{4})(\d\d)(\d\d)|(\d{1,4})[-/. ](\d\d?|[A-Za-z]{3})[-/. ](\d{1,4}))?)"
        R"((?:(?:^|[ T]+)(\d\d?):(\d\d?)(?::(\d\d?)(?:[.:](\d{1,3}))?)?)? *$)"};
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        refuse(ServerError::BadDate, "Conversion failed when converting date and/or time from '" + text + "'.");
    const auto field = [&](int number) { return match.captured(number); };

    const int first = field(1).isEmpty() ? 4 : 1;
    const QDate day = field(first).isEmpty() ? QDate{1900, 1, 1}
                                             : dayFromFields(field(first), field(first + 1), field(first + 2), style);
    // Absent groups are empty and count as 0. The fraction is filled on the right, since ".5"
    // means 500 ms and not 5.
    return combine(day,
                   {field(7).toInt(), field(8).toInt(), field(9).toInt(), field(10).leftJustified(3, '0').toInt()});
}

QString formatMoment(Moment moment, int style)
{
    const auto* known = std::ranges::find(styles, style, &std::pair<int, const char*>::first);
    if (known == std::end(styles))
        unsupported(QString{"the date style %1"}.arg(style));
    // The C locale keeps month names English on any machine, and UTC has no clock changes that
    // could shift the time.
    QString text = QLocale::c().toString(QDateTime{dayOf(moment), timeOf(moment), Qt::UTC}, QString{known->second});
    // Style 0 pads day and hour with a blank instead of a zero: "Mar 05 2025 02:05PM" becomes "Mar
    // 5 2025  2:05PM".
    return style == 0 ? text.replace(" 0", "  ") : text;
}

int datePart(DatePart part, Moment moment)
{
    const QDate day = dayOf(moment);
    switch (part) {
    case DatePart::Year: return day.year();
    case DatePart::Quarter: return (day.month() + 2) / 3;
    case DatePart::Month: return day.month();
    case DatePart::DayOfYear: return day.dayOfYear();
    case DatePart::Day: return day.day();
    // Week 1 starts on 1 January whatever its weekday, and each Sunday after that starts the next
    // one.
    case DatePart::Week: return 1 + int(dateDifference(part, combine({day.year(), 1, 1}, {0, 0}), moment));
    // Qt counts from Monday 1 to Sunday 7; the result runs from Sunday 1 to Saturday 7.
    case DatePart::Weekday: return day.dayOfWeek() % 7 + 1;
    case DatePart::Hour: return timeOf(moment).hour();
    case DatePart::Minute: return timeOf(moment).minute();
    case DatePart::Second: return timeOf(moment).second();
    default: return timeOf(moment).msec();
    }
}

Moment dateAdd(DatePart part, std::int64_t count, Moment moment)
{
    const PartDescription& length = parts[int(part)];
    if (length.months == 0)
        return checkedMoment(moment + Int128{count} * length.milliseconds);
    constexpr std::int64_t beyondAnyDate = 200'000;
    // Clamping keeps the product within an int without changing the outcome, as 200,000 months are
    // already more than 16,000 years and leave the valid range.
    const int months = int(std::clamp(count, -beyondAnyDate, beyondAnyDate)) * length.months;
    // `addMonths` shortens the day where the month requires it: 31 January plus one month is the
    // last day of February.
    return combine(dayOf(moment).addMonths(months), timeOf(moment));
}

std::int64_t dateDifference(DatePart part, Moment from, Moment to)
{
    const PartDescription& length = parts[int(part)];
    const auto period = [&](Moment moment) -> std::int64_t {
        // Months are numbered through from year 0, then grouped. 31 December to 1 January
        // therefore counts as one year, though only a day has passed.
        if (length.months != 0)
            return (dayOf(moment).year() * 12 + dayOf(moment).month() - 1) / length.months;
        // 1900 began on a Monday, and weeks begin on Sunday.
        return periodsSince1900(moment + millisecondsPerDay, length.milliseconds);
    };
    return period(to) - period(from);
}

} // namespace korvel::embedded
