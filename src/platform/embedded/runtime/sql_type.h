#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace korvel::embedded {

/// The type of a column or of an expression. It also fixes how SQLite holds the value:
/// - numbers are whole counts of their last decimal place: an integer, or above 18 digits a blob that sorts as one;
/// - dates are milliseconds since 1900;
/// - char(n) is held without its padding.
struct SqlType {
    /// Where two types meet, the later one wins.
    enum Kind { Null, Char, VarChar, Text, Bit, TinyInt, SmallInt, Int, BigInt, Money, Numeric, Date, DateTime };

    static constexpr int maxPrecision = 38;
    static constexpr int maxLength = 8000;
    /// The length of text and of varchar(max).
    static constexpr int unlimited = 1 << 30;

    /// A type that takes no length.
    static SqlType of(Kind kind);
    /// Beyond 38 digits, decimals give way to the whole part, down to six.
    static SqlType numeric(int precision, int scale);
    static SqlType varchar(int length);
    /// The type written `name(arguments)`; `max` is `unlimited`.
    static SqlType named(const QString& name, const std::vector<int>& arguments);
    /// Reads back what `name()` wrote.
    static SqlType fromName(const QString& declaration);
    QString name() const;

    /// The type as one number, to be passed to a function of the translated statement.
    std::int64_t code() const { return std::int64_t{size} << 16 | scale << 8 | kind; }
    static SqlType fromCode(std::int64_t code) { return {Kind(code & 0xff), int(code >> 16), int(code >> 8 & 0xff)}; }

    bool isText() const { return kind >= Char && kind <= Text; }
    bool isNumber() const { return kind >= Bit && kind <= Numeric; }
    bool isInteger() const { return kind >= Bit && kind <= BigInt; }
    bool isDate() const { return kind >= Date; }
    bool isWide() const { return kind == Numeric && size > 18; }
    int wholeDigits() const { return size - scale; }

    friend bool operator==(SqlType, SqlType) = default;

    Kind kind = Null;
    /// Characters of a text, digits of a number.
    int size = 0;
    int scale = 0;
};

/// The type in which values of both types meet: the branches of a CASE or of a UNION.
SqlType commonType(SqlType left, SqlType right);

/// The type of `left operation right` for two numbers; the operation is one of + - * / %.
SqlType arithmeticType(char operation, SqlType left, SqlType right);

} // namespace korvel::embedded
