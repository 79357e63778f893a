/*
 * Gathers all that the assembly list prints into four cursors and lays it out as pages of text.
 * Gathering makes one pass over the quotes and adds to each its customer row, its kit rows and,
 * once per branch, the branch. The pages are then built from those cursors alone, without a query,
 * so a reprint shows the same data. Copies are counted in memory, in the VIAMONT of curOrcMonta,
 * and reach the table only through writeCopies. Gathering has already counted the first copy; for
 * a further one, countCopies must run before assemblyPages if the page is to show the new number.
 */
#include "stock/kits/assembly_report.h"

#include "credit/persons/getters.h"
#include "datalayer/format/formatting.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/sql.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"
#include "stock/kits/kit_trees.h"
#include "stock/orders/order_status.h"

namespace korvel {
namespace {

// In characters. The product columns take 15 + 36 + 13 + 4 + 11 = 79 of them, so a product line
// fits.
constexpr int pageWidth = 80;

Cursor newCustomerData()
{
    std::vector<Column> columns{Column::integer("CodClie"), Column::integer("NumPed")};
    // E is the delivery address and C the charge address. The loops make ten columns, from
    // EnderecoE to EstC, and addressColumns builds the same names from the same suffixes.
    for (const char* kind : {"E", "C"})
        for (const auto& [part, width] :
             {std::pair{"Endereco", 68}, {"Bairro", 37}, {"Cidade", 20}, {"Cep", 8}, {"Est", 2}})
            columns.push_back(Column::text(part + QString{kind}, width));
    for (const Column& column :
         {Column::text("Vendedor", 40), Column::text("FormaPg", 100), Column::text("Tpo", 50),
          Column::logical("TemEnderecoE"), Column::logical("TemEnderecoC"), Column::text("Situacao", 50)})
        columns.push_back(column);
    Cursor data{Columns{columns}};
    // Both numbers are filled with zeros to ten digits, so that the text sorts as the numbers do:
    // customer 42 with quote 1234 gives 00000000420000001234.
    data.addIndex({.name = "CodClie", .keyText = "STR(CodClie,10)+STR(NumPed,10)", .key = [](const Record& row) {
                       return Value{StrZero(row.number("CodClie"), 10) + StrZero(row.number("NumPed"), 10)};
                   }});
    return data;
}

// addKitRows cuts its longer texts to these widths, so a width changed here must be changed there
// too.
Cursor newKitRows()
{
    return Cursor{Columns{Column::text("Filial", 2), Column::integer("NumPed"), Column::text("CodPro", 5),
                          Column::text("CodInterno", 16), Column::text("Descr", 35), Column::number("QuantConj", 15, 3),
                          Column::integer("Item"), Column::text("Alinhamento", 37), Column::text("StatusP", 2),
                          Column::text("Unid", 3), Column::number("Nivel", 2)}};
}

Cursor newBranchData()
{
    Cursor data{Columns{Column::text("Filial", 2), Column::integer("Oid"), Column::text("Nome", 30),
                        Column::text("Endereco", 68), Column::text("Bairro", 37), Column::text("Cidade", 20),
                        Column::text("Cep", 8), Column::text("Est", 2), Column::text("Telefone", 20),
                        Column::text("Cgc", 18), Column::text("InscrEst", 20)}};
    // addBranchData seeks by this tag to add a branch only once, and quoteHeading seeks by it to
    // print the branch.
    data.addIndex("Filial", {"Filial"});
    return data;
}

// The common shape of a registered address, a typed one and a branch's. The texts are still whole
// here; addressColumns cuts them to the column widths.
struct AddressLine {
    QString street, district, city, cep, state;
};

AddressLine lineOf(const Address& address)
{
    // Joining leaves extra spaces where the number or the complement is empty, and simplified
    // removes them: "Rua A", "12" and an empty complement give "Rua A 12".
    return {QStringList{address.street, address.number, address.complement}.join(' ').simplified(),
            address.district.trimmed(), address.city.trimmed(), address.cep.trimmed(), address.state.trimmed()};
}

/// The customer's address of that kind with that OID; empty when none has it.
AddressLine registeredAddress(Workstation& ws, Oid customer, const QString& kind, Oid address)
{
    for (const Address& candidate : fObterEndereco(ws, customer, kind))
        if (candidate.oid == address)
            return lineOf(candidate);
    return {};
}

// The suffix picks the set of columns: E or C for a customer's row, empty for a branch's, whose
// columns have plain names. The cuts are the widths declared for those columns.
ColumnValues addressColumns(const AddressLine& address, const QString& kind)
{
    return {{"Endereco" + kind, address.street.left(68)},
            {"Bairro" + kind, address.district.left(37)},
            {"Cidade" + kind, address.city.left(20)},
            {"Cep" + kind, address.cep.left(8)},
            {"Est" + kind, address.state.left(2)}};
}

/// The delivery address typed on the quote, at its own branch.
AddressLine typedAddress(Workstation& ws, const Record& quote)
{
    const Cursor typed = query(ws, ws.nhEmpresa,
                               {"select ENDENTR, BAIRENTR, CIDENTR, CEPENTR, ESTENTR from ENTRCLICAD"
                                " where FILIAL = ? and NUMPED = ?",
                                quote["FILIAL"], quote["NUMPED"]});
    return {typed.trimmed("ENDENTR"), typed.trimmed("BAIRENTR"), typed.trimmed("CIDENTR"), typed.trimmed("CEPENTR"),
            typed.trimmed("ESTENTR")};
}

QString situationOf(const Record& quote)
{
    QString situation = situationTitle(quote.text("SITVEN"), "VEN");
    // The slash is added only when the checking has a title, so a quote without one shows its sale
    // situation alone.
    if (const QString checking = situationTitle(quote.number("SITCONF"), "CONF"); !checking.isEmpty())
        situation += "/" + checking;
    return situation;
}

void addCustomerData(Workstation& ws, AssemblyReport& report, const Record& quote)
{
    const Oid customer = quote.integer("CODCLIE");
    const Oid delivery = quote.integer("CODENDENT");
    const Oid charge = quote.integer("CODENDCOB");
    ColumnValues values{{"CodClie", customer}, {"NumPed", quote["NUMPED"]}};

    // With neither address chosen, no address column is given a value and neither flag is set, and
    // the heading leaves out both address lines.
    if (isSet(delivery) || isSet(charge)) {
        // A quote with only a charge address still gets a delivery address, the one typed on it.
        // The constant needs its namespace here because the variable being declared has the same
        // name and already hides it in its own initializer.
        const AddressLine deliveryAddress = isSet(delivery)
                                                ? registeredAddress(ws, customer, korvel::deliveryAddress, delivery)
                                                : typedAddress(ws, quote);
        std::ranges::move(addressColumns(deliveryAddress, "E"), std::back_inserter(values));
        if (isSet(charge))
            std::ranges::move(addressColumns(registeredAddress(ws, customer, billingAddress, charge), "C"),
                              std::back_inserter(values));
        values.emplace_back("TemEnderecoE", true);
        // Set even when it is false: a quote with only a delivery address prints the Entrega line
        // and no Cobrança line.
        values.emplace_back("TemEnderecoC", isSet(charge));
    }

    const Cursor seller = query(ws, ws.nhEmpresa, {"select NOME from VENDEDOCAD where CODVEND = ?", quote["CODVEND"]});
    // Payment forms are read through nhHv, while the seller and the quote's own tables are read
    // through nhEmpresa.
    const Cursor payment =
        query(ws, ws.nhHv, {"select NOME from FORMADEPAGAR_R where OID = ?", quote.integer("RFORMADEPAGAR")});
    values.emplace_back("Vendedor", (quote.text("CODVEND") + " - " + seller.trimmed("NOME")).left(40));
    values.emplace_back("FormaPg", payment.trimmed("NOME").left(100));
    values.emplace_back("Tpo", operationType(ws, quote.trimmed("TPO")).trimmed("NOME").left(50));
    values.emplace_back("Situacao", situationOf(quote).left(50));
    // Exactly one row is added for each quote, whatever was found for it; assemblyPages relies on
    // finding it by NumPed.
    report.curDadosCliOrc.append(values);
}

void addKitRows(Workstation& ws, AssemblyReport& report, const Record& quote)
{
    const QString alias = "curConjMonta";
    // Declared before the selection is kept, so it runs after the selection's destructor, since
    // locals are destroyed in reverse order. It also closes the area on the early return below.
    const auto closing = qScopeGuard([&ws, &alias] { ws.areas.close(alias); });
    const KeepSelection selection{ws.areas};
    // Without a tree the quote gets no kit rows, and assemblyPages then makes no page for it.
    if (!GeraConjuntoReserva(ws, alias,
                             {.filial = quote.trimmed("FILIAL"), .numPed = quote.integer("NUMPED"), .plMostra = true}))
        return;

    // Read once for the quote, since each first-level row of the tree looks up its item here.
    const Cursor items =
        query(ws, ws.nhEmpresa,
              {"select ITEM, QUANT from ITEMCLICAD where FILIAL = ? and NUMPED = ?", quote["FILIAL"], quote["NUMPED"]});
    for (const Row& part : ws.areas[alias]) {
        Decimal quantity = part.number("QuantConj");
        // A first-level row shows the quantity ordered on the quote's item instead of the tree's
        // own. If item 2 was ordered with QUANT 3, the first-level row of item 2 prints 3, while
        // its deeper rows keep their QuantConj. A first-level row with no matching item keeps its
        // QuantConj as well.
        if (part.integer("nivel") == 1)
            for (const Row& item : items)
                if (item.integer("ITEM") == part.integer("ITEM"))
                    quantity = item.number("QUANT");
        report.curItMonta.append({{"Filial", part["Filial"]},
                                  {"NumPed", part.integer("numped")},
                                  {"CodPro", part["codpro"]},
                                  {"CodInterno", part.text("codinterno").left(16)},
                                  {"Descr", part.text("DESCR").left(35)},
                                  {"QuantConj", quantity},
                                  {"Item", part.integer("ITEM")},
                                  {"Alinhamento", part.text("Alinhamento").left(37)},
                                  {"StatusP", part.text("StatusP").left(2)},
                                  {"Unid", part.text("unid").left(3)},
                                  {"Nivel", part.integer("nivel")}});
    }
}

void addBranchData(Workstation& ws, AssemblyReport& report, const Cursor& branches, const QString& code)
{
    // Several quotes may share a branch; its address, telephone and registration are looked up
    // only for the first of them.
    if (report.curDadosFilial.seek(code))
        return;
    Cursor::Iterator found =
        std::ranges::find_if(branches, [&](const Row& row) { return row.trimmed("FILIAL") == code; });
    // A branch that is not among the active company's gets no row, and the heading then starts
    // with the title followed directly by the rule.
    if (found == branches.end())
        return;
    const Row branch = *found;
    // The row is keyed by the branch's code, but the address, telephone and state registration are
    // found by its OID.
    const Oid oid = branch.integer("OID");
    const AddressLine address = lineOf(firstAddress(ws, oid));
    ColumnValues values{{"Filial", code},
                        {"Oid", oid},
                        {"Nome", branch.text("NOME").left(30)},
                        {"Telefone", fObterTelefone(ws, oid).left(20)},
                        {"Cgc", branch.text("CGC").left(18)},
                        {"InscrEst", fObterInscrEst(ws, oid).left(20)}};
    // The empty suffix gives the plain names Endereco, Bairro, Cidade, Cep and Est of the branch
    // cursor.
    for (ColumnValue& value : addressColumns(address, {}))
        values.push_back(std::move(value));
    report.curDadosFilial.append(values);
}

QString numberOf(Decimal quantity)
{
    // The picture is 11 characters wide, as is the quantity column. partLine trims the result and
    // pads it on the left again, so that the figures end in the same place.
    return formatPicture(quantity, "999,999.999", ',');
}

/// The heading of a quote's page: its branch, then the quote.
QStringList quoteHeading(const AssemblyReport& report, const Record& quote, const Record& customer, DateTime printed)
{
    const QString title = "Relatório de Montagem de Conjuntos";
    const QString moment = printed.date().toLongText() + " " + printed.timeText();
    // The title is filled up to whatever the moment leaves, so the moment ends at the right
    // margin: one of 20 characters leaves the title 60.
    QStringList lines{padRight(title, pageWidth - moment.size()) + moment};

    // Seeking moves the current row and the report is const, so the search is made on a copy.
    Cursor branches = report.curDadosFilial;
    if (branches.seek(quote.trimmed("FILIAL"))) {
        lines << (branches.trimmed("Filial") + " - " + branches.trimmed("Nome") + "  Fone " +
                  branches.trimmed("Telefone"))
                     .left(pageWidth);
        lines << (branches.trimmed("Endereco") + " - " + branches.trimmed("Bairro") + " - " +
                  branches.trimmed("Cidade") + "/" + branches.trimmed("Est") + "  CEP " + branches.trimmed("Cep"))
                     .left(pageWidth);
        lines << "CNPJ " + branches.trimmed("Cgc") + "  IE " + branches.trimmed("InscrEst");
    }
    lines << QString(pageWidth, '-');
    // Via is the count held in memory, so it already includes the copy being printed if
    // countCopies ran first.
    lines << "Orçamento: " + QString::number(quote.integer("NUMPED")) +
                 "   Data: " + quote.date("DTPEDIDO").toLongText() +
                 "   Via: " + QString::number(quote.integer("VIAMONT"));
    lines << ("Cliente: " + quote.trimmed("RAZAOCLI")).left(pageWidth);
    lines << "Vendedor: " + customer.trimmed("Vendedor");
    lines << ("Pagamento: " + customer.trimmed("FormaPg")).left(pageWidth);
    lines << ("Operação: " + customer.trimmed("Tpo")).left(pageWidth);
    lines << "Situação: " + customer.trimmed("Situacao");
    // Reads the five columns of one address by their suffix, E or C, as newCustomerData named
    // them.
    const auto address = [&customer](const QString& kind) {
        return (customer.trimmed("Endereco" + kind) + " - " + customer.trimmed("Bairro" + kind) + " - " +
                customer.trimmed("Cidade" + kind) + "/" + customer.trimmed("Est" + kind) + "  CEP " +
                customer.trimmed("Cep" + kind));
    };
    if (customer.flag("TemEnderecoE"))
        lines << ("Entrega:  " + address("E")).left(pageWidth);
    if (customer.flag("TemEnderecoC"))
        lines << ("Cobrança: " + address("C")).left(pageWidth);
    lines << QString(pageWidth, '-');
    // These widths must stay equal to those in partLine, or the headings no longer stand over
    // their columns.
    lines << padRight("Produto", 15) + padRight("Descrição", 36) + padRight("Cód.Interno", 13) + padRight("Un", 4) +
                 padLeft("Quantidade", 11);
    return lines;
}

/// A product of the tree, its code indented by its level.
QString partLine(const Record& part)
{
    // Alinhamento carries the product code with its indentation, so only its right side is
    // trimmed; trimming both would flatten the tree. The code is cut to 14 in a column of 15 and
    // the internal code to 12 in one of 13, which keeps a space before the next column.
    return padRight(trimRight(part.text("Alinhamento")).left(14), 15) + padRight(part.trimmed("Descr"), 36) +
           padRight(part.trimmed("CodInterno").left(12), 13) + padRight(part.trimmed("Unid"), 4) +
           padLeft(numberOf(part.number("QuantConj")).trimmed(), 11);
}

} // namespace

AssemblyReport gatherAssemblyReport(Workstation& ws, const std::vector<std::int64_t>& quotes)
{
    AssemblyReport report{
        .curOrcMonta = query(ws, ws.nhEmpresa,
                             {"select * from PEDICLICAD where NUMPED in (?) order by NUMPED", ValueList{quotes}}),
        .curDadosCliOrc = newCustomerData(),
        .curItMonta = newKitRows(),
        .curDadosFilial = newBranchData()};
    report.curOrcMonta.addIndex("NumPed", {"NUMPED"});
    // Read once before the loop, so that finding a quote's branch needs no further query on
    // FILIALCAD.
    const Cursor branches =
        query(ws, ws.nhHv, {"select * from FILIALCAD where CODEMPRESA = ? order by FILIAL", ws.company.mEmprAtiv});

    for (const Row& quote : report.curOrcMonta) {
        addCustomerData(ws, report, quote);
        addKitRows(ws, report, quote);
        addBranchData(ws, report, branches, quote.trimmed("FILIAL"));
    }
    // The empty range has both bounds at 0 and so holds every quote: a VIAMONT read as 0 becomes
    // 1. Nothing is stored until writeCopies runs.
    countCopies(report, {});
    return report;
}

// When this is false, assemblyPages returns no page for the same range, so a caller can tell
// beforehand that there is nothing to print.
bool hasKitRows(const AssemblyReport& report, const QuoteRange& range)
{
    return std::ranges::any_of(report.curItMonta, [&](const Row& row) { return range.holds(row.integer("NumPed")); });
}

void countCopies(AssemblyReport& report, const QuoteRange& range)
{
    for (const Row& quote : report.curOrcMonta)
        if (range.holds(quote.integer("NUMPED")))
            report.curOrcMonta.setAt(quote.rowNumber(), "VIAMONT", quote.integer("VIAMONT") + 1);
}

std::vector<QStringList> assemblyPages(const AssemblyReport& report, const QuoteRange& range, DateTime tDataHora)
{
    std::vector<QStringList> pages;
    for (const Row& quote : report.curOrcMonta) {
        const std::int64_t number = quote.integer("NUMPED");
        // A quote without kit rows is passed over, so there may be fewer pages than quotes in the
        // range.
        if (!range.holds(number) ||
            std::ranges::none_of(report.curItMonta, [&](const Row& row) { return row.integer("NumPed") == number; }))
            continue;
        // A copy again, because locate moves the current row. The quote's row is there, since
        // gathering added one for each quote.
        Cursor customer = report.curDadosCliOrc;
        customer.locate([&](const Record& row) { return row.integer("NumPed") == number; });
        QStringList page = quoteHeading(report, quote, customer.current(), tDataHora);
        // The rows are taken in the order in which they were gathered, which keeps each component
        // below its kit.
        for (const Row& part : report.curItMonta)
            if (part.integer("NumPed") == number)
                page << partLine(part);
        pages.push_back(page);
    }
    return pages;
}

// Stores the count itself and not an increase, so calling it twice with no count in between writes
// the same number. It covers all the gathered quotes; those outside a reprint's range keep the
// count that they had.
void writeCopies(Workstation& ws, const AssemblyReport& report)
{
    for (const Row& quote : report.curOrcMonta)
        update(ws, ws.nhEmpresa, "PEDICLICAD", {{"VIAMONT", quote["VIAMONT"]}},
               {"NUMPED = ?", quote.integer("NUMPED")});
}

} // namespace korvel
