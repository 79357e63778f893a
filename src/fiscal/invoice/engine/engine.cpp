#include "fiscal/invoice/engine/engine.h"

#include "fiscal/invoice/data/summary.h"
#include "fiscal/invoice/engine/calculations.h"
#include "fiscal/invoice/engine/goods_block.h"
#include "fiscal/invoice/engine/instructions.h"
#include "fiscal/invoice/engine/output.h"
#include "platform/system/runtime_error.h"

namespace korvel::invoice {
namespace {

LayoutError errorAt(const FormatterRow& row, const QString& complaint)
{
    return {QString{"Linha %1, coluna %2 (%3): %4"}.arg(row.linha).arg(row.coluna).arg(row.campo, complaint)};
}

/// Codes from 0 to 99 that have no meaning are accepted, as stored layouts have such rows.
void checkCodes(const Formatter& formata)
{
    for (const FormatterRow& row : formata)
        for (const int code : {row.codInst, row.codCalc})
            if (code < 0 || code > 99)
                throw errorAt(row, "código desconhecido: " + QString::number(code));
}

void runRow(PrintRun& run, Field& field)
{
    runInstruction(run, field);
    if (field.fate == Field::Fate::Printed)
        run.mcampo = calculate(run, field);

    if (field.fate == Field::Fate::Printed)
        printField(run, field);
    else if (field.fate == Field::Fate::Omitted)
        printGoodsFooter(run, field);
}

/// A row only sends the walk further down, or to itself with the next item, so every page ends.
void walkPage(PrintRun& run)
{
    const Formatter& formata = run.material.formata;
    beginPage(run);
    for (int index = 0; index < std::ssize(formata);) {
        Field field{formata[index], index};
        try {
            runRow(run, field);
        } catch (const ExpressionError& error) {
            throw errorAt(field, error.message);
        } catch (const RuntimeError& error) {
            throw errorAt(field, error.message);
        }
        index = field.next;
    }
    finishFreeText(run);
}

Forms walkPages(Material& material, int plannedPages)
{
    PrintRun run{material, plannedPages};
    std::vector<BodyProgress> earlier;
    for (walkPage(run); run.page.proxpag; walkPage(run)) {
        if (std::ranges::count(earlier, run.body) > 0)
            throw LayoutError{"A nota nunca chega ao fim: as páginas se repetem sem que os itens avancem."};
        earlier.push_back(run.body);
        ++run.mnumpag;
    }
    if (leftGoodsOut(run))
        throw LayoutError{"Os itens não cabem na página, e falta a instrução 29 para continuar na seguinte."};
    return {run.mnumpag, run.form.mlinform, std::move(run.texts)};
}

int pagesFor(int lines, int linesPerPage)
{
    return linesPerPage > 0 ? std::max((lines + linesPerPage - 1) / linesPerPage, 1) : 1;
}

} // namespace

Forms layOut(const Invoice& invoice, Items& items, Lookups& lookups, const Formatter& formata)
{
    checkCodes(formata);
    Material material{invoice, items, lookups, formata};
    // A bad mask or a value of the wrong type is the layout's fault, and nothing to go on from.
    const ErrorHandlerScope stopAtErrors{[](const RuntimeError& error) -> Recovery { throw error; }};

    // Lots, empty text lines and services printed apart make the count of lines a guess. Labels and totals must go by
    // the pages that there really are, so a wrong plan is corrected; the discount may then move, and correct it again.
    constexpr int corrections = 3;
    int planned = pagesFor(bodyLineCount(invoice, items, material.mitemmens), invoice.form.mdescmerc);
    Forms forms = walkPages(material, planned);
    for (int attempt = 0; attempt < corrections && forms.count != planned; ++attempt) {
        planned = forms.count;
        forms = walkPages(material, planned);
    }
    return forms;
}

} // namespace korvel::invoice
