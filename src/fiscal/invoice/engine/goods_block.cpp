/*
 * Steps through the items of the invoice body as the layout's rows call in, and decides when a
 * page must break. The current item and whatever is still owed live in run.body, which outlasts a
 * page, while run.page holds the used lines and the end flags and is cleared by beginPage. The
 * handlers do not print item columns: they move the item index, drop or skip the field, or jump to
 * a later row. Setting proxpag asks for another page, where resumeGoods and startGoods take up the
 * work from run.body.
 */
#include "fiscal/invoice/engine/goods_block.h"

#include "fiscal/invoice/engine/legends.h"

namespace korvel::invoice {
namespace {

using namespace instruction;

constexpr int legendLines = 2;

bool startsGoods(const FormatterRow& row)
{
    return row.codInst == firstItem || row.codInst == firstItemWithReference || row.codInst == firstItemWithSaleText;
}

bool isOfItemLine(const FormatterRow& row)
{
    // The prefix is needed on these two because functions of the same names are declared in the
    // header.
    return row.codInst == instruction::goodsField || row.codInst == instruction::nextItem ||
           row.codInst == nextItemWithReference || row.codInst == nextItemWithSaleText;
}

void skipItemLines(PrintRun& run, Field& field)
{
    // A row of the service block also stops the jump, since its column codes may coincide with
    // those of the item lines.
    field.goTo(run.rowAfter(
        field, [](const FormatterRow& row) { return !isOfItemLine(row) || row.codCalc == calculation::serviceBlock; }));
}

/// Services that are printed apart do not count.
bool goodsRemain(const PrintRun& run)
{
    // The current item is not counted. With item 2 of 5 printed, positions 3 and 4 are looked at,
    // and two services printed apart there mean that nothing remains.
    for (int index = run.body.item + 1; index < run.items.printedCount(); ++index)
        if (!run.items.printed(index).isServiceApart)
            return true;
    return false;
}

/// Takes the next body line for the next item, and tells whether there is one.
bool advance(PrintRun& run)
{
    // The cap keeps the index at one past the last item however often this is called. The line is
    // counted even when no item is left for it.
    run.body.item = std::min(run.body.item + 1, run.items.printedCount());
    ++run.page.mquantlin;
    return run.hasItem();
}

/// They have a block of their own, and take no line of the goods.
void passServicesPrintedApart(PrintRun& run)
{
    while (run.hasItem() && run.item().isServiceApart)
        ++run.body.item;
}

void goodsHaveEnded(PrintRun& run, Field& field)
{
    // From here on nextItem and goodsField skip their rows on this page, so no later row reads an
    // item that does not exist.
    run.page.acabmercad = true;
    field.fate = Field::Fate::Omitted;
}

// The discount, which a Suframa invoice explains in a legend

bool needsLegend(const PrintRun& run)
{
    return run.material.msuframa && !run.invoice.discount().isZero();
}

bool owesDiscountLine(const PrintRun& run)
{
    return !run.invoice.discount().isZero() && !run.body.jadesc;
}

/// Tells whether it had to.
bool deferLegendWithoutRoom(PrintRun& run)
{
    // With room for 20 lines, 18 used lines still take the legend and 19 do not. On the last
    // planned page it prints regardless, as no page is planned to take it.
    if (run.page.mquantlin + legendLines <= run.form.mdescmerc || run.isLastPlannedPage())
        return false;
    run.body.mquebrades = run.page.proxpag = true;
    return true;
}

void printLegendBelow(PrintRun& run, int line)
{
    // The line is raised before printing, so the first text lands one below the line that was
    // passed. The number of texts must agree with legendLines, which is what gets counted.
    for (const QString& text : suframaLegend(run))
        run.print(++line, run.places.mcoluna, text);
    run.page.mquantlin += legendLines;
    run.body.mquebrades = false;
    run.body.jadesc = true;
}

/// The line of the layout's first item field, unless the print has gone further.
int legendBaseLine(const PrintRun& run)
{
    // The whole layout is searched for an item column first, and a product column serves just when
    // there is none.
    for (const char* source : {"ITNFSAI", "PRODUTO"})
        for (const FormatterRow& row : run.material.formata)
            if (row.campo.startsWith(source, Qt::CaseInsensitive))
                return std::max(run.lineOf(row.linha), run.headLine);
    return run.headLine;
}

struct DiscountLine {
    const char* caption;
    int captionColumn;
    const char* mask;
    int column;
};

void printDiscount(PrintRun& run, const Field& field, const DiscountLine& line)
{
    run.print(run.lineOf(field.linha), line.captionColumn, line.caption);
    run.print(run.lineOf(field.linha), line.column, run.formatted(run.invoice.discount(), line.mask));
    run.places.mcoldesc = line.column;
    run.body.jadesc = true;
    ++run.page.mquantlin;
}

void showDiscountAfterLastItem(PrintRun& run, const Field& field)
{
    if (needsLegend(run)) {
        if (!deferLegendWithoutRoom(run))
            printLegendBelow(run, legendBaseLine(run));
    } else if (owesDiscountLine(run)) {
        if (run.isBodyFull() && !run.isLastPlannedPage())
            run.page.proxpag = true;
        else
            printDiscount(run, field, {"Desconto: ", 71, "999,999.99", 82});
    }
}

void showDiscountOnPageWithoutItems(PrintRun& run, const Field& field)
{
    // If resumeGoods has already printed the legend on this page, mquebrades is false and jadesc
    // is true, so none of these branches prints it again.
    if (run.body.mquebrades || (needsLegend(run) && owesDiscountLine(run)))
        printLegendBelow(run, legendBaseLine(run));
    else if (owesDiscountLine(run) && run.isBodyFull())
        run.page.proxpag = true;
    else if (owesDiscountLine(run))
        printDiscount(run, field, {"Desconto", field.coluna - 10, "999,999,999.99", field.coluna});
}

// What follows the goods. Each part tells whether it fitted.

bool printFreightHighlight(PrintRun& run)
{
    const QStringList lines = run.body.freightShown ? QStringList{} : freightHighlight(run);
    if (lines.isEmpty())
        return true;
    if (run.isBodyFull())
        return false;

    // An untouched body starts at its first line. Otherwise one line stays blank above the text,
    // and it is counted too: two texts after 5 used lines bring the count to 8.
    const int firstBodyLine = run.lineOf(run.places.mlinha);
    const bool opensBody = run.page.mquantlin == 1;
    int line = opensBody ? firstBodyLine : run.headLine + 2;
    for (const QString& text : lines)
        run.print(line++, run.places.mpricol, text);
    run.page.mquantlin += static_cast<int>(lines.size()) + (opensBody ? 0 : 1);
    run.body.freightShown = true;
    return true;
}

bool printMessages(PrintRun& run)
{
    if (run.form.menlocdif || run.body.memitmens)
        return true;

    const QStringList lines = messageLines(run);
    const int firstBodyLine = run.lineOf(run.places.mlinha) - run.page.ctdline;
    // The counter is a reference into run.body, so the next page goes on where this one stopped.
    // Of 5 lines with room for 3, it stands at 3, the result is false, and the next call starts
    // with the fourth.
    for (int& printed = run.body.messageLines; printed < lines.size() && !run.isBodyFull(); ++printed) {
        const int line = run.page.mquantlin == 1 ? firstBodyLine : std::max(run.headLine + 1, firstBodyLine);
        run.print(line, run.places.mcoluna, lines[printed]);
        ++run.page.mquantlin;
    }
    if (const QString freightTax = freightTaxLine(run); !freightTax.isEmpty())
        run.printOnNextLine(run.places.mpricol, freightTax);
    run.body.memitmens = run.body.messageLines == lines.size();
    return run.body.memitmens;
}

} // namespace

void beginPage(PrintRun& run)
{
    run.page = {};
    run.headLine = run.lineOf(0) - 1;
    // The legend belongs under the last item, which is still to come.
    if (run.body.mquebrafora || goodsRemain(run))
        run.body.mquebrades = false;
}

void startGoods(PrintRun& run, Field& field)
{
    run.withSaleText = field.codInst == firstItemWithSaleText;
    run.places.mlinha = field.linha;
    run.places.mpricol = field.coluna;

    if (run.isFirstPage()) {
        run.body.item = 0;
        run.page.mquantlin = 1;
        passServicesPrintedApart(run);
    } else if (!run.body.mquebrafora) {
        // The index still points to the last item printed on the page before, so it has to move
        // on. An item that was broken off is not passed, because its rest comes first.
        advance(run);
        passServicesPrintedApart(run);
        if (!run.hasItem()) {
            goodsHaveEnded(run, field);
            showDiscountOnPageWithoutItems(run, field);
        }
    }
}

void nextItem(PrintRun& run, Field& field)
{
    if (run.page.acabmercad)
        return skipItemLines(run, field);

    run.withSaleText = field.codInst == nextItemWithSaleText;
    const int lastPrinted = run.body.item;
    // This must be asked before the index moves, as it looks past the current item.
    const bool goodsFollow = goodsRemain(run);
    if (!goodsFollow)
        run.body.item = run.items.printedCount();
    advance(run);
    passServicesPrintedApart(run);

    if (!goodsFollow) {
        goodsHaveEnded(run, field);
        showDiscountAfterLastItem(run, field);
    } else if (run.isBodyFull()) {
        run.page.proxpag = run.page.mquebratex = run.page.acabmercad = true;
        // The item that did not fit is given back. If item 7 was printed and 8 found no room, the
        // index returns to 7, and startGoods advances to 8 on the next page.
        run.body.item = lastPrinted;
        field.skip();
    } else if (needsLegend(run)) {
        deferLegendWithoutRoom(run);
    }
}

void goodsField(PrintRun& run, Field& field)
{
    run.withSaleText = run.invoice.options.tlImprimeVendaTexPadrao;
    // The end flag is tested before the item is read, because the index may by then stand past the
    // last one.
    if (run.page.acabmercad)
        skipItemLines(run, field);
    else if (run.item().isServiceApart)
        field.fate = Field::Fate::Omitted;
}

void endGoods(PrintRun& run, Field& field)
{
    run.page.ctdline = 0;
    // An item or legend that was broken off has already asked for its page, and that request is
    // left alone.
    if (run.body.mquebrafora || run.page.mquebratex || run.body.mquebrades) {
        field.skip();
    } else if (run.page.acabmercad) {
        run.page.proxpag = false;
        field.skip();
    } else if (goodsRemain(run)) {
        run.page.proxpag = true;
        field.skip();
    } else {
        // The layout's last line took the last item and no further row noticed the end, so the end
        // is recorded here.
        run.body.item = run.items.printedCount();
        advance(run);
        goodsHaveEnded(run, field);
        if (needsLegend(run))
            showDiscountAfterLastItem(run, field);
    }
}

void resumeGoods(PrintRun& run, Field& field)
{
    field.skip();
    if (run.body.mquebrafora)
        field.goTo(run.rowAfter(field, [](const FormatterRow& row) {
            return row.codCalc == calculation::description || row.codCalc == calculation::descriptionWithLots;
        }));
    else if (run.body.mquebrades)
        printLegendBelow(run, run.headLine);
}

void printGoodsFooter(PrintRun& run, Field& field)
{
    const bool goodsAreComplete = run.page.acabmercad && !run.page.mquebratex;
    if (!run.ws.modules.temfat || !goodsAreComplete)
        return;

    // The footer is tried once a page, however many rows call this. The messages wait until the
    // freight has fitted, which keeps their order across pages.
    if (!std::exchange(run.page.footerTried, true) && !(printFreightHighlight(run) && printMessages(run))) {
        run.page.proxpag = true;
        // The closing row would take the request for another page back.
        const int closing = run.rowAfter(field, [](const FormatterRow& row) { return row.codInst == endOfGoods; });
        if (closing < std::ssize(run.material.formata))
            field.goTo(closing + 1);
    }
    run.page.ctdline = 0;
}

bool leftGoodsOut(const PrintRun& run)
{
    return goodsRemain(run) && std::ranges::any_of(run.material.formata, startsGoods);
}

} // namespace korvel::invoice
