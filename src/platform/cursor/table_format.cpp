/*
 * Turns a cursor into the JSON text of a table file and back. Both ways pass the columns through
 * isSound, so that no columns are written which the reader would refuse. Reading goes from columns
 * to rows to delete marks, since a cell is read by its column's type and a mark names a row by
 * number. A fault in the content is thrown as Damage, which decodeTable turns into a RuntimeError
 * with the path.
 */
#include "platform/cursor/table_format.h"

#include "platform/system/runtime_error.h"
#include "platform/value/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvel {

namespace {

constexpr auto formatName = "korvel-table 1";
constexpr int maxColumns = 255;
constexpr int maxWidth = 254;

/// Why a file is not a table.
struct Damage {
    QString reason;
};

bool isSound(const Columns& columns)
{
    for (int position = 0; position < columns.size(); ++position) {
        const Column& column = columns[position];
        const bool knownType = QByteArray{"CMNIDTL"}.contains(static_cast<char>(column.type));
        const bool inRange = column.decimals >= 0 && column.decimals <= column.width && column.width <= maxWidth;
        // Cells are keyed by name in the file, so a name may occur only once. Of two columns that
        // find takes for the same, at least one is not at the position it gives.
        if (column.name.isEmpty() || columns.find(column.name) != position || !knownType || !inRange)
            return false;
    }
    return columns.size() > 0 && columns.size() <= maxColumns;
}

QJsonObject encodeColumn(const Column& column)
{
    QJsonObject entry{
        {"name", column.name}, {"type", QString{QChar{static_cast<char>(column.type)}}}, {"width", column.width}};
    if (column.decimals > 0)
        entry["decimals"] = column.decimals;
    return entry;
}

QJsonValue encodeValue(const Column& column, const Value& value)
{
    const QString day = "yyyy-MM-dd";
    switch (value.type()) {
    case Value::Type::Null: return QJsonValue::Null;
    case Value::Type::Logical: return value.flag();
    // Written as a string, because a JSON number would be read back as a double and could lose
    // digits.
    case Value::Type::Number: return value.number().toString(column.decimals);
    case Value::Type::Text: return column.type == ColumnType::Text ? trimRight(value.text()) : value.text();
    case Value::Type::Date: return value.date().toQDate().toString(day);
    case Value::Type::DateTime:
        // An empty moment must become "", which decodeMoment takes for DateTime{}. Without the
        // check the blank and the time would still be appended.
        return value.isEmpty() ? "" : value.date().toQDate().toString(day) + ' ' + value.dateTime().timeText();
    }
    Q_UNREACHABLE();
}

Columns decodeColumns(const QJsonValue& entries)
{
    std::vector<Column> list;
    for (const QJsonValue entry : entries.toArray()) {
        const QString type = entry["type"].toString();
        // What is missing or of the wrong kind becomes something that isSound refuses: type 0,
        // width -1 or decimals -1. Width -1 fails because even 0 decimals exceed it. Decimals left
        // out mean 0, as encodeColumn omits them then.
        list.push_back({entry["name"].toString(), static_cast<ColumnType>(type.size() == 1 ? type[0].toLatin1() : 0),
                        entry["width"].toInt(-1), entry["decimals"].isUndefined() ? 0 : entry["decimals"].toInt(-1)});
    }
    const Columns columns{std::move(list)};
    if (!isSound(columns))
        throw Damage{"colunas inválidas"};
    return columns;
}

// No result means a fault, while an empty text is a sound, empty moment. The length must fit
// exactly: 10 characters for yyyy-MM-dd, 19 with a separator and HH:mm:ss, so the time starts at
// 11.
std::optional<Value> decodeMoment(const QString& text, bool withTime)
{
    if (text.isEmpty())
        return DateTime{};
    const Date date{QDate::fromString(text.left(10), Qt::ISODate)};
    const QTime time = withTime ? QTime::fromString(text.mid(11), Qt::ISODate) : QTime{0, 0};
    if (text.size() != (withTime ? 19 : 10) || date.isEmpty() || !time.isValid())
        return {};
    return DateTime{date, time};
}

std::optional<Value> decodeValue(const Column& column, const QJsonValue& entry)
{
    if (entry.isNull())
        return Value{};
    if (column.type == ColumnType::Logical)
        return entry.isBool() ? std::optional<Value>{entry.toBool()} : std::nullopt;
    if (!entry.isString())
        return {};

    const QString text = entry.toString();
    switch (column.type) {
    case ColumnType::Number:
    case ColumnType::Integer: return Decimal::parse(text);
    case ColumnType::Date: return decodeMoment(text, false);
    case ColumnType::DateTime: return decodeMoment(text, true);
    case ColumnType::Text:
        // Trailing blanks do not count against the width: with width 3, "abc  " passes and "abcd"
        // is refused.
        return withoutTrailingBlanks(text).size() <= column.width ? std::optional<Value>{text} : std::nullopt;
    default: return text;
    }
}

void decodeRow(Cursor& table, const QJsonValue& entry)
{
    // The new row becomes the current one, which `set` below fills. A column without a cell keeps
    // what `append` gave it.
    table.append();
    const QString place = QString{"registro %1"}.arg(table.rowNumber());
    if (!entry.isObject())
        throw Damage{place};
    const QJsonObject cells = entry.toObject();
    for (const QString& name : cells.keys()) {
        const int position = table.columns().find(name);
        const auto value = position < 0 ? std::nullopt : decodeValue(table.columns()[position], cells[name]);
        if (!value)
            throw Damage{place + ", coluna " + name};
        table.set(name, *value);
    }
}

Cursor decode(const QByteArray& content)
{
    QJsonParseError error;
    const QJsonDocument file = QJsonDocument::fromJson(content, &error);
    // The line is one more than the line breaks before the fault: two of them give "linha 3".
    if (error.error != QJsonParseError::NoError)
        throw Damage{QString{"linha %1"}.arg(content.left(error.offset).count('\n') + 1)};
    if (file["format"].toString() != formatName || !file["rows"].isArray() || !file["deleted"].isArray())
        throw Damage{"formato desconhecido"};

    Cursor table{decodeColumns(file["columns"])};
    for (const QJsonValue row : file["rows"].toArray())
        decodeRow(table, row);
    for (const QJsonValue row : file["deleted"].toArray()) {
        // An entry that is not a whole number reads as 0 and is refused here too.
        if (row.toInt() < 1 || row.toInt() > table.rowCount())
            throw Damage{"registro excluído inexistente"};
        table.goTo(row.toInt());
        table.markDeleted();
    }
    table.goTop();
    return table;
}

} // namespace

