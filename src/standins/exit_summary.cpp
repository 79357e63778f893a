#include "standins/exit_summary.h"

#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "datalayer/services/branches.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"
#include "search/report_completion.h"
#include "search/ui/filter_dialog.h"
#include "standins/drawn_reports.h"

#include <QDateTime>
#include <QFileInfo>

namespace korvel {
namespace {

constexpr int width = 80;
/// Lines of a page, heading and footer included.
constexpr int pageLines = 60;

Filter exitSummaryFilter()
{
    Filter filter;
    filter.rows = {
        {.pCampo = "FILIAL",
         .pNomCampo = "Filial",
         .pOper = "=",
         .pMudaOper = false,
         .pValor = blanks(2),
         .pPictur = "'99'",
         .RotValid = "verFilialAutorizada(1)",
         .pTrata = "S",
         .pAbrir = "9"},
        {.pCampo = "CODVEND",
         .pNomCampo = "Vendedor",
         .pOper = "=",
         .pValor = blanks(5),
         .pPictur = "'99999'",
         .RotValid = "vFiltVendedor",
         .pTrata = "S"},
        {.pCampo = "DTEMIS",
         .pNomCampo = "Data Inicial",
         .pOper = ">=",
         .pMudaOper = false,
         .pValor = Date{},
         .RotValid = R"(vDataFFiltro2(value, "Inicial", 3, 4))",
         .pTrata = "D",
         .pAbrir = "9"},
        {.pCampo = "DTEMIS",
         .pNomCampo = "Data Final",
         .pOper = "<=",
         .pMudaOper = false,
         .pValor = Date{},
         .RotValid = R"(vDataFFiltro2(value, "Final", 3, 4))",
         .pTrata = "D",
         .pAbrir = "9"},
        {.pNomCampo = "Seleciona Clientes",
         .pOper = "=",
         .pMudaOper = false,
         .pValor = "N",
         .pPictur = "'!'",
         .RotValid = R"(ListaMultipla(value, "CLIENTE"))",
         .pTrata = "*",
         .pAbrir = "9"},
        {.pCampo = "VALCONTAB",
         .pNomCampo = "Valor",
         .pOper = ">=",
         .pValor = Decimal{},
         .pPictur = "'999,999.99'",
         .pTrata = "9"},
        {.pCampo = "CFO",
         .pNomCampo = "CFOP",
         .pOper = "=",
         .pValor = blanks(4),
         .pPictur = "'9999'",
         .RotValid = "vcfo(value, 0, 0, 0, 0, 2, 0, 1)",
         .pTrata = "E",
         .pAbrir = "9"},
        {.pCampo = "TPO",
         .pNomCampo = "Tipo de Operação",
         .pOper = "=",
         .pValor = blanks(3),
         .pPictur = "'999'",
         .RotValid = R"(vtpo(value, 0, 0, 0, "", ""))",
         .pTrata = "E",
         .pAbrir = "9"},
        {.pNomCampo = "Seleciona Categorias de Clientes",
         .pOper = "=",
         .pMudaOper = false,
         .pValor = "N",
         .pPictur = "'!'",
         .RotValid = R"(ListaMultipla(value, "CATEGORIACLIENTE"))",
         .pTrata = "*",
         .pAbrir = "9"},
    };
    filter.variables = {
        {"JaPesqCli", false}, {"mListaCli", QString{}}, {"JaPesqCatF", false}, {"mListaCatF", QString{}}};
    return filter;
}

/// The order in which the invoices are listed.
constexpr auto invoiceOrder = "FILIAL, DTEMIS, NUMNOTA";

constexpr int branchRow = 1;
/// The rows that offer the choice of customers, by name and by category.
constexpr int customerRow = 5;
constexpr int categoryRow = 9;

/// What a choice row chose: nothing when it says "N" or the user chose none.
std::optional<std::set<Oid>> chosenBy(const Filter& filter, int row, const QString& list)
{
    if (filter.row(row).pValor.text().trimmed() != "S")
        return std::nullopt;
    std::set<Oid> chosen;
    for (const QString& oid : filter.variable(list).text().split(',', Qt::SkipEmptyParts))
        chosen.insert(oid.trimmed().toLongLong());
    if (chosen.empty())
        return std::nullopt;
    return chosen;
}

/// Only the invoices of the customers that both choice rows allow: those chosen by name, and those classified under
/// one of the chosen categories. A row that chose nothing allows every customer.
Cursor ofCustomers(Workstation& ws, Cursor invoices, const Filter& filter)
{
    std::vector<std::set<Oid>> allowed;
    if (std::optional<std::set<Oid>> customers = chosenBy(filter, customerRow, "mListaCli"))
        allowed.push_back(std::move(*customers));
    if (const std::optional<std::set<Oid>> categories = chosenBy(filter, categoryRow, "mListaCatF")) {
        std::set<Oid>& classified = allowed.emplace_back();
        for (const Row& tag :
             query(ws, ws.nhHv, {"select RITEM from CLASSIFICACAO where RCATEGORIA in (?)", ValueList{*categories}}))
            classified.insert(tag.integer("RITEM"));
    }
    if (allowed.empty())
        return invoices;
    // A counter sale that names nobody is the branch's default customer's, as its receivables are.
    std::map<QString, Oid> defaultCustomers;
    const auto customerOf = [&](const Row& invoice) {
        const Oid customer = invoice.integer("CODCLIE");
        if (isSet(customer))
            return customer;
        const QString branch = invoice.trimmed("FILIAL");
        if (!defaultCustomers.contains(branch))
            defaultCustomers[branch] = numberParameter(ws, "CLIENTE_PADRAO_FL", branchOid(ws, branch)).toInteger();
        return defaultCustomers[branch];
    };
    Cursor kept{invoices.columns()};
    for (const Row& invoice : invoices)
        if (std::ranges::all_of(allowed, [&, customer = customerOf(invoice)](const std::set<Oid>& oids) {
                return oids.contains(customer);
            }))
            kept.appendFrom(invoice);
    return kept;
}

/// Names the chosen records in a line of the heading: "Clientes: Ana, Bruno", or their count when the names do not
/// fit in the line.
QString choiceLine(const QString& title, const QStringList& names)
{
    const QString line = title + ": " + names.join(", ");
    if (line.size() <= width)
        return line;
    return title + ": " + QString::number(names.size()) + (names.size() == 1 ? " selecionado" : " selecionados");
}

/// What the heading says of the branch, which the filter's own entries never print, and of the customers and
/// categories that the choice rows chose, of which those entries show only the "S".
QStringList choiceLines(Workstation& ws, const Filter& filter)
{
    QStringList lines;
    if (const QString branch = filter.row(branchRow).pValor.text().trimmed(); !branch.isEmpty()) {
        const ValueList authorised = authorisedBranches(ws);
        const Cursor named =
            authorised.values.empty()
                ? Cursor{}
                : query(ws, ws.nhHv,
                        {"select NOME from FILIALCAD where FILIAL = ? and OID in (?)", branch, authorised});
        lines << "Filial: " + branch + (named.isEmpty() ? QString{} : " - " + named.current().trimmed("NOME"));
    }
    const auto add = [&](int row, const QString& list, const QString& title, const QString& table) {
        const std::optional<std::set<Oid>> chosen = chosenBy(filter, row, list);
        if (!chosen)
            return;
        // A long choice is read in parts, each in order; so many names never fit in the line, and only their count
        // is printed.
        QStringList names;
        for (const Row& named :
             queryByList(ws, ws.nhHv, "select NOME from " + table + " where OID in (?) order by NOME",
                         std::vector<Value>(chosen->begin(), chosen->end())))
            names << named.trimmed("NOME");
        lines << choiceLine(title, names);
    };
    add(customerRow, "mListaCli", "Clientes", "CLIENTECAD");
    add(categoryRow, "mListaCatF", "Categorias de clientes", "CATEGORIA_R");
    return lines;
}

class SummaryPrint {
public:
    SummaryPrint(Workstation& ws, Filter& filter)
        : ws_{ws}, filter_{filter}, printer_{ws.component<Printers>().printer()}, choices_{choiceLines(ws, filter)}
    {
    }

