#pragma once

// Include this in every test, so that a failed expectation shows its values as text.

#include "platform/value/value.h"

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace korvel {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.describe().toStdString();
}

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    PrintTo(Value{number}, out);
}

inline void PrintTo(const Date& date, std::ostream* out)
{
    PrintTo(Value{date}, out);
}

inline void PrintTo(const DateTime& moment, std::ostream* out)
{
    PrintTo(Value{moment}, out);
}

} // namespace korvel

namespace korvel::test {

/// Matches a QString that holds the given text.
MATCHER_P(HasText, text, "holds " + testing::PrintToString(QString{text}))
{
    return arg.contains(text);
}

} // namespace korvel::test
