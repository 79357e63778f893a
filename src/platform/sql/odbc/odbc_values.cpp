#include "platform/sql/odbc/odbc_values.h"

#include "platform/sql/result_columns.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <ranges>

namespace korvel::odbc {
namespace {

constexpr int longestVarchar = 4000;
/// Oracle's CHAR holds 2000 bytes, which this many characters never pass. No CHAR column is as wide, so a longer text
/// is no CHAR's value, and goes as varchar.
constexpr int longestChar = 500;
constexpr int mostDecimals = 18;
constexpr int widestNumber = 38;

QByteArray timestampBytes(DateTime moment)
{
    SQL_TIMESTAMP_STRUCT stamp{};
    stamp.year = moment.date().year();
    stamp.month = moment.date().month();
    stamp.day = moment.date().day();
    stamp.hour = moment.time().hour();
    stamp.minute = moment.time().minute();
    stamp.second = moment.time().second();
    return {reinterpret_cast<const char*>(&stamp), sizeof stamp};
}

Value decode(SQLSMALLINT bufferType, const QByteArray& bytes)
{
    if (bufferType == SQL_C_WCHAR)
        return QString{reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2};

    if (bufferType == SQL_C_TYPE_TIMESTAMP) {
        SQL_TIMESTAMP_STRUCT stamp{};
        std::memcpy(&stamp, bytes.constData(), std::min<std::size_t>(bytes.size(), sizeof stamp));
        return DateTime{Date{stamp.year, stamp.month, stamp.day}, stamp.hour, stamp.minute, stamp.second};
    }

    // Some drivers write ".5", and Oracle's follows the decimal mark of the session.
    QString text = QString::fromLatin1(bytes).trimmed().replace(',', '.');
    if (text.startsWith('.') || text.startsWith("-."))
        text.replace(".", "0.");
    if (const std::optional<Decimal> number = Decimal::parse(text))
        return *number;
    throw SqlError{.message = "O servidor devolveu um número inválido: " + text, .sqlState = "22018"};
}

struct ResultColumn {
    Column column;
    SQLSMALLINT bufferType = SQL_C_CHAR;
    /// A floating-point column declares no decimals: it gets those that its values need.
    bool isFloating = false;
    /// The driver knows neither the type nor the size: its values come as text, and tell what they are.
    bool isUntyped = false;
};

ResultColumn resultColumn(const QString& name, SQLSMALLINT sqlType, SQLULEN size, int decimals)
{
    switch (sqlType) {
    case SQL_BIT: return {Column::logical(name)};
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER: return {Column::integer(name)};
    case SQL_BIGINT: return {Column::number(name, 20)};
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        // Room for the sign and the decimal mark. Oracle gives a computed number no scale, or a negative one.
        return {Column::number(name, std::min<int>(size, widestNumber) + 2, std::max(decimals, 0)), SQL_C_CHAR,
                decimals <= 0};
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return {Column::number(name, widestNumber), SQL_C_CHAR, true};
    case SQL_DATE:
    case SQL_TYPE_DATE: return {Column::date(name), SQL_C_TYPE_TIMESTAMP};
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP: return {Column::dateTime(name), SQL_C_TYPE_TIMESTAMP};
    default: return {size == 0 ? Column::memo(name) : textColumn(name, size), SQL_C_WCHAR};
    }
}

QString typeName(const OwnedHandle& handle, int number)
{
    std::array<char16_t, 128> name{};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLColAttributeW(handle, number, SQL_DESC_TYPE_NAME, name.data(),
                                        (name.size() - 1) * sizeof(char16_t), &length, nullptr)))
        return {};
    return QString::fromUtf16(name.data());
}

std::vector<ResultColumn> describeColumns(const OwnedHandle& handle, int count)
{
    std::vector<ResultColumn> columns;
    for (int number = 1; number <= count; ++number) {
        std::array<char16_t, 256> name{};
        SQLSMALLINT nameLength = 0, sqlType = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        handle.check(SQLDescribeColW(handle, number, reinterpret_cast<SQLWCHAR*>(name.data()), name.size() - 1,
                                     &nameLength, &sqlType, &size, &decimals, &nullable));
        ResultColumn& column =
            columns.emplace_back(resultColumn(QString::fromUtf16(name.data()), sqlType, size, decimals));
        column.isUntyped = column.column.type == ColumnType::Memo && typeName(handle, number) == "unknown";
    }
    return columns;
}

