/*
 * Reads the rows that steer an invoice's layout and converts them to and from fixed-width records.
 * A read tries the conditions for the kind of invoice in turn and, within each, the branch's own
 * rows before the shared ones; the first set that has rows is used whole, so the two are not
 * mixed. A database failure stops the search and gives an empty layout, which callers can tell
 * from a missing one only by watching for failures themselves.
 */
#include "fiscal/invoice/formatter.h"

#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// Of the 80 characters that a mask may have in the table.
constexpr int usedMaskLength = 60;

int digitsOf(const QString& text)
{
    // Blank or non-numeric text gives 0.
    return text.trimmed().toInt();
}

PageCondition pageConditionOf(const QString& letter)
{
    // An empty text counts as a blank, which is Always. A letter outside the enumeration is kept
    // as it is.
    return static_cast<PageCondition>(letter.isEmpty() ? ' ' : letter.front().toLatin1());
}

/// Where the columns of a read of the layout lie, found once for all of its rows.
struct LayoutColumns {
    explicit LayoutColumns(const Columns& columns)
        : filial{columns.find("FILIAL")}, campo{columns.find("CAMPO")}, codCalc{columns.find("CODCALC")},
          codInst{columns.find("CODINST")}, coluna{columns.find("COLUNA")}, linha{columns.find("LINHA")},
          mascara{columns.find("MASCARA")}, tamImpr{columns.find("TAMIMPR")}, decimais{columns.find("DECIMAIS")},
          priPag{columns.find("PRIPAG")}
    {
    }

    int filial, campo, codCalc, codInst, coluna, linha, mascara, tamImpr, decimais, priPag;
};

FormatterRow formatterRowOf(const Record& row, const LayoutColumns& at)
{
    return {.campo = trimRight(row.at(at.campo).text()),
            .codCalc = row.at(at.codCalc).number().toInt(),
            .codInst = row.at(at.codInst).number().toInt(),
            .coluna = digitsOf(row.at(at.coluna).text()),
            .linha = digitsOf(row.at(at.linha).text()),
            .mascara = trimRight(row.at(at.mascara).text().left(usedMaskLength)),
            .tamImpr = row.at(at.tamImpr).number().toInt(),
            .decimais = row.at(at.decimais).number().toInt(),
            .priPag = pageConditionOf(row.at(at.priPag).text())};
}

/// The branch's own layout, or else the one of every branch, which has a blank for its branch: both come in one read.
Formatter layoutOf(Workstation& ws, const QString& ofKind, const FailureWatch& watch)
{
    const Cursor rows = query(ws, ws.nhEmpresa,
                              {"select FILIAL, CAMPO, CODCALC, CODINST, COLUNA, LINHA, MASCARA, TAMIMPR, DECIMAIS,"
                               " PRIPAG from FORNFISFAT where FILIAL in (?, ' ')" +
                                   ofKind + " order by LINHA, COLUNA",
                               ws.branch.mFilUsua});
    const LayoutColumns at{rows.columns()};
    // The first pass takes the rows with a branch filled in, the second those with a blank one.
    // Both keep the order of the query.
    for (const bool isOwn : {true, false}) {
        Formatter layout;
        for (const Row& row : rows)
            if (isBlank(row.at(at.filial).text()) != isOwn)
                layout.push_back(formatterRowOf(row, at));
        // After a failure, an empty first pass proves nothing about the branch, so the shared
        // layout is not tried.
        if (!layout.empty() || watch.sawFailure())
            return layout;
    }
    return {};
}

/// The conditions that pick the rows of a kind of invoice, and then those that it makes do with.
QStringList conditionsFor(Workstation& ws, InvoiceKind kind)
{
    // Older tables hold the goods layout alone.
    if (!emptyCursorOf(ws, ws.nhEmpresa, "FORNFISFAT").has("TIPONOTA"))
        return {""};
    // The null test is needed because NOT IN does not hold for a null in SQL, and rows without a
    // type would drop out.
    const QString goods = " and (TIPONOTA is null or TIPONOTA not in ('S', 'C'))";
    return kind == InvoiceKind::Service ? QStringList{" and TIPONOTA = 'S'", goods} : QStringList{goods};
}

} // namespace

Formatter readFormatter(Workstation& ws, InvoiceKind kind)
{
    const FailureWatch watch{ws};
    // The single empty condition of older tables still gives one pass, which takes the rows
    // whatever the kind of invoice.
    for (const QString& ofKind : conditionsFor(ws, kind))
        if (Formatter layout = layoutOf(ws, ofKind, watch); !layout.empty() || watch.sawFailure())
            return watch.sawFailure() ? Formatter{} : layout;
    return {};
}

QString packFormatterRow(const Record& row)
{
    const auto text = [&](const char* column, int width) { return padRight(row.text(column), width); };
    const auto code = [&](const char* column) { return numberText(row.number(column), 2); };
    // The widths add up to 50 + 2 + 2 + 3 + 2 + 80 + 2 + 2 + 1 = 144 and must match the offsets in
    // unpackFormatterRow.
    return text("CAMPO", 50) + code("CODCALC") + code("CODINST") + text("COLUNA", 3) + text("LINHA", 2) +
           text("MASCARA", 80) + code("TAMIMPR") + code("DECIMAIS") + text("PRIPAG", 1);
}

FormatterRow unpackFormatterRow(const QString& record)
{
    // The mask takes 80 places from 59 on, so the next field starts at 139 although only 60 are
    // read. A record that ends early gives zeros and empty texts for the rest.
    return {.campo = trimRight(record.left(50)),
            .codCalc = digitsOf(record.mid(50, 2)),
            .codInst = digitsOf(record.mid(52, 2)),
            .coluna = digitsOf(record.mid(54, 3)),
            .linha = digitsOf(record.mid(57, 2)),
            .mascara = trimRight(record.mid(59, usedMaskLength)),
            .tamImpr = digitsOf(record.mid(139, 2)),
            .decimais = digitsOf(record.mid(141, 2)),
            .priPag = pageConditionOf(record.mid(143))};
}

PackedFormatter packFormatter(const Cursor& fornfis)
{
    PackedFormatter packed;
    for (const Row& row : fornfis) {
        // Both lists grow together, so one index finds a record and its line.
        packed.formata << packFormatterRow(row);
        packed.formataux << row.text("LINHA");
    }
    return packed;
}

} // namespace korvel
