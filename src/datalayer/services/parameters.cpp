#include "datalayer/services/parameters.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {

namespace {

/// The owner's row and the global one.
Statement rowsOfParameter(const QString& name, Oid owner)
{
    return {"select OID, RITEM, RDEFINICAO, SVALOR, DTVALOR from ADITIVO where RDEFINICAO in"
            " (select D.OID from CATEGORIA C, DADOADICIONAL D where C.NOMEINTERNO = ? and D.RTIPO = C.OID)"
            " and RITEM in (?, ?)",
            name.toUpper(), owner, oid::global};
}

/// The kept values of the owners that a piece of work has asked for, each parameter's rows found by its name at once:
/// a sale asks for dozens of parameters, each among some two hundred rows. An index serves only the very rows that
/// it was made of, and goes with them once they are forgotten.
class ValuesByName {
public:
    /// A name in any case, as the server compares names.
    static QString keyOf(QStringView name)
    {
        QString key(name.size(), Qt::Uninitialized);
        std::ranges::transform(name, key.begin(), [](QChar character) { return character.toCaseFolded(); });
        return key;
    }

    const std::vector<int>& rowsNamed(const std::shared_ptr<const Cursor>& every, const QString& name)
    {
        static const std::vector<int> none;
        const auto& byName = indexOf(every);
        const auto found = byName.find(keyOf(trimRight(name)));
        return found == byName.end() ? none : found->second;
    }

private:
    /// Names are short: their characters make the key at once.
    struct NameHash {
        std::size_t operator()(const QString& name) const
        {
            std::size_t hash = 14695981039346656037ULL;
            for (const QChar character : name)
                hash = (hash ^ character.unicode()) * 1099511628211ULL;
            return hash;
        }
    };
    using Index = std::unordered_map<QString, std::vector<int>, NameHash>;

    const Index& indexOf(const std::shared_ptr<const Cursor>& every)
    {
        std::erase_if(owners_, [](const Owner& owner) { return owner.rows.expired(); });
        for (const Owner& owner : owners_)
            if (owner.rows.lock() == every)
                return owner.byName;
        Owner& made = owners_.emplace_back(every);
        made.byName.reserve(every->rowCount());
        const int nameColumn = every->columns().find("NOMEINTERNO");
        for (const Row& row : *every) {
            const QString stored = row.at(nameColumn).text();
            const bool isTrimmed = stored.isEmpty() || (!stored.front().isSpace() && !stored.back().isSpace());
            made.byName[keyOf(isTrimmed ? QStringView{stored} : QStringView{stored}.trimmed())].push_back(
                row.rowNumber());
        }
        return made.byName;
    }

    struct Owner {
        std::weak_ptr<const Cursor> rows;
        Index byName;
    };
    std::vector<Owner> owners_;
};

/// The owner's row and the global one. While reads are kept, a sale's, the first parameter of an owner brings all of
/// that owner's values and the global ones in one read, and each parameter then takes its own rows from those.
Cursor rowsOf(Workstation& ws, const QString& name, Oid owner)
{
    if (!isKeepingReads(ws))
        return query(ws, ws.nhHv, rowsOfParameter(name, owner));
    const std::shared_ptr<const Cursor> every = sharedQueryOnce(ws, ws.nhHv, everyParameterOf(owner));
    if (every->failed())
        return *every;
    Cursor rows{every->columns()};
    for (const int rowNumber : ws.component<ValuesByName>().rowsNamed(every, name))
        rows.appendFrom(every->row(rowNumber));
    rows.goTop();
    return rows;
}

Value valueInForce(Cursor rows, Oid owner, const char* column)
{
    if (!rows.locate("RITEM", owner) || rows[column].isEmpty())
        rows.locate("RITEM", oid::global);
    return rows[column];
}

/// After a write of the row: the owners' values that were read with it.
void forgetOwnersValues(Workstation& ws, const Record& row, Oid owner)
{
    // A global value is among the values of every owner.
    if (row.integer("RITEM") == owner && owner != oid::global)
        forgetRead(ws, everyParameterOf(owner));
    else
        forgetReadsOf(ws, everyParameterOf(owner).text());
}

/// What is kept of the owners' values forgets the parameter, or keeps it for a counter, which says what it wrote.
enum class OwnersValues { Forget, Keep };

/// The row that a write goes by; past the end when the parameter has none.
Cursor rowToWrite(Workstation& ws, const QString& name, Oid owner, OwnersValues ownersValues = OwnersValues::Forget)
{
    Cursor rows = query(ws, ws.nhHv, rowsOfParameter(name, owner));
    if (!rows.locate("RITEM", owner))
        rows.locate("RITEM", oid::global);
    forgetReads(ws, name.toUpper());
    forgetReads(ws, rows["RDEFINICAO"]);
    if (ownersValues == OwnersValues::Forget)
        forgetOwnersValues(ws, rows, owner);
    return rows;
}

bool holdsDecimalMark(const QString& name)
{
    return QString{"DESCONTO_MAXIMO,MBASE,MCOMEXC,DESCENTRADAVENDEDOR,DESCENTRADAGERENTE,MAXCHEQSCRED"}.contains(
        name.toUpper());
}

QString columnOf(DatumType type)
{
    switch (type) {
    case DatumType::Number: return "NVALOR";
    case DatumType::LongText: return "LSVALOR";
    case DatumType::Date: return "DTVALOR";
    case DatumType::Text: break;
    }
    return "SVALOR";
}

DatumType typeOf(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Number: return DatumType::Number;
    case Value::Type::Date:
    case Value::Type::DateTime: return DatumType::Date;
    default: return value.text().size() < 254 ? DatumType::Text : DatumType::LongText;
    }
}

