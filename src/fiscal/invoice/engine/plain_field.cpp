/*
 * Finds the value of a field by the source that its text begins with or mentions. Special cases
 * are tested from the most specific on, and the first that applies returns; whatever is left goes
 * to evaluate. The order matters, because a customer's reference replaces whatever the field
 * names, and the fixed columns come before the general reading. Item and product fields read the
 * run's current item, so the goods instructions must have set it first.
 */
#include "fiscal/invoice/engine/plain_field.h"

#include "fiscal/invoice/engine/field_names.h"
#include "fiscal/invoice/engine/legends.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

/// Sources that print one column whichever the field names, or nothing.
constexpr std::pair<const char*, const char*> fixedColumns[]{
    {"areaven", "AreaVen.Descr"},
    {"tabrote", "TabRote.DescRot"},
    {"tabmetr", "TabMetr.Descricao"},
    {"natoper", "NatOper.DesNatOp"},
    {"cliente", "Cliente.RazSoc"},
    {"clascli", ""},
    {"statcli", ""},
};

QString customerReference(PrintRun& run, const Field& field)
{
    // The row's instruction asks for the reference, whatever column the field names. An empty
    // result lets plainField go on with the field's own text.
    const bool isWanted =
        field.codInst == instruction::nextItemWithReference || field.codInst == instruction::firstItemWithReference;
    return isWanted && run.item().kind == ItemKind::Catalogue ? run.items.customerReference(run.item()) : QString{};
}

Value itemField(PrintRun& run, const Field& field)
{
    const Row& item = run.item().row;
    // Only when it is written with the arrow.
    if (field.campo.compare(u"itnfsai->quant", Qt::CaseInsensitive) == 0 && item.number("QUANT").isZero())
        return " ";
    // A commitment's quantity and unit come from the columns ending in NF in place of the ones
    // that the layout names.
    if (run.items.isCommitment() && field.names("itnfsai", "quant"))
        return item["QUANTNF"];
    if (run.items.isCommitment() && field.names("itnfsai", "unidade"))
        return item["UNIDADENF"];
    return evaluate(run, field.campo);
}

Value companyField(PrintRun& run, const Field& field)
{
    // The 9 characters are those of "empresa->". A message column is left empty when the
    // complement's FLAGMENS is "N", while other company columns are not affected.
    const bool isMessage = field.campo.mid(9).trimmed().startsWith("MENSAG", Qt::CaseInsensitive);
    return isMessage && run.invoice.ComplNF.is("FLAGMENS", "N") ? Value{} : variableNamedBy(run, field.campo);
}

Value productField(PrintRun& run, const Field& field)
{
    const Item& item = run.item();
    if (item.kind == ItemKind::Catalogue) {
        if (!field.campo.contains("CODINTERNO") || !sameText(run.ws.branch.mdigref, "S"))
            return evaluate(run, field.campo);
        // The last character is cut off, so "12345" is printed as "1234".
        const QString withCheckDigit = item.product.trimmed("CODINTERNO");
        return withCheckDigit.left(withCheckDigit.size() - 1);
    }
    if (run.invoice.isServiceInvoice())
        return item.row["CODPRO"];
    // A text line is evaluated like a catalogue item, unless it is a service printed apart. Any
    // other kind leaves the product's columns empty.
    return item.kind == ItemKind::Text && !item.isServiceApart ? evaluate(run, field.campo) : Value{};
}

bool hasAnyDiscount(const PrintRun& run)
{
    // A discount on a single item is enough, even if the invoice as a whole has none.
    return !run.invoice.discount().isZero() ||
           std::ranges::any_of(run.items.all(), [](const Item& item) { return item.row.number("VALDESC") > 0; });
}

} // namespace

Value plainField(PrintRun& run, Field& field)
{
    if (field.codInst == instruction::orderField)
        return run.mcampo;
    // printMessages moves its first line up by ctdline, so this row cancels that shift.
    if (field.campo.contains(u"Continua"))
        run.page.ctdline = 0;

    if (const QString reference = customerReference(run, field); !reference.isEmpty())
        return reference;
    for (const auto& [source, column] : fixedColumns)
        if (field.beginsWith(source))
            return evaluate(run, column);
    if (field.mentions("desconto promocional") && !hasAnyDiscount(run))
        return {};

    if (field.beginsWith("empresa"))
        return companyField(run, field);
    if (field.beginsWith("filiais"))
        return evaluateOnIssuer(run, field.campo);
    if (field.beginsWith("produto"))
        return productField(run, field);
    // An invoice of one page falls through and has the field evaluated as it is written.
    if (field.mentions("mnumpag") && run.mtotpag > 1)
        return pageOfPages(run);
    if (field.mentions("nfsaida->numped") && run.invoice.order() == oid::none)
        return " ";
    return field.beginsWith("itnfsai") ? itemField(run, field) : evaluate(run, field.campo);
}

} // namespace korvel::invoice
