/*
 * Supplies the shared moves of a layout run: matching a row's text against a column, steering the
 * walk, and collecting output as placed texts. Material settles once what does not change between
 * runs, so that several PrintRun objects can use it, each with its own planned page count. Texts
 * pile up in the order of the print calls.
 */
#include "fiscal/invoice/engine/print_run.h"

#include "fiscal/invoice/data/summary.h"
#include "platform/value/picture.h"

namespace korvel::invoice {
namespace {

bool showsMakersCode(const FormatterRow& row)
{
    return row.campo.contains(QLatin1String{"CODPROFABRICANTE"}, Qt::CaseInsensitive);
}

} // namespace

bool Field::names(const char* source, const char* column) const
{
    // The column must be given in lower case, as only the field's text is lowered:
    // names("NFSaida", "numnota") accepts "nfsaida->NUMNOTA", but nothing with more text after the
    // column.
    return beginsWith(source) &&
           campo.sliced(qstrlen(source)).replace("->", ".").toLower() == '.' + QLatin1String{column};
}

void Field::goTo(int row)
{
    fate = Fate::Skipped;
    next = row;
}

Material::Material(const Invoice& invoice, Items& items, Lookups& lookups, const Formatter& formata)
    : invoice{invoice}, items{items}, formata{formata}, lookups{lookups}, mitemmens{messageCodes(invoice, items)},
      msuframa{getsSuframaTreatment(invoice, items)}, lnpossuifabricante{std::ranges::any_of(formata, showsMakersCode)},
      plpossuiredespacho{std::ranges::count(formata, instruction::carrier, &FormatterRow::codInst) > 1}
{
}

PrintRun::PrintRun(Material& material, int plannedPages)
    : material{material}, ws{material.invoice.ws}, invoice{material.invoice}, form{invoice.form}, items{material.items},
      mtotpag{plannedPages}, mvaldup{invoice.firstInstalment}
{
}

const QStringList& PrintRun::classifications()
{
    // Built on first use and kept in the material, so a later run gets the same list.
    if (!material.mcf)
        material.mcf = PreencheCF(invoice, items);
    return *material.mcf;
}

int PrintRun::rowAfter(const Field& field, const std::function<bool(const FormatterRow&)>& matches) const
{
    const Formatter& rows = material.formata;
    return static_cast<int>(std::find_if(rows.begin() + field.index + 1, rows.end(), matches) - rows.begin());
}

void PrintRun::print(int line, int column, const QString& text)
{
    texts.push_back({line, column, text});
    headLine = line;
}

QString PrintRun::formatted(const Value& value, const QString& mask) const
{
    return formatPicture(value, mask, ws.program.decimalMark);
}

} // namespace korvel::invoice
