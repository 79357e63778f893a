#include "platform/cursor/column.h"

#include "platform/value/text.h"

#include <algorithm>
#include <bit>

namespace korvel {

namespace {

constexpr unsigned upperAscii(unsigned code)
{
    return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
}

/// Calls the function with the name's code units, whatever its encoding.
auto withUnits(ColumnName name, auto function)
{
    if (name.size_bytes() == name.size())
        return function(static_cast<const unsigned char*>(name.data()), name.size());
    return function(static_cast<const char16_t*>(name.data()), name.size());
}

/// Of the ASCII characters only, which are the same in every encoding.
std::size_t hashOf(ColumnName name)
{
    return withUnits(name, [](const auto* units, qsizetype size) {
        std::size_t hash = 0;
        for (qsizetype n = 0; n < size; ++n) {
            if (units[n] < 0x80)
                hash = hash * 31 + upperAscii(units[n]);
        }
        return hash;
    });
}

bool sameName(const QString& columnName, ColumnName name)
{
    const auto* const wanted = reinterpret_cast<const char16_t*>(columnName.constData());
    const qsizetype wantedSize = columnName.size();
    return withUnits(name, [&](const auto* units, qsizetype size) {
        for (qsizetype n = 0; n < size && n < wantedSize; ++n) {
            if (units[n] >= 0x80)
                return columnName.compare(name.toString(), Qt::CaseInsensitive) == 0;
            if (upperAscii(units[n]) != upperAscii(wanted[n]))
                return false;
        }
        return size == wantedSize;
    });
}

/// A blank text shares the one of its width, as empty cells do. Another is cut or padded where it lies, unless
/// some other value shares it, and a cut one gives back the room that it no longer needs.
QString fittedText(QString text, int width)
{
    if (text.size() == width)
        return text;
    // Only the characters that the width keeps can make it other than blank.
    if (std::ranges::all_of(QStringView{text}.left(width), [](QChar character) { return character == u' '; }))
        return blanks(width);
    const bool shrinks = text.size() > width;
    text.resize(std::max(width, 0), u' ');
    if (shrinks)
        text.squeeze();
    return text;
}

} // namespace

Value Column::emptyValue() const
{
    switch (type) {
    case ColumnType::Text: return blanks(width);
    case ColumnType::Memo: return QString{};
    case ColumnType::Number:
    case ColumnType::Integer: return Decimal{};
    case ColumnType::Date: return Date{};
    case ColumnType::DateTime: return DateTime{};
    case ColumnType::Logical: return false;
    }
    Q_UNREACHABLE();
}

Value Column::fitted(const Value& value) const
{
    if (value.isNull())
        return value;
    switch (type) {
    case ColumnType::Text: return fittedText(value.text(), width);
    case ColumnType::Memo: return value.text();
    case ColumnType::Number: return value.number().rounded(decimals);
    case ColumnType::Integer: return value.number().rounded();
    case ColumnType::Date: return value.date();
    case ColumnType::DateTime: return value.dateTime();
    case ColumnType::Logical: return value.flag();
    }
    Q_UNREACHABLE();
}

Value Column::fitted(Value&& value) const
{
    if (value.type() != Value::Type::Text || (type != ColumnType::Text && type != ColumnType::Memo))
        return fitted(std::as_const(value));
    QString text = value.takeText();
    return type == ColumnType::Text ? fittedText(std::move(text), width) : std::move(text);
}

/// The columns with an open-addressing hash table of their positions, never more than half full.
struct Columns::Data {
    explicit Data(std::vector<Column> list) : columns{std::move(list)}, slots(std::bit_ceil(2 * columns.size() + 1), -1)
    {
        for (int position = 0; position < std::ssize(columns); ++position) {
            int& slot = slots[slotOf(columns[position].name)];
            if (slot < 0)
                slot = position;
        }
    }

    /// Where the name is, or where it would go.
    std::size_t slotOf(ColumnName name) const
    {
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = hashOf(name) & mask;
        while (slots[slot] >= 0 && !sameName(columns[slots[slot]].name, name))
            slot = (slot + 1) & mask;
        return slot;
    }

    std::vector<Column> columns;
    std::vector<int> slots;
};

Columns::Columns() = default;

Columns::Columns(std::vector<Column> columns) : data_{std::make_shared<Data>(std::move(columns))} {}

Columns::Columns(std::initializer_list<Column> columns) : Columns(std::vector<Column>(columns)) {}

int Columns::find(ColumnName name) const
{
    return data_ ? data_->slots[data_->slotOf(name)] : -1;
}

const std::vector<Column>& Columns::list() const
{
    static const std::vector<Column> none;
    return data_ ? data_->columns : none;
}

} // namespace korvel
