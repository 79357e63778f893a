/*
 * Turns a `Slip` into lines of text placed as the bank's layout row says, and sends them to the
 * printer. `fieldsOf` gives each value a field name, and that name with a prefix selects the
 * layout's columns for it. `MontaBol` writes the fields over a grid of blanks, and `ImprBole`
 * prints the grid.
 */
#include "fiscal/slips/slip_layout.h"

#include "datalayer/format/formatting.h"
#include "platform/print/character_printer.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr int daysInMonth = 30;

struct SlipField {
    QString name;
    QString value;
    /// A figure that is too wide loses its left end, a text its right one.
    bool isFigure = false;
    /// Takes the place of the layout's caption, where that has one.
    QString caption;
};

std::vector<SlipField> fieldsOf(const Slip& slip, const QString& amountPicture)
{
    const Address& address = slip.address;
    std::vector<SlipField> fields{
        {"DTEMIS", slip.issued.toShortText()},
        {"DTVENC", slip.due.toShortText()},
        {"NOMAGE", slip.agency},
        {"NUMDUP", slip.number},
        {"VALDUP", PontVirg(slip.value, amountPicture), true},
    };
    if (const auto& interest = slip.monthlyInterest) {
        // The interest of one day: 3000 at 2 percent a month gives 3000 * 2 / 100 / 30 = 2.
        fields.push_back({"VALJUR", PontVirg(slip.value * *interest / 100 / daysInMonth, amountPicture), true});
        fields.push_back({"JURMEN", PontVirg(*interest, mmascper1), true});
    }
    fields.insert(fields.end(), {{"RAZSOC", slip.customer},
                                 {"ENDERE", address.street + " " + address.number + " " + address.complement},
                                 {"BAIRRO", address.district},
                                 {"CIDADE", address.city},
                                 {"ESTADO", address.state},
                                 {"CEP", isBlank(address.cep) ? QString{} : formatPicture(address.cep, mmasccep)},
                                 {"CGC", slip.cgc, false, slip.isIndividual ? "C.P.F.:" : "C.G.C.:"},
                                 {"TELCLIE", slip.phone},
                                 {"SIMB", slip.currencySymbol}});
    int number = 0;
    for (const QString& instruction : slip.instructions)
        fields.push_back({"OBSBOL" + QString::number(++number), instruction});
    return fields;
}

// A negative number in the layout counts as 0, so no width or line count falls below that.
int sizeOf(const Record& layout, const QString& column)
{
    return std::max(layout.number(column).toInt(), 0);
}

// A caption is printed only where the layout has one, even if the field brings its own. With a
// width of 6 the figure "1.234,56" becomes "234,56".
QString textOf(const SlipField& field, const Record& layout)
{
    QString caption = layout.trimmed("TI_" + field.name);
    if (!caption.isEmpty())
        caption = (field.caption.isEmpty() ? caption : field.caption) + " ";
    const int width = sizeOf(layout, "TM_" + field.name);
    return caption + padRight(field.isFigure ? field.value.right(width) : field.value, width);
}

} // namespace

QStringList MontaBol(const Record& layout, const Slip& slip, const QString& amountPicture)
{
    const int width = sizeOf(layout, "NUMCOL_BOL") + sizeOf(layout, "NUMCOL_ENT");
    QStringList lines(sizeOf(layout, "NUMLIN_BOL"), blanks(width));
    for (const SlipField& field : fieldsOf(slip, amountPicture)) {
        const int line = sizeOf(layout, "LI_" + field.name) - 1;
        const int column = std::max(sizeOf(layout, "CO_" + field.name) - 1, 0);
        if (!layout.is("SN_" + field.name, "S") || line < 0 || line >= lines.size() || column >= width)
            continue;
        // Cutting at the right edge keeps each line at its full width. Where two fields overlap,
        // the later one in `fieldsOf` wins.
        const QString text = textOf(field, layout).left(width - column);
        lines[line].replace(column, text.size(), text);
    }
    return lines;
}

void ImprBole(CharacterPrinter& printer, const Record& layout, const QStringList& lines)
{
    for (const QString& line : lines)
        printer.printLine(line);
    // A NUMLIN_ENT of 3 feeds 2 lines.
    printer.newLine(std::max(sizeOf(layout, "NUMLIN_ENT") - 1, 0));
}

} // namespace korvel
