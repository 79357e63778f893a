/*
 * Implements the functions, aggregates and collation that SQLite calls while it runs a translated
 * statement. SQLite hands over raw values, `datumOf` turns them into datums, an entry of the
 * `functions` table computes, and `setResult` hands the outcome back. A NULL argument
 * short-circuits most calls, because a call that sets no result yields NULL. Refusals are thrown
 * as `ServerError`, flattened by `guarded` into SQLite's error message, and rebuilt from that
 * message by `functionError`. The aggregates keep their state in memory that SQLite allocates per
 * group.
 */
#include "platform/embedded/runtime/functions.h"

#include "platform/embedded/runtime/arithmetic.h"
#include "platform/embedded/runtime/calendar.h"
#include "platform/embedded/runtime/collation.h"

#include <sqlite3.h>

#include <cstring>

namespace korvel::embedded {
namespace {

// Written by `guarded` and looked for by `functionError`, so both must use the same mark.
constexpr QLatin1String errorMark{"Msg "};

/// The arguments of a call, which the translator has already converted to what the function takes.
struct Arguments {
    Datum datum(int i) const { return datumOf(values[i]); }
    // `std::get` throws when the value is not text. `guarded` turns that exception into an SQL
    // error.
    QString text(int i) const { return std::get<QString>(datum(i)); }
    Int128 units(int i) const { return unitsOf(datum(i)); }
    std::int64_t integer(int i) const { return sqlite3_value_int64(values[i]); }
    // The translator passes a type as the single number that `SqlType::code` packs.
    SqlType type(int i) const { return SqlType::fromCode(integer(i)); }
    DatePart part(int i) const { return DatePart(integer(i)); }

    std::int64_t length(int i) const
    {
        // LEFT, RIGHT and SUBSTRING take their lengths through here, so a negative one ends the
        // statement instead of reaching Qt, where a negative length means "to the end".
        if (integer(i) < 0)
            refuse(ServerError::BadLength, "Invalid length parameter passed to the LEFT, RIGHT or SUBSTRING function.");
        return integer(i);
    }

