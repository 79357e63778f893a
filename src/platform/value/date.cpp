#include "platform/value/date.h"

#include <QRegularExpression>

namespace korvel {

namespace {

constexpr int secondsPerDay = 24 * 60 * 60;
constexpr int lastYear = 9999;

} // namespace

Date::Date(int year, int month, int day) : Date{QDate{year, month, day}} {}

Date::Date(QDate date)
{
    static const QDate first{1, 1, 1};
    static const QDate last{lastYear, 12, 31};
    if (date >= first && date <= last)
        julianDay_ = static_cast<std::int32_t>(date.toJulianDay());
}

Date Date::parse(QStringView text, int yearWindow)
{
    // Without separators, day and month have two digits each. A time of day may follow.
    static const QRegularExpression form{R"(^\s*(?|(\d\d?)\D+(\d\d?)\D+(\d{1,4})|(\d\d)(\d\d)(\d{4}|\d\d))(?:\s|$))"};
    const QRegularExpressionMatch parts = form.match(text.toString());
    if (!parts.hasMatch())
        return {};
    return {fullYear(parts.capturedView(3).toInt(), yearWindow), parts.capturedView(2).toInt(),
            parts.capturedView(1).toInt()};
}

int Date::year() const
{
    return toQDate().year();
}

int Date::month() const
{
    return toQDate().month();
}

int Date::day() const
{
    return toQDate().day();
}

int Date::weekday() const
{
    return isEmpty() ? 0 : toQDate().dayOfWeek() % 7 + 1;
}

Date Date::addMonths(int months) const
{
    return Date{toQDate().addMonths(months)};
}

Date operator+(Date date, int days)
{
    return Date{date.toQDate().addDays(days)};
}

Date operator-(Date date, int days)
{
    return Date{date.toQDate().addDays(-qint64{days})};
}

int operator-(Date left, Date right)
{
    return left.isEmpty() || right.isEmpty() ? 0 : left.julianDay_ - right.julianDay_;
}

QString Date::toShortText() const
{
    return isEmpty() ? "  /  /  " : QString::asprintf("%02d/%02d/%02d", day(), month(), year() % 100);
}

QString Date::toLongText() const
{
    return isEmpty() ? "  /  /    " : QString::asprintf("%02d/%02d/%04d", day(), month(), year());
}

QString Date::toDigits() const
{
    return isEmpty() ? "        " : QString::asprintf("%04d%02d%02d", year(), month(), day());
}

QDate Date::toQDate() const
{
    return isEmpty() ? QDate{} : QDate::fromJulianDay(julianDay_);
}

DateTime::DateTime(Date date, int hour, int minute, int second) : date_{date}
{
    if (const std::int64_t seconds = (std::int64_t{hour} * 60 + minute) * 60 + second; seconds != 0)
        *this = addSeconds(seconds);
}

DateTime::DateTime(Date date, QTime time) : DateTime{date, 0, 0, time.msecsSinceStartOfDay() / 1000} {}

DateTime::DateTime(const QDateTime& moment) : DateTime{Date{moment.date()}, moment.time()} {}

QTime DateTime::time() const
{
    return QTime::fromMSecsSinceStartOfDay(secondOfDay_ * 1000);
}

DateTime DateTime::addSeconds(std::int64_t seconds) const
{
    const std::int64_t rest = seconds % secondsPerDay + secondOfDay_ + secondsPerDay;
    const std::int64_t days = seconds / secondsPerDay + rest / secondsPerDay - 1;
    DateTime later;
    later.date_ = Date{date_.toQDate().addDays(days)};
    later.secondOfDay_ = later.isEmpty() ? 0 : static_cast<std::int32_t>(rest % secondsPerDay);
    return later;
}

std::int64_t operator-(DateTime left, DateTime right)
{
    if (left.isEmpty() || right.isEmpty())
        return 0;
    return std::int64_t{left.date_ - right.date_} * secondsPerDay + left.secondOfDay_ - right.secondOfDay_;
}

QString DateTime::timeText() const
{
    return QString::asprintf("%02d:%02d:%02d", secondOfDay_ / 3600, secondOfDay_ / 60 % 60, secondOfDay_ % 60);
}

int fullYear(int year, int yearWindow)
{
    if (year < 0 || year >= 100)
        return year;
    return year + (year < yearWindow ? 2000 : 1900);
}

} // namespace korvel
