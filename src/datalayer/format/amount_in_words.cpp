#include "datalayer/format/amount_in_words.h"

#include "platform/system/runtime_error.h"
#include "platform/value/text.h"

#include <QStringList>

namespace korvel {

namespace {

// clang-format off
constexpr std::array belowTwenty{"", "UM", "DOIS", "TRES", "QUATRO", "CINCO", "SEIS", "SETE", "OITO", "NOVE", "DEZ",
    "ONZE", "DOZE", "TREZE", "QUATORZE", "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
constexpr std::array tens{"", "", "VINTE", "TRINTA", "QUARENTA", "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA",
    "NOVENTA"};
constexpr std::array hundreds{"", "CENTO", "DUZENTOS", "TREZENTOS", "QUATROCENTOS", "QUINHENTOS", "SEISCENTOS",
    "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};
// clang-format on

/// A group of three digits above the units.
struct Order {
    std::int64_t size;
    const char* singular;
    const char* plural;
    const char* beforeRest;  ///< when a lower group follows
    const char* beforeReais; ///< when none does
};

constexpr Order orders[] = {
    {1'000'000'000, " BILHAO", " BILHOES", ", ", " DE"},
    {1'000'000, " MILHAO", " MILHOES", ", ", " DE"},
    {1'000, " MIL", " MIL", " E ", ""},
};

QString joinedByAnd(QStringList words)
{
    words.removeAll(QString{});
    return words.join(" E ");
}

QString groupInWords(std::int64_t group)
{
    if (group == 100)
        return "CEM";
    const std::int64_t rest = group % 100;
    return joinedByAnd({hundreds[group / 100], tens[rest / 10], belowTwenty[rest < 20 ? rest : rest % 10]});
}

QString reaisInWords(std::int64_t reais)
{
    if (reais <= 1)
        return reais == 1 ? "UM REAL" : "";

    QString words;
    for (const Order& order : orders) {
        const std::int64_t group = reais / order.size;
        reais %= order.size;
        if (group > 0)
            words += groupInWords(group) + (group == 1 ? order.singular : order.plural) +
                     (reais > 0 ? order.beforeRest : order.beforeReais);
    }
    return words + groupInWords(reais) + " REAIS";
}

QString centsInWords(std::int64_t cents)
{
    if (cents <= 1)
        return cents == 1 ? "UM CENTAVO" : "";
    return groupInWords(cents) + " CENTAVOS";
}

/// Up to the last blank that leaves the words within the width.
QString firstLine(const QString& text, int width)
{
    const qsizetype blank = text.left(width + 1).lastIndexOf(' ');
    return text.left(blank < 0 ? width : blank + 1);
}

} // namespace

QString amountInWords(Decimal amount)
{
    const Decimal cents = (amount.rounded(3) * 100).truncated();
    if (cents < 0 || cents >= 100'000'000'000'000) {
        raiseError(ErrorCode::InvalidArgument, "O valor " + amount.toString() + " não pode ser escrito por extenso.");
        return {};
    }
    return joinedByAnd({reaisInWords(cents.toInteger() / 100), centsInWords(cents.toInteger() % 100)});
}

std::array<QString, 5> Extenso(Decimal amount, int width)
{
    const int last = width <= 50 ? 4 : width <= 64 ? 3 : 2;
    std::array<QString, 5> lines;
    QString rest = padRight(amountInWords(amount), 254);
    for (int line = 0; line < last; ++line) {
        lines[line] = firstLine(rest, width);
        rest.remove(0, lines[line].size());
    }
    lines[last] = rest;
    // On the widest forms the fourth line repeats the beginning of the third.
    if (last == 2)
        lines[3] = firstLine(rest, width);
    return lines;
}

} // namespace korvel