    sqlite3_value** values;
    int count;
};

/// One character for one, so that widths hold.
QString mapCharacters(QString text, QChar (QChar::*map)() const noexcept)
{
    // Mapping each `QChar` by itself cannot change the length, whereas `QString::toUpper` may turn
    // one character such as ß into two.
    for (QChar& c : text)
        c = (c.*map)();
    return text;
}

Datum leftTrimmed(const Arguments& a)
{
    // Strips blanks only, so a leading tab stays. A text of nothing but blanks becomes empty, not
    // NULL.
    const QString text = a.text(0);
    return text.mid(std::ranges::find_if(text, [](QChar c) { return c != ' '; }) - text.begin());
}

Datum substring(const Arguments& a)
{
    // A start before the first character still uses up length. SUBSTRING('abcdef', 0, 3) gives
    // start 1 and a length of 0 + 3 - 1 = 2, hence 'ab'. When nothing is left, the length is held
    // at 0, since `mid` would read a negative one as the whole rest.
    const std::int64_t start = std::max<std::int64_t>(a.integer(1), 1);
    return a.text(0).mid(start - 1, std::max<std::int64_t>(a.integer(1) + a.length(2) - start, 0));
}

Datum characterIndex(const Arguments& a)
{
    // Positions count from 1 here and from 0 in Qt. Searching 'b' in 'abcb' from 3 looks from
    // index 2, finds index 3 and gives 4. A miss is -1 in Qt and so becomes 0. An empty search
    // text also gives 0, where `indexOf` would report a match.
    const std::int64_t start = a.count > 2 ? std::max<std::int64_t>(a.integer(2), 1) : 1;
    return std::int64_t{a.text(0).isEmpty() ? 0 : a.text(1).indexOf(a.text(0), start - 1, Qt::CaseInsensitive) + 1};
}

Datum replaced(const Arguments& a)
{
    QString text = a.text(0);
    // Judged before replacing, because the replacement may lengthen the text. An input of up to
    // 8000 characters has its result cut to 8000, and a longer one is not cut.
    const bool unlimited = text.size() > SqlType::maxLength;
    // With an empty search text, Qt would insert the replacement around every character.
    if (!a.text(1).isEmpty())
        text.replace(a.text(1), a.text(2), Qt::CaseInsensitive);
    return unlimited ? text : text.left(SqlType::maxLength);
}

Datum repeated(const QString& text, std::int64_t times)
{
    // A negative count gives NULL, while zero gives an empty text.
    if (times < 0)
        return {};
    // Only whole copies are made: a text of 3 characters is repeated at most 2666 times, which
    // makes 7998. The lower bound of 1 avoids dividing by zero for an empty text.
    return text.repeated(std::min<std::int64_t>(times, SqlType::maxLength / std::max<qsizetype>(text.size(), 1)));
}

/// STR(number, its type, width, decimals) drops decimals to fit, and then gives up with asterisks.
Datum rightAligned(const Arguments& a)
{
    const std::int64_t width = a.integer(2);
    if (width < 1 || width > SqlType::maxLength || a.integer(3) < 0)
        return {};
    // Each try starts again from the original units, so rounding does not build up from one try to
    // the next. With 12.50, width 4 and 2 decimals, "12.50" is too long and "12.5" fits.
    for (int decimals = int(std::min<std::int64_t>(a.integer(3), 16)); decimals >= 0; --decimals) {
        const QString text = formatNumber(rescale(a.units(0), a.type(1).scale, decimals), decimals);
        if (text.size() <= width)
            return text.rightJustified(width);
    }
    // Reached when even the number without decimals is wider than the field.
    return QString{width, '*'};
}

/// (number, its type, the result's type, decimals, Rounding)
Datum rounded(const Arguments& a)
{
    const int scale = a.type(1).scale;
    // Asking for more decimals than the number has leaves it as it is. Negative decimals round to
    // tens, hundreds and so on, and the lower bound keeps the shift within 38 digits.
    const int decimals = int(std::clamp<std::int64_t>(a.integer(3), scale - SqlType::maxPrecision, scale));
    // The value is cut down to the kept decimals and then brought to the result's scale. For
    // 1234.56 and -2 decimals, 123456 units become 12 hundreds, which are 120000 units at scale 2,
    // or 1200.00.
    const Int128 kept = rescale(a.units(0), scale, decimals, Rounding(a.integer(4)));
    return numberDatum(rescale(kept, decimals, a.type(2).scale), a.type(2));
}

/// (depth, limit)
Datum nextDepth(const Arguments& a)
{
    // With a limit of 100, depth 99 gives 100, and the next call is refused.
    if (a.integer(0) >= a.integer(1))
        refuse(ServerError::RecursionExhausted,
               QString{"The maximum recursion %1 has been exhausted before statement completion."}.arg(a.integer(1)));
    return a.integer(0) + 1;
}

// An entry is handed to SQLite by address as the user data of its function, and `callFunction`
// finds it there.
struct Function {
    const char* name;
    Datum (*evaluate)(const Arguments&);
};

using A = const Arguments&;

/// Each gives NULL when an argument is NULL.
constexpr Function functions[] = {
    {"tsql_convert", [](A a) { return convert(a.datum(0), a.type(1), a.type(2), int(a.integer(3))); }},
    {"tsql_store", [](A a) { return store(a.datum(0), a.type(1), a.type(2), a.text(3)); }},
    {"tsql_comparand", [](A a) { return comparand(a.datum(0), a.type(1), a.type(2)); }},
    {"tsql_calculate", [](A a) { return calculate(char(a.integer(4)), a.units(0), a.type(2), a.units(1), a.type(3)); }},
    {"tsql_abs", [](A a) { return numberDatum(a.units(0) < 0 ? -a.units(0) : a.units(0), a.type(1)); }},
    {"tsql_round", rounded},
    {"tsql_str", rightAligned},
    {"tsql_upper", [](A a) -> Datum { return mapCharacters(a.text(0), &QChar::toUpper); }},
    {"tsql_lower", [](A a) -> Datum { return mapCharacters(a.text(0), &QChar::toLower); }},
    {"tsql_ltrim", leftTrimmed},
    {"tsql_rtrim", [](A a) -> Datum { return withoutPadding(a.text(0)); }},
    {"tsql_left", [](A a) -> Datum { return a.text(0).left(a.length(1)); }},
    {"tsql_right", [](A a) -> Datum { return a.text(0).right(a.length(1)); }},
    {"tsql_substring", substring},
    {"tsql_len", [](A a) -> Datum { return std::int64_t{withoutPadding(a.text(0)).size()}; }},
    {"tsql_charindex", characterIndex},
    {"tsql_replace", replaced},
    {"tsql_replicate", [](A a) { return repeated(a.text(0), a.integer(1)); }},
    {"tsql_space", [](A a) { return repeated(" ", a.integer(0)); }},
    {"tsql_char", [](A a) { return a.integer(0) & ~0xff ? Datum{} : QString{QChar{int(a.integer(0))}}; }},
    {"tsql_datepart", [](A a) -> Datum { return std::int64_t{datePart(a.part(0), a.integer(1))}; }},
    {"tsql_dateadd", [](A a) -> Datum { return dateAdd(a.part(0), a.integer(1), a.integer(2)); }},
    {"tsql_datediff", [](A a) -> Datum { return dateDifference(a.part(0), a.integer(1), a.integer(2)); }},
    {"tsql_prefix",
     [](A a) -> Datum {
         return LikePattern{a.text(0), a.text(1)}.prefix();
     }},
    {"tsql_prefix_end",
     [](A a) -> Datum {
         // The last Unicode code point is appended, so that by code point order this and
         // `tsql_prefix` enclose the texts that begin with the prefix.
         return LikePattern{a.text(0), a.text(1)}.prefix() + "\U0010FFFF";
     }},
    {"tsql_depth", nextDepth},
};

void setResult(sqlite3_context* context, const Datum& datum)
{
    // An empty datum matches none of the branches, and SQLite then returns NULL.
    if (const auto* integer = std::get_if<std::int64_t>(&datum)) {
        sqlite3_result_int64(context, *integer);
    } else if (const auto* text = std::get_if<QString>(&datum)) {
        const QByteArray utf8 = text->toUtf8();
        // `SQLITE_TRANSIENT` makes SQLite copy the bytes at once, which is needed because the
        // buffer dies with this block.
        sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    } else if (const auto* wide = std::get_if<Wide>(&datum)) {
        const auto bytes = wide->toBytes();
        sqlite3_result_blob(context, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    } else if (const auto* boundary = std::get_if<Boundary>(&datum)) {
        sqlite3_result_double(context, boundary->position);
    }
}

/// No exception may pass through SQLite, so a refusal travels as its error message.
void guarded(sqlite3_context* context, auto body)
{
    // `ServerError` does not derive from `std::exception`, so it needs its own handler. A refusal
    // leaves as, for example, "Msg 537:Invalid length parameter...".
    try {
        body();
    } catch (const ServerError& error) {
        sqlite3_result_error(context, qUtf8Printable(errorMark + QString::number(error.number) + ":" + error.message),
                             -1);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

bool anyNull(int count, sqlite3_value** values)
{
    return std::any_of(values, values + count, [](auto* value) { return sqlite3_value_type(value) == SQLITE_NULL; });
}

std::string_view utf8Of(sqlite3_value* value)
{
    // The text has to be fetched before its size, since the fetch may convert the value and so
    // change its byte count. The view points into SQLite's memory and must not outlive the call.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text, std::size_t(sqlite3_value_bytes(value))};
}

void callFunction(sqlite3_context* context, int count, sqlite3_value** values)
{
    // The functions are registered for any number of arguments, so SQLite does not check the
    // count. It is up to the translator to pass what an entry reads.
    const auto* function = static_cast<const Function*>(sqlite3_user_data(context));
    if (!anyNull(count, values))
        guarded(context, [&] { setResult(context, function->evaluate({values, count})); });
}

/// (text, pattern, escape, padded width). SQLite keeps the compiled pattern for as long as it does not change.
void like(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (anyNull(count, values))
        return;
    guarded(context, [&] {
        const Arguments a{values, count};
        // The slot belongs to argument 1, the pattern. It is empty on the first call and whenever
        // SQLite has dropped the entry.
        const auto* kept = static_cast<const LikePattern*>(sqlite3_get_auxdata(context, 1));
        auto fresh = kept ? nullptr : std::make_unique<LikePattern>(a.text(1), a.text(2));
        sqlite3_result_int(context, (kept ? *kept : *fresh).matches(utf8Of(values[0]), int(a.integer(3))));
        // Ownership passes to SQLite only after the match, because SQLite may destroy the data as
        // soon as it is handed over.
        if (fresh)
            sqlite3_set_auxdata(context, 1, fresh.release(), [](void* old) { delete static_cast<LikePattern*>(old); });
    });
}

void getDate(sqlite3_context* context, int, sqlite3_value**)
{
    const auto* clock = static_cast<const Clock*>(sqlite3_user_data(context));
    guarded(context, [&] { setResult(context, momentOf(DateTime{clock->now()})); });
}

void addToSum(sqlite3_context* context, int count, sqlite3_value** values)
{
    // A NULL is skipped before any state is requested. A group of only NULLs thus has no state,
    // and its sum is NULL rather than 0.
    void* state = anyNull(count, values) ? nullptr : sqlite3_aggregate_context(context, sizeof(Int128));
    if (!state)
        return;
    guarded(context, [&] {
        // SQLite does not align its memory for 128 bits.
        Int128 sum = 0;
        // SQLite zeroes the memory on the first request, so the sum starts at 0.
        std::memcpy(&sum, state, sizeof sum);
        // The state is written back after this check, so a sum that overflows never reaches it.
        if (__builtin_add_overflow(sum, unitsOf(datumOf(values[0])), &sum))
            overflow();
        std::memcpy(state, &sum, sizeof sum);
    });
}

void finishSum(sqlite3_context* context)
{
    // Size 0 asks for existing state without creating any. The sum is returned as a `Wide` even
    // when it is small.
    if (const void* state = sqlite3_aggregate_context(context, 0)) {
        Wide sum;
        std::memcpy(&sum.units, state, sizeof sum.units);
        setResult(context, sum);
    }
}

/// The aggregate behind a subquery that stands for a value: it refuses a second row.
void keepOnlyValue(sqlite3_context* context, int, sqlite3_value** values)
{
    auto** kept = static_cast<sqlite3_value**>(sqlite3_aggregate_context(context, sizeof(sqlite3_value*)));
    guarded(context, [&] {
        // A NULL row counts as a row too: its copy is a value object, so the pointer is set.
        if (kept && *kept)
            refuse(ServerError::SeveralRows, "Subquery returned more than 1 value.");
        // The argument is valid only during this call, so a copy is kept until `finishOnlyValue`.
        if (kept)
            *kept = sqlite3_value_dup(values[0]);
    });
}

void finishOnlyValue(sqlite3_context* context)
{
    // SQLite also calls this after a refused row, so the copy is freed in that case as well. A
    // subquery without rows leaves no copy and gives NULL.
    auto** kept = static_cast<sqlite3_value**>(sqlite3_aggregate_context(context, 0));
    if (kept && *kept) {
        sqlite3_result_value(context, *kept);
        sqlite3_value_free(*kept);
    }
}

int compareTexts(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    // The sizes are in bytes, and the texts need not end in a zero byte.
    return collate({static_cast<const char*>(left), std::size_t(leftSize)},
                   {static_cast<const char*>(right), std::size_t(rightSize)});
}

} // namespace

void installFunctions(sqlite3* database, const Clock& clock)
{
    // Being "deterministic" lets SQLite evaluate a call on constants once per run, which also suits GETDATE().
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_collation(database, "tsql", SQLITE_UTF8, nullptr, compareTexts);
    // SQLite keeps the address of each entry, which is sound because the table has static storage.
    // The cast merely suits SQLite's signature, as `callFunction` reads the entry as const.
    for (const Function& function : functions)
        sqlite3_create_function(database, function.name, -1, flags, const_cast<Function*>(&function), callFunction,
                                nullptr, nullptr);
    sqlite3_create_function(database, "tsql_like", 4, flags, nullptr, like, nullptr, nullptr);
    sqlite3_create_function(database, "tsql_getdate", 0, flags, const_cast<Clock*>(&clock), getDate, nullptr, nullptr);
    sqlite3_create_function(database, "tsql_sum", 1, flags, nullptr, nullptr, addToSum, finishSum);
    sqlite3_create_function(database, "tsql_only", 1, flags, nullptr, nullptr, keepOnlyValue, finishOnlyValue);
}

std::optional<ServerError> functionError(const QString& message)
{
    // Any other message is SQLite's own and is no refusal.
    if (!message.startsWith(errorMark))
        return {};
    // In "Msg 537:Text", the part before the first colon without its mark is "537". Everything
    // after that colon is the message, including further colons.
    const int number = message.section(':', 0, 0).mid(errorMark.size()).toInt();
    return ServerError{ServerError::Number(number), message.section(':', 1)};
}

Datum datumOf(sqlite3_value* value)
{
    // Not quite the reverse of `setResult`: a `Boundary` leaves as a floating-point number, but
    // one that comes in is taken for an overflow.
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::int64_t{sqlite3_value_int64(value)};
    case SQLITE_TEXT: {
        const std::string_view text = utf8Of(value);
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    case SQLITE_BLOB:
        // A wide number fills exactly 16 bytes. A blob of another size ends in the overflow below.
        if (sqlite3_value_bytes(value) == sizeof(Int128))
            return Wide::fromBytes(static_cast<const unsigned char*>(sqlite3_value_blob(value)));
        [[fallthrough]];
    // SQLite's own integer arithmetic turns to floating point when it overflows.
    default: overflow();
    }
}

} // namespace korvel::embedded
