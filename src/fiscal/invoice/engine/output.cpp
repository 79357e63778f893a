/*
 * Turns the current value, mcampo, into text and prints it at the field's place on the page.
 * Before each field it prints the free text that stands earlier on the form, so the output runs
 * down the page in order. The position in that text is kept in run.page, and finishFreeText must
 * run after the last field to print the rest. Whether a field shows depends on proxpag, so that
 * flag has to be settled before the fields that rely on it.
 */
#include "fiscal/invoice/engine/output.h"

#include "datalayer/format/formatting.h"
#include "fiscal/invoice/data/summary.h"
#include "fiscal/invoice/engine/legends.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

/// Prints the free text up to a place of the layout. The page label follows it, or fills its empty line.
void printFreeTextUpTo(PrintRun& run, int linha, int coluna)
{
    // The loop stops at the first text beyond the place, so the texts have to be sorted by line
    // and then column. The stored position keeps a text from being printed twice on a page.
    FreeText& free = run.page.freeText;
    for (; free.mtexatu < free.lines.size(); ++free.mtexatu) {
        const PlacedText& next = free.lines[free.mtexatu];
        if (std::pair{next.line, next.column} > std::pair{linha, coluna})
            break;
        run.print(run.lineOf(next.line), next.column, next.text);
    }
    if (!run.form.mpaginanf || free.mimppag || free.mtexatu == 0)
        return;

    const PlacedText& last = free.lines[free.mtexatu - 1];
    const bool isEmpty = isBlank(last.text);
    if (isEmpty || last.line + 1 < linha) {
        run.print(run.lineOf(last.line + (isEmpty ? 0 : 1)), last.column, pageLabel(run));
        free.mimppag = true;
    }
}

/// The placeholder of an unknown city or state, and the caption of an order number that is not there.
bool isPlaceholder(const Value& value)
{
    if (value.type() != Value::Type::Text)
        return false;
    const QString text = value.text();
    return text.contains(u"indeterminado", Qt::CaseInsensitive) ||
           text.contains(u"nfsaida->numped", Qt::CaseInsensitive);
}

bool belongsOnPage(const PrintRun& run, const Field& field)
{
    // While another page is to follow, fields for the last page are left out; otherwise those for
    // a continued page are. Fields with other conditions pass both ways.
    return field.priPag != (run.page.proxpag ? PageCondition::LastPage : PageCondition::ContinuedPage);
}

QString numberShown(const PrintRun& run, const Field& field)
{
    // Until the last page the mask's length is filled, so "999,999.99" gives ten asterisks.
    if (field.priPag == PageCondition::AsterisksUntilLast && (run.page.proxpag || !run.isLastPlannedPage()))
        return {field.mascara.size(), QChar{'*'}};
    return field.decimais > 0 ? PontVirg(run.mcampo.number(), field.mascara) : run.formatted(run.mcampo, field.mascara);
}

bool takesMessageMarkers(const PrintRun& run, const Field& field)
{
    const bool isDescription = run.material.lnpossuifabricante ? field.names("complementoproduto", "codprofabricante")
                                                               : field.names("produto", "descr");
    return isDescription && !run.item().isServiceApart;
}

QString withMessageMarkers(const PrintRun& run, const Field& field)
{
    QString markers;
    // A marker is added only for a code in the invoice's own message list, so that it points to a
    // message which messageLines also includes.
    for (const QString& code : {run.item().row.trimmed("CM"), classificationMessageOf(run.invoice, run.item())})
        if (run.material.mitemmens.contains(code))
            markers += messageMarker(code);
    // Padding to the print width lines the markers up behind the descriptions: "PREGO" at a width
    // of 10 gets five spaces before "[05]".
    return markers.isEmpty() ? run.mcampo.text() : padRight(run.mcampo.text(), field.tamImpr) + markers;
}

QString textShown(const PrintRun& run, const Field& field)
{
    if (takesMessageMarkers(run, field))
        return withMessageMarkers(run, field);
    return field.codCalc == calculation::otherUnits ? run.mcampo.text() : run.formatted(run.mcampo, field.mascara);
}

/// Empty when there is nothing to print. A number always prints, also 0.
QString shown(const PrintRun& run, const Field& field)
{
    const Value& value = run.mcampo;
    if (value.type() == Value::Type::Number)
        return numberShown(run, field);
    if (value.isEmpty())
        return {};
    if (value.type() == Value::Type::Text)
        return textShown(run, field);
    return run.formatted(value.type() == Value::Type::DateTime ? Value{value.date()} : value, field.mascara);
}

} // namespace

void printField(PrintRun& run, const Field& field)
{
    if (isPlaceholder(run.mcampo))
        run.mcampo = " ";
    // This comes before the page test, so free text still prints when the field itself is left
    // out.
    printFreeTextUpTo(run, field.linha, field.coluna);
    if (!belongsOnPage(run, field))
        return;
    if (const QString text = shown(run, field); !text.isEmpty())
        run.print(run.lineOf(field.linha), field.coluna, text);
}

void finishFreeText(PrintRun& run)
{
    // No text lies beyond this line, so all that is left is printed, and a label still due finds
    // its line free.
    printFreeTextUpTo(run, std::numeric_limits<int>::max(), 0);
}

} // namespace korvel::invoice