/// The value as it is compared and handed out.
Value asDatum(const Value& value, DatumType type)
{
    if (type == DatumType::Number)
        return value.number();
    if (type == DatumType::Date)
        return value.dateTime();
    return value.text().trimmed();
}

Statement rowOfDatum(Oid item, Oid definition, DatumType type)
{
    return {"select OID, " + columnOf(type) + " as VALOR from ADITIVO where RITEM = ? and RDEFINICAO = ?", item,
            definition};
}

bool createValue(Workstation& ws, Oid owner, Oid definition, const ColumnValue& value)
{
    return insert(ws, ws.nhHv, "ADITIVO",
                  {{"OID", fObterNovoOID(ws)}, {"RITEM", owner}, {"RDEFINICAO", definition}, value})
        .ok;
}

bool changeValue(Workstation& ws, const Record& row, const ColumnValue& value)
{
    return update(ws, ws.nhHv, "ADITIVO", {value}, {"OID = ?", row["OID"]}).ok;
}

/// Changes no row when another desk has moved the counter since it was read. Once it has moved it, the owners'
/// values that are kept hold the new number in place of the old, as a read would find them now: the desk's own
/// counters need not be read again. After any other outcome they are forgotten.
Written replaceCounter(Workstation& ws, const Cursor& row, Oid owner, const QString& current, const QString& number)
{
    const Oid counter = row.integer("OID");
    const Written written = update(ws, ws.nhHv, "ADITIVO", {{"SVALOR", number}},
                                   {"OID = ? and (rtrim(SVALOR) = ? or rtrim(SVALOR) is null)", counter, current});
    if (written.rows != 1) {
        forgetOwnersValues(ws, row, owner);
        return written;
    }
    reviseReadsOf(ws, everyParameterOf(owner).text(), [&](Cursor& values) {
        if (values.locate("OID", counter))
            values.set("SVALOR", number);
    });
    return written;
}

} // namespace

Statement everyParameterOf(Oid owner)
{
    return {"select C.NOMEINTERNO, A.OID, A.RITEM, A.RDEFINICAO, A.SVALOR, A.DTVALOR"
            " from ADITIVO A, DADOADICIONAL D, CATEGORIA C"
            " where A.RITEM in (?, ?) and D.OID = A.RDEFINICAO and C.OID = D.RTIPO order by A.OID",
            owner, oid::global};
}

QString fObterValorParametro(Workstation& ws, const QString& name, Oid owner)
{
    QString text = valueInForce(rowsOf(ws, name, owner), owner, "SVALOR").text().trimmed();
    if (holdsDecimalMark(name)) {
        if (sameText(ws.user.cponto, "."))
            text.replace(',', '.');
        else if (sameText(ws.user.cponto, ","))
            text.replace('.', ',');
    }
    return text;
}

