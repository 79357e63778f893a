#include "support/audit/audit.h"

#include "platform/value/picture.h"

#include <QRegularExpression>

// The sums are worked out here once more, with none of the code that wrote them.

namespace korvel::test {
namespace {

constexpr auto invoicePrinter = "CHK1";
constexpr std::array icmsSlots{"", "2", "3", "4", "5"};

struct Report {
    void add(const QString& finding) { lines.push_back(finding.toStdString()); }

    void expectEqual(const QString& subject, Decimal found, Decimal due)
    {
        if (found != due)
            add(subject + ": " + found.toString() + " instead of " + due.toString());
    }

    /// Each row of the query is a finding about the value in its first column.
    void expectNone(const QString& fault, const Statement& select)
    {
        for (const Row& row : store.rows(select))
            add(fault + ": " + row.at(0).describe());
    }

    Store& store;
    std::vector<std::string> lines;
};

Decimal sumOf(const Cursor& rows, const QString& column)
{
    Decimal sum;
    for (const Row& row : rows)
        sum += row.number(column);
    return sum;
}

Decimal sumOfSlots(const Cursor& rows, const QString& column)
{
    Decimal sum;
    for (const char* slot : icmsSlots)
        sum += sumOf(rows, column + slot);
    return sum;
}

void checkNumbers(Report& report)
{
    QStringList owners;
    for (const QString table :
         {"ITEM", "CLASSIFICACAO", "ADITIVO", "CHAVEUNICA", "ACAOFINANCEIRA", "PAGAMENTO", "PESQUISA", "COMPOSICAO"})
        owners << "select OID from " + table + " where OID > 100000";
    const QString drawn = "(" + owners.join(" union all ") + ") drawn";
    report.expectNone("identifier used twice", "select OID from " + drawn + " group by OID having count(*) > 1");
    report.expectNone("identifier never reserved",
                      "select OID from " + drawn + " where OID > (select ULTIMO from CONTROLAOID)");

    // Only a sale's first invoice shares its order number.
    report.expectNone("order number used twice",
                      "select NUMORD from (select NUMORD from VENDASSCAD"
                      " union all select NUMORD from NFSAIDACAD where NUMORD <> NORDVEN"
                      " union all select NUMORD from NFENTRACAD) drawn group by NUMORD having count(*) > 1");
    report.expectNone("invoice number used twice",
                      "select NUMNOTA from NFSAIDACAD group by FILIAL, SERIE, NUMNOTA having count(*) > 1");
    report.expectNone("budget invoiced twice", "select NUMPED from NFSAIDACAD where NUMPED > 7 and NORDVEN > 7"
                                               " group by NUMPED having count(distinct NORDVEN) > 1");
}

void checkItems(Report& report, const QString& name, const Record& header)
{
    const Cursor items = report.store.rows({"select * from ITNFSAICAD where NUMORD = ?", header["NUMORD"]});
    if (items.isEmpty())
        report.add(name + " has no items");

    Decimal goods;
    for (const Row& item : items)
        goods += (item.number("PRECO") * item.number("QUANT")).rounded(2) -
                 (item.number("DESCUNIT") * item.number("QUANT")).rounded(2);
    report.expectEqual(name + ", total", header.number("VALCONTAB"),
                       goods + header.number("VALFRETE") + header.number("VALIPI") - header.number("DESCONTO"));
}

void checkBuckets(Report& report, const QString& name, const Cursor& header)
{
    report.expectEqual(name + ", ICMS buckets",
                       sumOfSlots(header, "BASEICM") + header.number("VALSEMICM") + header.number("OUTRICM") +
                           header.number("VALTRIBDIF"),
                       header.number("VALCONTAB"));
    for (const QString slot : icmsSlots)
        report.expectEqual(name + ", VALICM" + slot, header.number("VALICM" + slot),
                           (header.number("BASEICM" + slot) * header.number("ALQICM" + slot) / 100).rounded(2));
}

void checkBook(Report& report, const QString& name, const Cursor& header)
{
    const Cursor book = report.store.rows({"select * from CFOSAIDCAD where NUMORD = ?", header["NUMORD"]});
    for (const QString column : {"BASEICM", "VALICM"})
        report.expectEqual(name + ", fiscal book, " + column, sumOfSlots(book, column), sumOfSlots(header, column));
    for (const QString column : {"VALSEMICM", "OUTRICM", "VALTRIBDIF", "VALIPI"})
        report.expectEqual(name + ", fiscal book, " + column, sumOf(book, column), header.number(column));
}

void checkInvoice(Report& report, const Value& numOrd)
{
    const Cursor header = report.store.rows({"select * from NFSAIDACAD where NUMORD = ?", numOrd});
    const QString name = "invoice " + header.trimmed("NUMNOTA");
    checkItems(report, name, header);
    checkBuckets(report, name, header);
    checkBook(report, name, header);
    if (header.integer("FLAGEMIT") != 1)
        report.add(name + " was not issued");
    if (report.store.value({"select count(*) from COMPLNFFAT where NUMORD = ?", numOrd}) != 1)
        report.add(name + " has no complement");
}

void checkSale(Report& report, const Record& sale)
{
    Store& store = report.store;
    const QString name = "sale " + sale["NUMORD"].describe();
    const Cursor invoices =
        store.rows({"select NUMORD, VALCONTAB, VALIPI, TPO from NFSAIDACAD where NORDVEN = ?", sale["NUMORD"]});
    for (const Row& invoice : invoices)
        checkInvoice(report, invoice["NUMORD"]);
    report.expectEqual(name + ", invoices", sumOf(invoices, "VALCONTAB") - sumOf(invoices, "VALIPI"),
                       sale.number("TOTVEN"));

    if (const bool isTransfer = beginsWith(invoices.text("TPO"), "9"); isTransfer)
        return;
    const Value cash = store.value({"select sum(VALLANC) from LANCHECCXA where NUMORD = ?", sale["NUMORD"]});
    const Value titles =
        store.value({"select sum(VALORNAMOEDA1) from CONTAARECEBER_R where RDOCDEORIGEM = ?", sale["OIDDOCDEORIGEM"]});
    report.expectEqual(name + ", cash entries and titles", cash.number() + titles.number(), sale.number("TOTVEN"));
}

QString figureName(const QString& product, const QString& branch, const QString& kind)
{
    return product + ' ' + branch + ' ' + kind;
}

Audit::StockFigures stockOf(Store& store)
{
    Audit::StockFigures figures;
    for (const Row& row : store.rows("select CODPRO, FILIAL, QUANT, ESTESTRATE from ITEMFILEST"
                                     " union all select CODPRO, '**', QTFISCAL, QTREAL from PRODUTOCAD")) {
        figures[figureName(row.text("CODPRO"), row.text("FILIAL"), "fiscal")] = row.number("QUANT");
        figures[figureName(row.text("CODPRO"), row.text("FILIAL"), "real")] = row.number("ESTESTRATE");
    }
    return figures;
}

void checkStock(Report& report, Audit::StockFigures due, std::int64_t lastNumOrd)
{
    for (const Row& item : report.store.rows(
             {"select n.FILIAL, n.FILTRANSF, n.EST, i.CODPRO,"
              " i.QUANT * case when i.UNIDADE = p.UNID2 and p.FACONV <> 0 then p.FACONV else 1 end as QUANT"
              " from NFSAIDACAD n join ITNFSAICAD i on i.NUMORD = n.NUMORD join PRODUTOCAD p on p.CODPRO = i.CODPRO"
              " where n.NUMORD > ?",
              lastNumOrd})) {
        for (const auto& [kind, flag] : {std::pair{"fiscal", "1"}, {"real", "2"}}) {
            if (!item.is("EST", flag) && !item.is("EST", "3"))
                continue;
            const QString product = item.text("CODPRO");
            due[figureName(product, item.text("FILIAL"), kind)] -= item.number("QUANT");
            due[figureName(product, "**", kind)] -= item.number("QUANT");
            if (!item["FILTRANSF"].isEmpty())
                due[figureName(product, item.trimmed("FILTRANSF"), kind)] += item.number("QUANT");
        }
    }
    for (const auto& [name, figure] : stockOf(report.store))
        report.expectEqual("stock of " + name, figure, due[name]);
}

/// Reads a print of the demo's layout. One that was cut short may lack its last items and its total.
void checkPrint(Report& report, const QString& page)
{
    static const QRegularExpression numberAndSeries{R"(Nº +(\d{6})\n.*Série *(\S*))"};
    static const QRegularExpression itemLine{R"(^ (\d{5}) \S)", QRegularExpression::MultilineOption};
    static const QRegularExpression total{R"(TOTAL DA NOTA\n.* ([\d.]+,\d\d)\n)"};

    const QRegularExpressionMatch named = numberAndSeries.match(page);
    if (!named.hasMatch() && !page.contains(itemLine))
        return;
    const QString name = "printed invoice " + named.captured(1);
    const Cursor header = report.store.rows({"select NUMORD, VALCONTAB from NFSAIDACAD where NUMNOTA = ? and SERIE = ?",
                                             named.captured(1), named.captured(2)});
    if (header.isEmpty())
        return report.add(name + " is not stored");

    Cursor items = report.store.rows({"select CODPRO from ITNFSAICAD where NUMORD = ?", header["NUMORD"]});
    for (const QRegularExpressionMatch& line : itemLine.globalMatch(page)) {
        if (items.locate("CODPRO", line.captured(1)))
            items.markDeleted();
        else
            report.add(name + " has an item that is not stored: " + line.captured(1));
    }
    const QString printedTotal = total.match(page).captured(1);
    if (!printedTotal.isEmpty() && printedTotal != formatPicture(header["VALCONTAB"], "999,999,999.99", ',').trimmed())
        report.add(name + " has a total that is not stored: " + printedTotal);
}

std::int64_t lastNumOrdOf(Store& store)
{
    return store
        .value("select max(NUMORD) from (select NUMORD from VENDASSCAD union all select NUMORD from NFSAIDACAD) taken")
        .integer();
}

} // namespace

Audit::Audit(Store& store)
    : store_{store}, lastNumOrd_{lastNumOrdOf(store)}, printedBefore_{store.printJobs(invoicePrinter).size()},
      openingStock_{stockOf(store)}
{
}

std::vector<std::string> Audit::findings() const
{
    Report report{store_};
    checkNumbers(report);
    for (const Row& sale : store_.rows({"select * from VENDASSCAD where NUMORD > ? and SITUACAO = '5'", lastNumOrd_}))
        checkSale(report, sale);
    if (unfinishedSales() == 0)
        checkStock(report, openingStock_, lastNumOrd_);
    for (const QString& page : store_.printJobs(invoicePrinter).mid(printedBefore_))
        checkPrint(report, page);
    return report.lines;
}

int Audit::completeSales() const
{
    return store_.value({"select count(*) from VENDASSCAD where NUMORD > ? and SITUACAO = '5'", lastNumOrd_})
        .number()
        .toInt();
}

int Audit::unfinishedSales() const
{
    return store_.value({"select count(*) from VENDASSCAD where NUMORD > ? and SITUACAO <> '5'", lastNumOrd_})
        .number()
        .toInt();
}

} // namespace korvel::test
