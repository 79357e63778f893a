/*
 * Turns what is typed into the boxes of a search into the value to seek in the cursor's active
 * index. That index's key text is split at its plus signs, and box n is paired with component n,
 * so the parts must come in the order of the key. Unless the index has keys of a date or number
 * type, the parts are joined into one text laid out like the key.
 */
#include "framework/procura/search_key.h"

#include "framework/protocol/entry.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr int mostParts = 3;

bool isCodeField(const QString& name)
{
    static const QStringList codes{"codclie", "clienteb", "codfor",  "forneceb", "codpro",  "filial",   "empresa",
                                   "numped",  "numord",   "codvend", "condpag",  "cencust", "codreduz", "codhist",
                                   "codban",  "agencia",  "ccusto",  "numbord",  "tipo",    "codloc",   "codigo"};
    return codes.contains(name, Qt::CaseInsensitive);
}

QStringList componentsOf(const Cursor& cursor)
{
    // Orders count from 1, so order 0 has no entry in indexes() and gives no components.
    return cursor.order() == 0 ? QStringList{} : cursor.indexes()[cursor.order() - 1].keyText.split('+');
}

bool isNumeric(const Column& field)
{
    return field.type == ColumnType::Number || field.type == ColumnType::Integer;
}

Decimal typedNumber(const Value& typed)
{
    // A text that the mask refuses still gives a number, the one it starts with.
    return NumberMask{"999999999999999.999999"}.read(typed.text()).value_or(leadingNumber(typed.text()));
}

/// The part as it stands in a key of several, or at the start of one.
QString keyText(const KeyPart& part, const QString& component, bool isLast)
{
    if (part.value.type() == Value::Type::Date)
        return isLast && part.value.isEmpty() ? QString{} : part.value.date().toDigits();
    // An empty number is not sought as 0 but goes on to the text below.
    if (isNumeric(part.field) && !part.value.isEmpty())
        return numberText(typedNumber(part.value), part.field.width, part.field.decimals);

    const QString text =
        component.contains("UPPER", Qt::CaseInsensitive) ? part.value.text().toUpper() : part.value.text();
    // Later parts must start where they do in the key: with a width of 6, "12" and then "3" give
    // "12", four blanks and "3". The last part stays short, so that it can match as a prefix.
    return isLast ? text : padRight(text, part.field.width);
}

} // namespace

QStringList keyFieldsOf(const SearchColumn& column)
{
    QStringList fields = column.procampos.split(',').mid(0, mostParts);
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

Value withLeadingZeros(const Cursor& cursor, int box, const Value& typed)
{
    const QString component = componentsOf(cursor).value(box).trimmed();
    const int position = cursor.columns().find(component);
    if (!isCodeField(component) || position < 0 || typed.type() != Value::Type::Text || typed.isEmpty() ||
        isNumeric(cursor.columns()[position]))
        return typed;
    // With a width of 6, "42" becomes "000042".
    return padLeft(typed.text().trimmed(), cursor.columns()[position].width, '0');
}

Value keyToSeek(const Cursor& cursor, const std::vector<KeyPart>& parts)
{
    // An index on one date or number has keys of that type, and any other has texts.
    switch (cursor.indexes()[cursor.order() - 1].key(cursor).type()) {
    // These keys take the first part alone, so there must be at least one.
    case Value::Type::Date:
    case Value::Type::DateTime: return parts.front().value;
    case Value::Type::Number: return typedNumber(parts.front().value);
    default: break;
    }

    const QStringList components = componentsOf(cursor);
    QString key;
    // value(box) gives an empty text for a box beyond the last component.
    for (int box = 0; box < std::ssize(parts); ++box)
        key += keyText(parts[box], components.value(box), box + 1 == std::ssize(parts));
    return key;
}

} // namespace korvel
