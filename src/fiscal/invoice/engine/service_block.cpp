/*
 * Builds the lines of the services in memory and then prints them in one go. Consecutive formatter
 * rows with the service code act as the columns: for every service item, each row may write a
 * named field, an amount, or both, on the current last line. Because a text or a discount can add
 * lines, the place where a row writes depends on the rows before it, so the column order matters.
 */
#include "fiscal/invoice/engine/item_amounts.h"
#include "fiscal/invoice/engine/text_blocks.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

/// What a row's instruction code means within the block.
enum ServiceColumn { IcmsRate = 94, NetPrice = 95, NetTotal = 96, Discount = 97, GrossTotal = 98 };

/// The lines of the block while they are being filled.
class ServiceLines {
public:
    ServiceLines(const PrintRun& run, int firstLine)
        : run_{run}, firstLine_{firstLine},
          textWidth_{leadingNumber(run.invoice.parameter(run.ws.branch.mColServ, "COLSERV")).toInt()}
    {
    }

    const QStringList& lines() const { return lines_; }

    /// `place` is the item's among all those of the invoice, from 1.
    void add(const Item& item, int place, std::span<const FormatterRow> columns)
    {
        lines_ << QString{};
        for (const FormatterRow& column : columns) {
            writeNamedField(item, place, column);
            writeAmount(item, column);
        }
    }

private:
    /// On the current line. Positions count from 1, and a longer text pushes the rest of the line right.
    void write(int position, int width, const QString& text)
    {
        // Pads the line to the end of the field, then replaces exactly that stretch. On an empty
        // line, position 5, width 3 and "AB" give four blanks and "AB ", 7 characters in all.
        const int start = std::max(position - 1, 0);
        lines_.back() = lines_.back().leftJustified(start + width).replace(start, width, text.leftJustified(width));
    }

    void write(const FormatterRow& column, const QString& text) { write(column.coluna, column.tamImpr, text); }
    void write(const FormatterRow& column, Decimal amount)
    {
        write(column, PontVirg(amount, column.mascara.trimmed()));
    }

    void writeNamedField(const Item& item, int place, const FormatterRow& column)
    {
        // The first match wins, so a name that holds both "descr" and "ct" writes the texts. A
        // name that matches none writes nothing here.
        const QString name = column.campo.toLower();
        if (name.contains("descr"))
            writeTexts(run_.items.textLines(StrZero(place, 5)), column);
        else if (name.contains("quant"))
            write(column, item.row.number("QUANT"));
        else if (name.contains("codpro") && item.kind == ItemKind::Text)
            write(column, item.row.text("CODPRO"));
        else if (name.contains("unidade"))
            write(column, item.row.text("UNIDADE"));
        else if (name.contains("ct"))
            write(column, item.row.text("CT"));
    }

    void writeTexts(const QStringList& texts, const FormatterRow& column)
    {
        for (qsizetype index = 0; index < texts.size(); ++index) {
            // Each further text opens a new line, so columns that come later in the layout are
            // written on the line of the last text.
            if (index > 0)
                lines_ << QString{};
            write(1, column.tamImpr, texts[index].left(textWidth_));
        }
    }

    void writeAmount(const Item& item, const FormatterRow& column)
    {
        const ItemAmounts amounts = amountsOf(item.row, run_.ws.masks.currency().mNDecMas);
        const Decimal netPrice = amounts.price - amounts.unitDiscount;
        switch (column.codInst) {
        case IcmsRate: return write(column, item.row.number("ALIQICMS"));
        case NetPrice: return write(column, amounts.quantity.isZero() ? netPrice : TRUNCA(netPrice, amounts.decimals));
        case NetTotal: return write(column, amounts.net());
        case Discount: return writeDiscount(amounts.discount(), column);
        case GrossTotal: return write(column, amounts.gross());
        }
    }

    /// It may have a line of its own in the block, and the field's text as its caption.
    void writeDiscount(Decimal discount, const FormatterRow& column)
    {
        while (lines_.size() <= column.linha - firstLine_)
            lines_ << QString{};
        const QString caption =
            column.campo.contains("desconto", Qt::CaseInsensitive) ? column.campo.trimmed() + ' ' : QString{};
        write(column.coluna, column.tamImpr + static_cast<int>(caption.size()),
              caption + PontVirg(discount, column.mascara.trimmed()));
    }

    const PrintRun& run_;
    const int firstLine_;
    const int textWidth_;
    QStringList lines_;
};

} // namespace

Value serviceBlock(PrintRun& run, Field& field)
{
    if (!run.form.mservdife)
        return run.mcampo;

    // Set before the page test, so that the rows of the block are passed over on a continued page
    // as well, where the services are held back.
    field.next = run.rowAfter(field, [](const FormatterRow& row) { return row.codCalc != calculation::serviceBlock; });
    if (run.page.proxpag)
        return "";

    const auto columns = std::span{run.material.formata}.subspan(field.index, field.next - field.index);
    ServiceLines services{run, field.linha};
    for (int place = 0; const Item& item : run.items.all())
        if (++place; item.isService())
            services.add(item, place, columns);

    // The span holds at least this row, so there is a minimum to read.
    const int mpricolser = std::ranges::min_element(columns, {}, &FormatterRow::coluna)->coluna;
    for (int line = run.lineOf(field.linha); const QString& text : services.lines())
        run.print(line++, mpricolser, text);
    return "";
}

} // namespace korvel::invoice