DateTime dateParameter(Workstation& ws, const QString& name, Oid owner)
{
    return valueInForce(rowsOf(ws, name, owner), owner, "DTVALOR").dateTime();
}

Decimal numberParameter(Workstation& ws, const QString& name, Oid owner)
{
    return leadingNumber(fObterValorParametro(ws, name, owner).replace(',', '.'));
}

bool fLevarValorParametro(Workstation& ws, const Value& value, const QString& name, Oid owner,
                          WithoutOwnRow withoutOwnRow)
{
    const Cursor row = rowToWrite(ws, name, owner);
    if (row.atEnd())
        return false;

    const ColumnValue stored{columnOf(typeOf(value)), value};
    if (row.integer("RITEM") != owner && withoutOwnRow == WithoutOwnRow::CreateIt)
        return createValue(ws, owner, row.integer("RDEFINICAO"), stored);
    return changeValue(ws, row, stored);
}

bool lowerDateParameter(Workstation& ws, Date date, const QString& name, Oid owner)
{
    const Cursor row = rowToWrite(ws, name, owner);
    if (row.atEnd())
        return false;
    // An owner's empty row stands for the global date, which a later one must not hide.
    const Date inForce = valueInForce(row, owner, "DTVALOR").date();
    if (!inForce.isEmpty() && inForce <= date)
        return true;
    return update(ws, ws.nhHv, "ADITIVO", {{"DTVALOR", date}},
                  {"OID = ? and (DTVALOR is null or DTVALOR > ?)", row["OID"], date})
        .ok;
}

QString readCounter(Workstation& ws, const QString& name, Oid owner)
{
    return valueInForce(query(ws, ws.nhHv, rowsOfParameter(name, owner)), owner, "SVALOR").text().trimmed();
}

bool advanceCounter(Workstation& ws, const QString& number, const QString& name, Oid owner)
{
    for (std::optional<QString> seen;;) {
        const Cursor row = rowToWrite(ws, name, owner, OwnersValues::Keep);
        const QString current = trimRight(row.text("SVALOR"));
        if (row.atEnd() || current == seen)
            return false;
        if (leadingInteger(current) >= leadingInteger(number))
            return true;

        const Written written = replaceCounter(ws, row, owner, current, number);
        if (!written || written.rows > 0)
            return written.ok;
        seen = current;
    }
}

bool returnToCounter(Workstation& ws, const QString& number, const QString& name, Oid owner)
{
    const Cursor row = rowToWrite(ws, name, owner, OwnersValues::Keep);
    if (row.atEnd() || trimRight(row.text("SVALOR")) != number)
        return false;
    const QString previous = QString::number(leadingInteger(number) - 1).rightJustified(number.size(), '0');
    const Written written = replaceCounter(ws, row, owner, number, previous);
    return written.ok && written.rows > 0;
}

QString drawFromCounter(Workstation& ws, const QString& name, Oid owner, int width)
{
    for (std::optional<QString> seen;;) {
        const Cursor row = rowToWrite(ws, name, owner, OwnersValues::Keep);
        const QString current = trimRight(row.text("SVALOR"));
        const std::int64_t last = leadingInteger(valueInForce(row, owner, "SVALOR").text().trimmed());
        const QString number = QString::number(last + 1).rightJustified(width, '0');
        if (row.atEnd() || current == seen)
            return number;

        const Written written = replaceCounter(ws, row, owner, current, number);
        if (!written || written.rows > 0)
            return number;
        seen = current;
    }
}

Value fObterValorDadoAdicional(Workstation& ws, Oid item, Oid definition, DatumType type)
{
    return asDatum(queryOnce(ws, ws.nhHv, rowOfDatum(item, definition, type))["VALOR"], type);
}

bool fLevarValorDadoAdicional(Workstation& ws, Oid item, const Value& value, Oid definition, DatumType type)
{
    const Cursor row = query(ws, ws.nhHv, rowOfDatum(item, definition, type));
    if (row.failed())
        return false;

    forgetReads(ws, item);
    const ColumnValue stored{columnOf(type), value};
    if (row.isEmpty())
        return createValue(ws, item, definition, stored);
    return asDatum(row["VALOR"], type) == asDatum(value, type) || changeValue(ws, row, stored);
}

} // namespace korvel
