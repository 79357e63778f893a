#include "platform/value/value.h"

#include "platform/system/runtime_error.h"
#include "platform/value/text.h"

namespace korvel {

namespace {

/// What a reader gives for a value that it cannot read.
template<typename T>
T emptyInsteadOf(const Value& value, const char* wanted)
{
    // The message leaves the content out: it goes to the log, and the value may be a password.
    static constexpr std::array typeNames{"nulo", "lógico", "número", "texto", "data", "data e hora"};
    if (!value.isNull()) {
        raiseError(ErrorCode::TypeMismatch, QString{"Tipo de dado incompatível: %1 em lugar de %2."}.arg(
                                                typeNames[static_cast<int>(value.type())], wanted));
    }
    return {};
}

bool isNumeric(Value::Type type)
{
    return type == Value::Type::Number || type == Value::Type::Logical;
}

bool isTemporal(Value::Type type)
{
    return type == Value::Type::Date || type == Value::Type::DateTime;
}

} // namespace

bool Value::isEmpty() const
{
    switch (type()) {
    case Type::Null: return true;
    case Type::Logical:
    case Type::Number: return !flag();
    case Type::Text: return isBlank(std::get<QString>(data_));
    case Type::Date:
    case Type::DateTime: return date().isEmpty();
    }
    Q_UNREACHABLE();
}

bool Value::flag() const
{
    if (const auto* flag = std::get_if<bool>(&data_))
        return *flag;
    if (const auto* number = std::get_if<Decimal>(&data_))
        return !number->isZero();
    return emptyInsteadOf<bool>(*this, "lógico");
}

Decimal Value::number() const
{
    if (const auto* number = std::get_if<Decimal>(&data_))
        return *number;
    if (const auto* flag = std::get_if<bool>(&data_))
        return *flag ? 1 : 0;
    return emptyInsteadOf<Decimal>(*this, "número");
}

QString Value::text() const
{
    if (const auto* text = std::get_if<QString>(&data_))
        return *text;
    return emptyInsteadOf<QString>(*this, "texto");
}

QString Value::takeText()
{
    if (auto* text = std::get_if<QString>(&data_))
        return std::move(*text);
    return emptyInsteadOf<QString>(*this, "texto");
}

bool Value::sharesTextWith(const Value& other) const
{
    const auto* text = std::get_if<QString>(&data_);
    const auto* otherText = std::get_if<QString>(&other.data_);
    return text && otherText && text->isSharedWith(*otherText);
}

Date Value::date() const
{
    if (const auto* date = std::get_if<Date>(&data_))
        return *date;
    return dateTime().date();
}

DateTime Value::dateTime() const
{
    if (const auto* moment = std::get_if<DateTime>(&data_))
        return *moment;
    if (const auto* date = std::get_if<Date>(&data_))
        return DateTime{*date};
    return emptyInsteadOf<DateTime>(*this, "data");
}

QString Value::describe() const
{
    switch (type()) {
    case Type::Null: return "NULL";
    case Type::Logical: return flag() ? "true" : "false";
    case Type::Number: return number().toString();
    case Type::Text: return '"' + text() + '"';
    case Type::Date: return date().toLongText();
    case Type::DateTime: return date().toLongText() + ' ' + dateTime().timeText();
    }
    Q_UNREACHABLE();
}

std::weak_ordering compare(const Value& left, const Value& right)
{
    const Value::Type leftType = left.type();
    const Value::Type rightType = right.type();
    if (leftType == Value::Type::Text && rightType == Value::Type::Text) {
        return withoutTrailingBlanks(std::get<QString>(left.data_))
                   .compare(withoutTrailingBlanks(std::get<QString>(right.data_))) <=> 0;
    }
    if (isNumeric(leftType) && isNumeric(rightType))
        return left.number() <=> right.number();
    if (isTemporal(leftType) && isTemporal(rightType))
        return left.dateTime() <=> right.dateTime();
    if (!left.isNull() && !right.isNull())
        raiseError(ErrorCode::TypeMismatch, "Tipos de dado incompatíveis em uma comparação.");
    return leftType <=> rightType;
}

} // namespace korvel
