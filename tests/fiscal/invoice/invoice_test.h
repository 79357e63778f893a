/*
 * Provides the stored invoice and the steps that tests use to extend it, lay it out and print it.
 * The constructor writes the header and its companion row; the add methods then attach items and
 * receivables under the same NUMORD, and useLayout replaces the branch's layout. Printing goes
 * through ImpNota with the shared options, and the result is read back from the captured printer
 * jobs. Options and the item counter last for the whole test, so later prints see what earlier
 * steps set.
 */
#pragma once

#include "fiscal/invoice/invoice_printing.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// Holds the invoice 000500 of branch 01 to the Construtora Serra Azul, as yet without items.
class InvoiceTest : public StoreTest {
protected:
    static constexpr int numOrd = 7001;
    // The receivables take the OIDs directly after this one, so a test can name the first as
    // document + 1.
    static constexpr Oid document = 880001;

    InvoiceTest()
    {
        ws.branch.mserie = "1";
        addInvoice(numOrd, "000500");
    }

    void add(const QString& table, const ColumnValues& values) { insert(ws, ws.nhEmpresa, table, values); }
    // The condition names just NUMORD, so a table with several rows for the invoice has all of
    // them changed. The row must already be there.
    void set(const QString& table, const ColumnValues& values)
    {
        update(ws, ws.nhEmpresa, table, values, {"NUMORD = ?", numOrd});
    }
    void setHeader(const ColumnValues& values) { set("NFSAIDACAD", values); }

    void addInvoice(int number, const QString& numNota)
    {
        add("NFSAIDACAD", {{"NUMORD", number},
                           {"NORDVEN", number},
                           {"FILIAL", "01"},
                           {"NUMNOTA", numNota},
                           {"SERIE", "1"},
                           {"TPO", "202"},
                           {"CODCLIE", 50102},
                           {"NUMPED", oid::none},
                           {"DTEMIS", Date{2025, 3, 10}}});
        // Tests update this companion row through set, which would find nothing to change if it
        // were not created here.
        add("COMPLNFFAT", {{"NUMORD", number}});
    }

    /// The next item, with its text lines. Gives its number.
    QString addItem(const QString& product, Decimal quantity = 1, Decimal price = 10, ColumnValues more = {},
                    const QStringList& texts = {})
    {
        // Numbers run from 00001 in the order of the calls, whatever the product.
        const QString item = QString::number(++items_).rightJustified(5, '0');
        // The fixed columns are appended to the caller's without a check for repeats, so extra
        // values should not name one of these again.
        more.insert(more.end(), {{"NUMORD", numOrd},
                                 {"ITEM", item},
                                 {"FILIAL", "01"},
                                 {"CODPRO", product},
                                 {"QUANT", quantity},
                                 {"PRECO", price}});
        add("ITNFSAICAD", more);
        for (const QString& text : texts)
            add("FORAESTFAT", {{"NUMORD", numOrd}, {"ITEM", item}, {"DESCR", text}});
        return item;
    }

    /// Loose items described as "Item 1", "Item 2"...
    void addLooseItems(int count)
    {
        // The text is built before addItem raises the counter, hence the + 1. The numbers go on
        // from items already present: after two others the first loose one is "Item 3".
        for (int added = 0; added < count; ++added)
            addItem("99999", 1, 10, {}, {"Item " + QString::number(items_ + 1)});
    }

    /// Of the sale and its invoice, with the OIDs that follow the document's; they fall due a month apart.
    void addReceivables(const std::vector<std::pair<QString, Decimal>>& codesAndValues)
    {
        // Sale and invoice must both point to this document, and the receivables hang on it as
        // well. The OIDs are fixed, so a second call in the same test would insert them again.
        store.run({"insert into ITEM (OID, CID) values (?, 142)", document});
        add("VENDASSCAD", {{"NUMORD", numOrd}, {"OIDDOCDEORIGEM", document}});
        setHeader({{"OIDDOCDEORIGEM", document}});
        // With the base date of 10 March, the first falls due on 10 April and the second on 10
        // May.
        for (int place = 0; const auto& [code, value] : codesAndValues) {
            const Oid oid = document + ++place;
            store.run({"insert into ITEM (OID, CID, CODIGO) values (?, 153, ?)", oid, code});
            store.run(
                {"insert into DOCDEORIGEM (OID, RTIPO, VALORNAMOEDA1) values (?, ?, ?)", oid, oid_tipo_dup, value});
            store.run(
                {"insert into CONTAARECEBER (OID, RDOCDEORIGEM, RTIPODEVENCIMENTO, VENCIMENTO) values (?, ?, 2311, ?)",
                 oid, document, Date{2025, 3, 10}.addMonths(place)});
        }
    }

    /// Gives branch 01 a layout of its own, in place of the demo's.
    void useLayout(const Formatter& rows)
    {
        store.run("delete from FORNFISFAT where FILIAL = '01'");
        // Column and line are stored as zero-filled text, for instance 007 and 07, which keeps
        // their text order equal to their numeric order.
        for (const FormatterRow& row : rows)
            add("FORNFISFAT", {{"FILIAL", "01"},
                               {"CAMPO", row.campo},
                               {"CODCALC", row.codCalc},
                               {"CODINST", row.codInst},
                               {"COLUNA", numberText(row.coluna, 3).replace(' ', '0')},
                               {"LINHA", numberText(row.linha, 2).replace(' ', '0')},
                               {"MASCARA", row.mascara},
                               {"TAMIMPR", row.tamImpr},
                               {"DECIMAIS", row.decimais},
                               {"PRIPAG", QString{QChar{static_cast<char>(row.priPag)}}}});
    }

    /// Prints the invoice, which must succeed, and gives the whole job.
    QString print(InvoiceKind kind = InvoiceKind::Goods)
    {
        EXPECT_TRUE(ImpNota(ws, numOrd, kind, options));
        // Goods and services go to different printers. The last job is taken, so a test may print
        // several times and still see its latest result.
        const QStringList jobs = store.printJobs(kind == InvoiceKind::Goods ? "CHK1" : "CHK2");
        return jobs.isEmpty() ? QString{} : jobs.back();
    }

    /// The same, as the lines of each form down to its last printed one.
    std::vector<QStringList> printPages()
    {
        constexpr int formLength = 66;
        const QStringList lines = print().split('\n');
        // Splitting gives one entry more than there are line breaks. Two full forms make 2 x 66 +
        // 1 = 133 entries, and the remainder of 1 shows that the paper stands at the top of a
        // form.
        EXPECT_EQ(lines.size() % formLength, 1) << "the paper does not stop at the top of a form";
        std::vector<QStringList> pages;
        // The strict comparison leaves out the entry after the last line break, so no empty page
        // is added at the end.
        for (qsizetype top = 0; top + formLength < lines.size(); top += formLength) {
            QStringList& page = pages.emplace_back(lines.mid(top, formLength));
            while (!page.isEmpty() && page.back().isEmpty())
                page.removeLast();
        }
        return pages;
    }

    bool isEmitted()
    {
        // Both flags have to be set: one alone gives a sum of 1, which does not count as emitted.
        return store.value({"select FLAGEMIT + FAT from NFSAIDACAD where NUMORD = ?", numOrd}) == Value{2};
    }

    InvoicePrintOptions options;

private:
    int items_ = 0;
};

} // namespace korvel::test