QByteArray encodeTable(const Cursor& table)
{
    if (!isSound(table.columns()))
        throw RuntimeError{ErrorCode::InvalidArgument, "Colunas inválidas para uma tabela local."};
    QJsonArray columns;
    for (const Column& column : table.columns())
        columns += encodeColumn(column);

    QJsonArray rows;
    QJsonArray deleted;
    // Going by number leaves the cursor's current row alone. The reader appends in the same order,
    // so the numbers in `deleted` still fit.
    for (int number = 1; number <= table.rowCount(); ++number) {
        const Row row = table.row(number);
        QJsonObject cells;
        for (const Column& column : table.columns())
            cells[column.name] = encodeValue(column, row[column.name]);
        rows += cells;
        if (row.isDeleted())
            deleted += number;
    }
    const QJsonObject file{{"format", formatName}, {"columns", columns}, {"rows", rows}, {"deleted", deleted}};
    return QJsonDocument{file}.toJson();
}

Cursor decodeTable(const QByteArray& content, const QString& path)
{
    try {
        return decode(content);
    } catch (const Damage& damage) {
        throw RuntimeError{ErrorCode::CorruptTable,
                           "O arquivo '" + path + "' não é uma tabela ou está danificado (" + damage.reason + ")."};
    }
}

} // namespace korvel
