#pragma once

// What may be typed into a box, and what it means.

#include "platform/value/value.h"

#include <optional>

namespace korvel {

/// A picture for a text: "99999", "!99", "@!", "@R 99999-999". "9" takes a digit, "#" also a blank or a sign, "A" a
/// letter, "N" a letter or digit, "X" anything and "!" anything in upper case; any other character is a literal.
/// "@!" is upper case throughout, and with "@R" the literals are shown but not stored.
class TextMask {
public:
    explicit TextMask(const QString& picture = {});

    /// The typed text with its literals in place; nothing when it does not fit.
    std::optional<QString> conform(const QString& typed) const;
    QString shown(const QString& stored) const;
    QString stored(const QString& shown) const;
    /// 0 when any length goes.
    int length() const { return static_cast<int>(places_.size()); }

private:
    QString places_;
    bool upperCase_ = false;
    bool dropsLiterals_ = false;
};

/// A picture for a number: "999,999.99". The comma is typed for the decimals. A lone point is taken for the comma
/// ("14.99", "1.500"); points group thousands only beside a comma or one another ("1.234,56", "1.234.567").
class NumberMask {
public:
    explicit NumberMask(const QString& picture, QChar decimalMark = ',');

    /// Whether this is a number that fits, or the start of one.
    bool admits(const QString& typed) const;
    /// Nothing when it is no number, or does not fit. The empty text is 0.
    std::optional<Decimal> read(const QString& typed) const;
    /// Whether the last position has been typed.
    bool isFull(const QString& typed) const;
    /// Whether the text has a decimal mark that the picture has no place for, or more decimals after it.
    bool exceedsDecimals(const QString& typed) const;
    int decimals() const { return decimals_; }

private:
    QChar decimalMark_;
    QChar groupMark_;
    int wholeDigits_ = 0;
    int decimals_ = 0;
};

/// The start of a date with its slashes in place: "0102" gives "01/02", and "1/" gives "01/".
std::optional<QString> conformDate(const QString& typed);

/// The date of a search or filter box. A year typed with fewer than four digits whose last two are not above the
/// tolerance lies in the 2000s, any other short one follows the window, and one of four digits stays. Empty when the
/// text is no date.
Date completeYear(const QString& typed, int tolerance, int yearWindow);

/// Whether the server can store the date: it is empty or lies in the years 1753 to 9999.
bool isStorable(Date date);

} // namespace korvel