    /// False when the user stopped it.
    bool print(const Cursor& invoices)
    {
        for (const Row& invoice : invoices) {
            if (AbortaImp(ws_))
                return false;
            if (lines_ == 0)
                head();
            printer_.printLine(line(invoice.text("FILIAL"), invoice.trimmed("NUMNOTA"), invoice.trimmed("SERIE"),
                                    invoice.date("DTEMIS").toLongText(), invoice.text("CODVEND"),
                                    formatPicture(invoice["VALCONTAB"], "999,999,999.99", ',')));
            if (++lines_ >= pageLines - 3)
                foot();
        }
        if (lines_ > 0)
            foot();
        return true;
    }

private:
    static QString line(const QString& branch, const QString& number, const QString& series, const QString& issued,
                        const QString& seller, const QString& value)
    {
        return padRight(branch, 4) + padRight(number, 11) + padRight(series, 7) + padRight(issued, 12) +
               padRight(seller, 5) + padLeft(value, 16);
    }

    void head()
    {
        ++page_;
        printer_.printLine(padRight("Resumo de Saídas", width - 10) + padLeft("Folha " + QString::number(page_), 10));
        if (filter_.mrepindfil) {
            EspFiltr(ws_, filter_, std::ssize(filter_.rows), width);
            // Below the rule that ends the criteria, as each of their lines is printed.
            for (const QString& choice : choices_) {
                printer_.newLine();
                printer_.print(choice);
            }
        }
        printer_.newLine();
        printer_.printLine(line("Fl", "Nota", "Série", "Emissão", "Vend.", "Valor"));
        printer_.printLine(QString(width, '-'));
        lines_ = 4;
    }

