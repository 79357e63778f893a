#include "fiscal/invoice/formatter.h"

#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// Of the 80 characters that a mask may have in the table.
constexpr int usedMaskLength = 60;

int digitsOf(const QString& text)
{
    return text.trimmed().toInt();
}

PageCondition pageConditionOf(const QString& letter)
{
    return static_cast<PageCondition>(letter.isEmpty() ? ' ' : letter.front().toLatin1());
}

FormatterRow formatterRowOf(const Record& row)
{
    return {.campo = trimRight(row.text("CAMPO")),
            .codCalc = row.number("CODCALC").toInt(),
            .codInst = row.number("CODINST").toInt(),
            .coluna = digitsOf(row.text("COLUNA")),
            .linha = digitsOf(row.text("LINHA")),
            .mascara = trimRight(row.text("MASCARA").left(usedMaskLength)),
            .tamImpr = row.number("TAMIMPR").toInt(),
            .decimais = row.number("DECIMAIS").toInt(),
            .priPag = pageConditionOf(row.text("PRIPAG"))};
}

/// Older tables have no `TipoNota`, and hold the goods layout alone.
bool isOfKind(const Record& row, InvoiceKind kind)
{
    const QString tipoNota = row.has("TIPONOTA") ? row.trimmed("TIPONOTA").toUpper() : QString{};
    return kind == InvoiceKind::Service ? tipoNota == "S" : tipoNota != "S" && tipoNota != "C";
}

Formatter layoutIn(const Cursor& rows, const QString& branch, InvoiceKind kind)
{
    Formatter layout;
    for (const Row& row : rows)
        if (row.is("FILIAL", branch) && isOfKind(row, kind))
            layout.push_back(formatterRowOf(row));
    return layout;
}

} // namespace

Formatter readFormatter(Workstation& ws, InvoiceKind kind)
{
    const Cursor rows =
        query(ws, ws.nhEmpresa,
              {"select * from FORNFISFAT where FILIAL in (?, ' ') order by LINHA, COLUNA", ws.branch.mFilUsua});
    for (const InvoiceKind sought : {kind, InvoiceKind::Goods})
        for (const QString& branch : {ws.branch.mFilUsua, QString{}})
            if (Formatter layout = layoutIn(rows, branch, sought); !layout.empty())
                return layout;
    return {};
}

QString packFormatterRow(const Record& row)
{
    const auto text = [&](const char* column, int width) { return padRight(row.text(column), width); };
    const auto code = [&](const char* column) { return numberText(row.number(column), 2); };
    return text("CAMPO", 50) + code("CODCALC") + code("CODINST") + text("COLUNA", 3) + text("LINHA", 2) +
           text("MASCARA", 80) + code("TAMIMPR") + code("DECIMAIS") + text("PRIPAG", 1);
}

FormatterRow unpackFormatterRow(const QString& record)
{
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
        packed.formata << packFormatterRow(row);
        packed.formataux << row.text("LINHA");
    }
    return packed;
}

} // namespace korvel