/// A moment as the session's date format writes it: those the programs set, month first, and the server's own.
std::optional<DateTime> momentIn(const QString& text)
{
    for (const char* format : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"})
        if (const QDateTime moment = QDateTime::fromString(text, format); moment.isValid())
            return DateTime{moment};
    return std::nullopt;
}

/// A number as a server writes one, never with a leading zero that a code would have.
std::optional<Decimal> numberIn(QString text)
{
    static const QRegularExpression plain{R"(^-?(?:0|[1-9][0-9]*)(?:\.[0-9]+)?$)"};
    if (text.startsWith('.') || text.startsWith("-."))
        text.replace(".", "0.");
    return plain.match(text).hasMatch() ? Decimal::parse(text) : std::nullopt;
}

/// Some drivers give the types of an Oracle-compatible server, such as its NUMBER and DATE, neither a type nor a
/// size. Such a column is a moment when all its values are, a number when all are, and a text otherwise. Where tables
/// keep their numbers in standard types, only a date is left so, and a column without values is taken for one: the
/// empty row of a table, which gives the columns of a record, must have its dates.
void settleUntyped(Column& column, std::vector<Value>& cells, std::size_t position, std::size_t width)
{
    const auto values = [&] {
        return std::views::iota(std::size_t{0}, cells.size() / width) |
               std::views::transform([&](std::size_t row) -> Value& { return cells[row * width + position]; }) |
               std::views::filter([](const Value& cell) { return !cell.isNull(); });
    };
    if (std::ranges::all_of(values(), [](const Value& cell) { return momentIn(cell.text()).has_value(); })) {
        column = Column::dateTime(column.name);
        for (Value& cell : values())
            cell = *momentIn(cell.text());
        return;
    }
    if (std::ranges::all_of(values(), [](const Value& cell) { return numberIn(cell.text()).has_value(); })) {
        int decimals = 0;
        for (Value& cell : values()) {
            cell = *numberIn(cell.text());
            decimals = std::max(decimals, cell.number().decimals());
        }
        column = Column::number(column.name, widestNumber + 2, std::min(decimals, mostDecimals));
    }
}

Value readCell(const OwnedHandle& handle, int number, SQLSMALLINT bufferType)
{
    // A long text comes in pieces, each ended by a zero character.
    alignas(SQL_TIMESTAMP_STRUCT) std::array<char, 4096> piece;
    const SQLLEN room = piece.size() - (bufferType == SQL_C_WCHAR ? 2 : 1);
    QByteArray bytes;
    SQLLEN left = 0;
    while (handle.check(SQLGetData(handle, number, bufferType, piece.data(), piece.size(), &left))) {
        if (left == SQL_NULL_DATA)
            return {};
        const bool isLast = left != SQL_NO_TOTAL && left <= room;
        bytes.append(piece.data(), isLast ? left : room);
        if (isLast)
            break;
    }
    return decode(bufferType, bytes);
}

} // namespace

Parameters::Parameter Parameters::describe(const Value& value, BoundTexts texts)
{
    Parameter parameter;
    switch (value.type()) {
    case Value::Type::Null: return parameter;
    case Value::Type::Logical:
    case Value::Type::Number: {
        const Decimal number = value.number().rounded(mostDecimals);
        const bool isInt = number.decimals() == 0 && number.abs() <= std::numeric_limits<std::int32_t>::max();
        parameter.buffer = number.toString().toLatin1();
        parameter.sqlType = isInt ? SQL_INTEGER : SQL_DECIMAL;
        parameter.size = std::min<qsizetype>(parameter.buffer.size(), widestNumber);
        parameter.decimals = number.decimals();
        break;
    }
    case Value::Type::Text: {
        const QString text = value.text();
        parameter.buffer = {reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
        parameter.bufferType = SQL_C_WCHAR;
        if (texts == BoundTexts::Fixed && text.size() <= longestChar) {
            // As long as the text, as a literal of it would be; a driver may pad one that is declared longer.
            parameter.sqlType = SQL_CHAR;
            parameter.size = std::max<qsizetype>(text.size(), 1);
            break;
        }
        // As varchar: compared with a Unicode parameter, a char column could not use its index.
        parameter.sqlType = text.size() > longestVarchar ? SQL_LONGVARCHAR : SQL_VARCHAR;
        parameter.size = std::max<qsizetype>(text.size(), longestVarchar);
        break;
    }
    case Value::Type::Date:
    case Value::Type::DateTime:
        parameter = {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19};
        if (value.isEmpty())
            return parameter;
        parameter.buffer = timestampBytes(value.dateTime());
        break;
    }
    parameter.length = parameter.buffer.size();
    return parameter;
}

Parameters::Parameters(const OwnedHandle& handle, const Statement& statement, BoundTexts texts)
{
    for (const Value& value : statement.values())
        parameters_.push_back(describe(value, texts));
    for (const int position : statement.outputs()) {
        Parameter& output = parameters_[position];
        output.isOutput = true;
        if (output.sqlType == SQL_DECIMAL)
            output.size = widestNumber;
    }

    SQLUSMALLINT number = 0;
    for (Parameter& p : parameters_) {
        p.buffer.append(p.isOutput ? 2 * longestVarchar + 2 : 2, '\0');
        handle.check(SQLBindParameter(handle, ++number, p.isOutput ? SQL_PARAM_INPUT_OUTPUT : SQL_PARAM_INPUT,
                                      p.bufferType, p.sqlType, p.size, p.decimals, p.buffer.data(), p.buffer.size(),
                                      &p.length));
    }
}

std::vector<Value> Parameters::outputs() const
{
    std::vector<Value> values;
    for (const Parameter& p : parameters_)
        if (p.isOutput)
            values.push_back(p.length == SQL_NULL_DATA ? Value{} : decode(p.bufferType, p.buffer.left(p.length)));
    return values;
}

Cursor readRows(const OwnedHandle& handle, int columnCount)
{
    std::vector<ResultColumn> described = describeColumns(handle, columnCount);
    std::vector<Value> cells;
    while (handle.check(SQLFetch(handle))) {
        int number = 0;
        for (auto& [column, bufferType, isFloating, isUntyped] : described) {
            const Value& cell = cells.emplace_back(readCell(handle, ++number, bufferType));
            if (isFloating)
                column.decimals = std::clamp(cell.number().decimals(), column.decimals, mostDecimals);
        }
    }

    std::vector<Column> columns;
    for (const ResultColumn& result : described)
        columns.push_back(result.column);
    for (std::size_t position = 0; position < described.size(); ++position)
        if (described[position].isUntyped)
            settleUntyped(columns[position], cells, position, described.size());
    for (std::size_t position = 0; position < cells.size(); ++position) {
        Value& cell = cells[position];
        const Column& column = columns[position % columns.size()];
        cell = column.type == ColumnType::Logical && !cell.isNull() ? Value{cell.flag()} : column.fitted(cell);
    }
    return {withDistinctNames(std::move(columns)), std::move(cells)};
}

} // namespace korvel::odbc