    void foot()
    {
        printer_.printLine(QString(width, '-'));
        printer_.printLine(padLeft("V A N T R E L", width));
        lines_ = 0;
    }

    Workstation& ws_;
    Filter& filter_;
    CharacterPrinter& printer_;
    const QStringList choices_;
    int page_ = 0;
    int lines_ = 0;
};

/// The rows as the user typed them, for the filter to show again: a "begins with" row gets its "$" back, and its value
/// loses the "%" that the condition added.
void retypeable(Filter& filter)
{
    for (FilterRow& row : filter.rows)
        if (row.pOper == " LIKE ") {
            row.pOper = "$";
            if (row.pValor.type() == Value::Type::Text && row.pValor.text().endsWith('%'))
                row.pValor = row.pValor.text().chopped(1);
        }
}

QString invoicesText(qsizetype count)
{
    return QString::number(count) + (count == 1 ? " nota fiscal" : " notas fiscais");
}

/// Where a report goes that the screen does not show, as the user is told it once it got there.
struct Destination {
    QString text;    ///< empty for the screen, and for a drawn print, which tells nothing of how it went
    QString written; ///< the file that is to hold it, when it is a document
};

Destination destinationOf(const Workstation& ws)
{
    const PrintContext& print = ws.printing;
    const auto printer = [](const QString& name) {
        return isBlank(name) ? QString{"enviado para a impressora padrão"}
                             : "enviado para a impressora " + name.trimmed();
    };
    if (const std::optional<GraphicReport>& graphic = print.glFormulario_Report) {
        if (graphic->device == "A" && !isBlank(graphic->output))
            return {"gravado no documento " + graphic->output.trimmed(), ws.path(graphic->output.trimmed())};
        return {};
    }
    if (print.mdisp == "V")
        return {};
    if (print.mdisp == "A")
        return {namesFile(print.marqsaida) ? "gravado no arquivo " + print.marqsaida.trimmed()
                                           : printer(print.marqsaida)};
    return {printer(print.mimpsaida)};
}

} // namespace

void resumoDeSaidas(Workstation& ws, const OutsidePrograms::Arguments&)
{
    if (!ws.component<ReportScreenSet>().screens)
        useDrawnReports(ws);
    Filter filter = exitSummaryFilter();
    for (;;) {
        if (!fFiltro(ws, filter,
                     {.parq1 = "NFSAIDACAD",
                      .pqtcam1 = static_cast<int>(filter.rows.size()),
                      .pfiltra1 = true,
                      .popcao = "RESA",
                      .psistema = "FAT",
                      .pcaption = "Resumo de Saídas",
                      .porder1 = invoiceOrder,
                      .pcursor1 = "Resumo"}))
            return;
        // With no row filled in there is no condition, and the dialog reads nothing: the summary lists every invoice.
        if (filter.filtro.isEmpty())
            ws.areas.open("Resumo", query(ws, handleOf(ws, "NFSAIDACAD"),
                                          {QString{"select * from NFSAIDACAD order by "} + invoiceOrder}));
        const Cursor invoices = ofCustomers(ws, ws.areas.isOpen("Resumo") ? ws.areas["Resumo"] : Cursor{}, filter);
        ws.areas.close("Resumo");
        if (!invoices.isEmpty()) {
            const Destination destination = destinationOf(ws);
            const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
            const bool finished = SummaryPrint{ws, filter}.print(invoices);
            const bool taken = finished && ws.component<Printers>().stop();
            Finalizar_Relatorio(ws);
            if (!finished)
                return;
            fEdit(ws);
            // A print or a file would otherwise go without a word, and be asked for again.
            const bool arrived =
                destination.written.isEmpty() || QFileInfo{destination.written}.lastModified() >= started;
            if (taken && arrived && !destination.text.isEmpty())
                ws.prompts.ask({"Resumo de Saídas " + destination.text + ": " + invoicesText(invoices.rowCount()) + ".",
                                ws.program.cNomeSistema, MessageBox::Icon::Information});
            return;
        }
        // Nothing is printed, and the filter comes back as it was typed, to be put right.
        ws.component<Printers>().discard();
        Finalizar_Relatorio(ws);
        fEdit(ws);
        aviso(ws, "Nenhum registro foi encontrado!");
        retypeable(filter);
    }
}

} // namespace korvel
