/*
 * Turns values of several lines into placed texts. For descriptions, all lines but the last are
 * printed at once and the last is returned as the row's value, while the page's counters record
 * the space taken. When the page is full, the body remembers how many lines are done and the next
 * call resumes there. Free text is not printed here but queued in the page, one line below the
 * other.
 */
#include "fiscal/invoice/engine/text_blocks.h"

#include "fiscal/invoice/engine/legends.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

QString productDescription(const PrintRun& run)
{
    return run.product().text("DESCR").left(run.form.mtamdespro);
}

/// None when the item goes by its product's description.
QStringList textLinesOf(const PrintRun& run)
{
    const Item& item = run.item();
    const bool hasCommitmentText =
        run.items.isCommitment() && !run.invoice.isServiceInvoice() && !item.row["TEXTOTECNICO"].isEmpty();
    QStringList lines =
        item.showsText || hasCommitmentText ? run.items.textLines(item.row.text("ITEM")) : QStringList{};
    for (QString& line : lines)
        line.truncate(run.form.mtamdespro);
    return lines;
}

void breakItem(PrintRun& run, Field& field, int linesPrinted)
{
    run.body.mquebrafora = run.page.proxpag = true;
    run.body.numforaest = linesPrinted;
    // Without a closing row the walk goes to the last row. It moves forward in either case, so
    // this row is not run again on the page.
    const int closing =
        run.rowAfter(field, [](const FormatterRow& row) { return row.codInst == instruction::endOfGoods; });
    const int lastRow = static_cast<int>(run.material.formata.size()) - 1;
    field.goTo(std::max(std::min(closing, lastRow), field.index + 1));
}

Value describeBy(PrintRun& run, Field& field, const QStringList& lines)
{
    run.places.mcoluna = field.coluna;
    if (lines.isEmpty())
        return run.item().isServiceApart && !run.invoice.isServiceInvoice() ? run.mcampo : productDescription(run);

    // The line that was counted for the item gives way to those of its text.
    run.page.mquantlin = std::max(run.page.mquantlin - 1, 0);
    // Resumes a broken item and clears the mark. With room for 10 lines, 9 of them counted and 5
    // lines of text, the count falls to 8, two lines are printed, and 2 is kept as the start on
    // the next page.
    int next = std::exchange(run.body.mquebrafora, false) ? std::exchange(run.body.numforaest, 0) : 0;
    for (; run.page.mquantlin < run.form.mdescmerc; ++next) {
        ++run.page.mquantlin;
        if (next >= lines.size() - 1)
            return lines.back();
        // The increase of ctdline after this moves lineOf one down, for the next text line and for
        // later rows.
        run.print(run.lineOf(field.linha), field.coluna, lines[next]);
        ++run.page.ctdline;
    }
    breakItem(run, field, next);
    return run.mcampo;
}

/// As far as its first blank piece.
QStringList messagePieces(const QString& message, int width)
{
    QStringList pieces = piecesOf(message, width);
    pieces.erase(std::ranges::find_if(pieces, [](const QString& piece) { return isBlank(piece); }), pieces.end());
    return pieces;
}

} // namespace

Value description(PrintRun& run, Field& field)
{
    // product() reads this switch, so it is set before the description is taken.
    run.withSaleText = run.invoice.options.tlImprimeVendaTexPadrao;
    QStringList lines = textLinesOf(run);
    // Texts that are all blank leave an empty list, which describeBy treats as no text.
    lines.removeIf([](const QString& line) { return isBlank(line); });
    return describeBy(run, field, lines);
}

Value descriptionWithLots(PrintRun& run, Field& field)
{
    run.withSaleText = run.invoice.options.tlImprimeVendaTexPadrao;
    const QStringList texts = textLinesOf(run);
    QStringList lots = run.items.lotLines(run.item());
    if (lots.isEmpty() || (run.invoice.isServiceInvoice() && !run.item().showsText))
        return describeBy(run, field, texts);

    for (QString& line : lots)
        line.truncate(run.form.mtamdespro);
    return describeBy(run, field, QStringList{productDescription(run).trimmed()} + lots);
}

Value freeText(PrintRun& run, Field& field)
{
    if (!run.ws.modules.temfat)
        return "";

    const int width = run.form.nctexliv;
    QStringList texts;
    for (const Row& row : run.material.lookups[Lookup::TexLivr])
        texts << row.text("TEXTO").left(width);
    // The blank line keeps the first place, so messages start on the second line even without free
    // text.
    if (texts.isEmpty())
        texts << QString{};
    if (!run.isFirstPage())
        texts += messagePieces(run.form.mmenspag, width);
    if (run.invoice.ComplNF.is("FLAGMENS", "S"))
        texts += messagePieces(run.form.mmensag, width);

    FreeText& free = run.page.freeText;
    free.lines.clear();
    free.mtexatu = 0;
    for (int line = field.linha; const QString& text : texts)
        free.lines.push_back({line++, field.coluna, text});
    return "";
}

} // namespace korvel::invoice
