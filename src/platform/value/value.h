#pragma once

#include "platform/value/date.h"
#include "platform/value/decimal.h"

#include <variant>

namespace korvel {

/// What a column, a bound parameter or a field holds. A default-made value is NULL.
class Value {
public:
    enum class Type { Null, Logical, Number, Text, Date, DateTime };

    Value() = default;
    Value(std::same_as<bool> auto flag) : data_{flag} {}
    template<std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T whole) : data_{Decimal{whole}} {}
    Value(Decimal number) : data_{number} {}
    Value(QString text) : data_{std::move(text)} {}
    Value(const char* text) : data_{QString{text}} {}
    Value(Date date) : data_{date} {}
    Value(DateTime moment) : data_{moment} {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    /// NULL, false, 0, a blank text or an empty date.
    bool isEmpty() const;

    // NULL reads as the empty value of every type. Dates and date-times read as each other, and so do logicals and
    // numbers (1 and 0). Any other mismatch is a run-time error.
    bool flag() const;
    Decimal number() const;
    std::int64_t integer() const { return number().toInteger(); }
    QString text() const;
    /// The same, which the value gives up: a text is moved out.
    QString takeText();
    /// Whether both are texts that hold the same characters in one place, as the copies of one text do.
    bool sharesTextWith(const Value& other) const;
    Date date() const;
    DateTime dateTime() const;

    /// For logs and failed tests: NULL, true, 14.99, "text", 10/03/2025 14:05:09.
    QString describe() const;

    /// The same type and exactly the same content; trailing blanks count.
    friend bool operator==(const Value&, const Value&) = default;

private:
    friend std::weak_ordering compare(const Value& left, const Value& right);

    std::variant<std::monostate, bool, Decimal, QString, Date, DateTime> data_;
};

/// The order of indexes and sorts: NULL first, texts by character code without their trailing blanks, a date as
/// its midnight. Values that cannot be read as each other are a run-time error.
std::weak_ordering compare(const Value& left, const Value& right);

} // namespace korvel
