#pragma once

#include <QDateTime>

#include <compare>
#include <cstdint>

namespace korvel {

/// A calendar day, or the empty date, which is a value (unlike NULL) and sorts before every day.
/// Arithmetic on the empty date gives the empty date, and its parts are 0.
class Date {
public:
    constexpr Date() = default;
    /// Empty when there is no such day.
    Date(int year, int month, int day);
    explicit Date(QDate date);

    /// Reads day/month/year with any separators; empty when the text is no date. See `fullYear` for the window.
    static Date parse(QStringView text, int yearWindow);

    bool isEmpty() const { return julianDay_ == 0; }
    int year() const;
    int month() const;
    int day() const;
    /// 1 for Sunday to 7 for Saturday.
    int weekday() const;

    /// Keeps the day, or takes the last of a shorter month.
    Date addMonths(int months) const;
    friend Date operator+(Date date, int days);
    friend Date operator-(Date date, int days);
    /// The days from right to left; 0 when either is empty.
    friend int operator-(Date left, Date right);

    /// "10/03/25"; the empty date is "  /  /  ".
    QString toShortText() const;
    /// "10/03/2025"; the empty date is "  /  /    ".
    QString toLongText() const;
    /// "20250310", as in index keys and file names; the empty date is eight blanks.
    QString toDigits() const;
    QDate toQDate() const;

    friend auto operator<=>(Date, Date) = default;

private:
    std::int32_t julianDay_ = 0;
};

/// A day and a time of day to the second, in no time zone; or empty.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(Date date, int hour = 0, int minute = 0, int second = 0);
    DateTime(Date date, QTime time);
    explicit DateTime(const QDateTime& moment);

    bool isEmpty() const { return date_.isEmpty(); }
    Date date() const { return date_; }
    QTime time() const;

    DateTime addSeconds(std::int64_t seconds) const;
    /// The seconds from right to left; 0 when either is empty.
    friend std::int64_t operator-(DateTime left, DateTime right);

    /// "14:05:09"
    QString timeText() const;

    friend auto operator<=>(DateTime, DateTime) = default;

private:
    Date date_;
    std::int32_t secondOfDay_ = 0;
};

/// A year below 100 lies in the 2000s when it is below the window, else in the 1900s. Other years stay.
int fullYear(int year, int yearWindow);

} // namespace korvel
