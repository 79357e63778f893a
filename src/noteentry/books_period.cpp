/*
 * Tests a date or a month against the company's open period of the fiscal books, and sets how many
 * decimals computed values carry. The period check turns the value and both bounds into digit
 * strings of one form, so that a single pair of text comparisons serves dates and months alike.
 * The decimals go into the workstation's shared mask settings, where each call replaces what the
 * last one set.
 */
#include "noteentry/books_period.h"

#include "datalayer/messages.h"
#include "lookups/assets/asset_definitions.h"

namespace korvel {
namespace {

/// "202403" for March 2024.
QString yearAndMonth(Date date)
{
    // The zero padding keeps the text at six characters with the year first, so that comparing two
    // of them as text compares them in time.
    return QString{"%1%2"}.arg(date.year(), 4, 10, QChar{'0'}).arg(date.month(), 2, 10, QChar{'0'});
}

// The text ends in a line break, so the reason follows on a line of its own; `None` gives an empty
// text and the message starts at the reason.
QString firstLine(PeriodRefusal refusal)
{
    switch (refusal) {
    case PeriodRefusal::Alteration: return "Alteração não permitida.\r";
    case PeriodRefusal::Cancellation: return "Cancelamento não permitido.\r";
    case PeriodRefusal::Exclusion: return "Exclusão não permitida.\r";
    case PeriodRefusal::None: break;
    }
    return {};
}

} // namespace

PeriodRefusal periodRefusalOf(const QString& letter)
{
    const QString upper = letter.toUpper();
    if (upper == "A")
        return PeriodRefusal::Alteration;
    if (upper == "C")
        return PeriodRefusal::Cancellation;
    if (upper == "E")
        return PeriodRefusal::Exclusion;
    return PeriodRefusal::None;
}

bool VerificaPeriodoValidoLiF(Workstation& ws, const Value& value, bool required, PeriodRefusal refusal)
{
    const Date first = ws.company.gdInicioPeriodoValidoLiF;
    const Date last = ws.company.gdTerminoPeriodoValidoLiF;
    // This comes before the test for an empty value, so even a required value may be empty while
    // there is no period to hold it to.
    if (!ws.modules.temlif || first.isEmpty() || last.isEmpty())
        return true;
    if (value.isEmpty())
        return !required;

    QString word, shown, from, to;
    switch (value.type()) {
    case Value::Type::Date:
    case Value::Type::DateTime:
        word = "Data";
        shown = value.date().toDigits();
        from = first.toDigits();
        to = last.toDigits();
        break;
    case Value::Type::Text: {
        const QString text = value.text();
        if (text.size() != 6) {
            aviso(ws, "Mês/Ano inválido.");
            return false;
        }
        bool isNumber = false;
        const int month = text.left(2).toInt(&isNumber);
        if (!isNumber || month < 1 || month > 12) {
            aviso(ws, "Mês inválido.");
            return false;
        }
        word = "Mês/Ano";
        // The month moves behind the year to match the bounds: "032024" becomes "202403". The days
        // of the bounds drop out, so a period that starts on 15 March 2024 takes the whole of that
        // month.
        shown = text.right(4) + text.left(2);
        from = yearAndMonth(first);
        to = yearAndMonth(last);
        break;
    }
    default: return false;
    }
    // Both bounds belong to the period: a value equal to either one passes.
    if (shown < from) {
        aviso(ws, firstLine(refusal) + word + " anterior ao período para Lançamento nos Livros Fiscais.");
        return false;
    }
    if (shown > to) {
        aviso(ws, firstLine(refusal) + word + " posterior ao período para Lançamento nos Livros Fiscais.");
        return false;
    }
    return true;
}

void TrocaCasasDecimais(Workstation& ws, std::optional<int> decimals, bool assetCurrencies)
{
    MaskContext& masks = ws.masks;
    // Zero is a valid choice; a negative number counts as none given and falls through to the
    // rules below.
    if (decimals && *decimals >= 0) {
        masks.computedDecimals = *decimals;
        return;
    }
    if (const auto& definitions = DefinicoesAtF(ws); assetCurrencies && definitions) {
        int most = 2;
        // The count is capped at the size of the currency list. Mask numbers start at 1, and one
        // outside the list is passed over, leaving the minimum of 2.
        for (int place = 0; place < std::min(definitions->nNMoedaAtF, assetCurrencyCount); ++place) {
            const int mask = definitions->currencies[place].nIndMascMoedaAtF;
            if (mask >= 1 && mask <= std::ssize(masks.currencies))
                most = std::max(most, masks.currencies[mask - 1].mNDecMas);
        }
        masks.computedDecimals = most;
        return;
    }
    // With unit-price settings of 3 and 4 the result is 5; with both at 0 it is 3. Asset
    // currencies without definitions end here too.
    masks.computedDecimals = std::max({2, masks.mndecprunit, masks.mNDecPrUnie}) + 1;
}

} // namespace korvel
