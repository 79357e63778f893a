/*
 * Checks how AtualizaIR enters an invoice's income tax in LIVROIR and takes it out again. The
 * event decides whether there is one entry for the invoice or one per instalment, and instalments
 * are matched with the receivables that point to the invoice's document. The fixture stores an
 * invoice with two such receivables and a third that belongs to no document. Tests enter the tax
 * and compare the live entries as lines of text.
 */
#include "fiscal/rules/income_tax_book.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

class IncomeTaxBookTest : public StoreTest {
protected:
    // BASEIR is half of VALCONTAB, and that ratio gives the base of each instalment: 1015 ×
    // 1522.50 / 3045 = 507.50.
    IncomeTaxBookTest()
    {
        store.run("insert into NFSAIDACAD (NUMORD, FILIAL, DTEMIS, CODCLIE, VALCONTAB, BASEIR, ALIQIR, OIDDOCDEORIGEM) "
                  "values (9001, '02', '20250307', 50102, 3045, 1522.50, 1.5, 90000)");
        // Two receivables of the invoice, and one of no document.
        store.run("insert into ITEM (OID) values (90001), (90002), (90003)");
        store.run("insert into DOCDEORIGEM (OID) values (90001), (90002), (90003)");
        store.run("insert into CONTAARECEBER (OID, RDOCDEORIGEM, VENCIMENTO) values "
                  "(90001, 90000, '20250407'), (90002, 90000, '20250507'), (90003, 7, '20250607')");
    }

    // Every instalment is 1000 with 15 of tax, which is entered with a value of 1015. The 45 is
    // the tax of the whole invoice, used when it gets a single entry.
    void enter(Oid event, std::size_t instalments)
    {
        AtualizaIR(ws, 9001, "I", {event, 45, std::vector(instalments, IncomeTaxInstalment{1000, 15})});
    }

    /// Document, due date, situation, value, base and tax of each live entry.
    QStringList entries()
    {
        QStringList result;
        const Cursor rows =
            store.rows("select l.* from LIVROIR l join ITEM i on i.OID = l.OID where i.EXCLUIDO = 0 order by l.OID");
        // Entries whose ITEM is flagged EXCLUIDO are left out by the query, though their LIVROIR
        // rows still exist.
        for (const Row& row : rows) {
            QStringList cells{row["RDOCDEORIGEM"].describe(), row.date("VENCIMENTO").toShortText()};
            for (const char* column : {"RSITUACAO", "VALOR", "BASEDECALCULO", "VALORIMPOSTO"})
                cells << row.number(column).toString();
            result << cells.join(' ');
        }
        return result;
    }
};

TEST_F(IncomeTaxBookTest, OneEntryForTheInvoice)
{
    // The three instalments are ignored for this event: one entry carries the full 3045, dated
    // with the invoice's issue.
    enter(oid::irOnInvoice, 3);
    EXPECT_THAT(entries(), ElementsAre("90000 07/03/25 12306 3045 1522.5 45"));

    const Cursor entry = store.rows("select * from LIVROIR l join ITEM i on i.OID = l.OID");
    EXPECT_EQ(entry.integer("RFILIAL"), 50012);
    EXPECT_EQ(entry.integer("RCLIENTE"), 50102);
    // ALIQIR holds a percentage, the entry a fraction: 1.5 becomes 0.015.
    EXPECT_EQ(entry.number("ALIQUOTA"), 0.015_d);
    EXPECT_EQ(entry.integer("CID"), 212);
    EXPECT_EQ(entry.dateTime("CRIADOEM"), DateTime(Date(2025, 3, 10), 14, 5, 9));
}

TEST_F(IncomeTaxBookTest, InstalmentsPairWithTheReceivables)
{
    // As many instalments as receivables: each entry takes the document and due date of its own
    // receivable.
    enter(oid::irOnReceipt, 2);
    EXPECT_THAT(entries(), ElementsAre("90001 07/04/25 12304 1015 507.5 15", "90002 07/05/25 12304 1015 507.5 15"));
}

TEST_F(IncomeTaxBookTest, AnExtraInstalmentWasPaidAtTheSaleAndFurtherOnesAreDropped)
{
    // Four instalments meet two receivables. The first goes to the invoice's document at the issue
    // date, the next two to the receivables, and the fourth is dropped.
    enter(oid::irOnDueDate, 4);
    EXPECT_THAT(entries(), ElementsAre("90000 07/03/25 12306 1015 507.5 15", "90001 07/04/25 12306 1015 507.5 15",
                                       "90002 07/05/25 12306 1015 507.5 15"));
}

TEST_F(IncomeTaxBookTest, AnInvoiceWithoutValueOrDocumentTouchesNoStrangersReceivable)
{
    // Receivable 90003 also has 7 as its document, yet it must not be paired. The first instalment
    // goes to the invoice and the second is dropped. A VALCONTAB of 0 gives a base of 0 instead of
    // a division, and the deletion that follows leaves the entry alone.
    store.run("update NFSAIDACAD set VALCONTAB = 0, OIDDOCDEORIGEM = 7 where NUMORD = 9001");
    enter(oid::irOnDueDate, 2);
    AtualizaIR(ws, 9001, "E");
    EXPECT_THAT(entries(), ElementsAre("7 07/03/25 12306 1015 0 15"));
}

TEST_F(IncomeTaxBookTest, DeletingMarksOnlyTheInvoicesEntries)
{
    store.run("insert into ITEM (OID) values (90010)");
    // An entry of receivable 90003, which isn't the invoice's, has to survive the deletion.
    store.run("insert into LIVROIR (OID, RDOCDEORIGEM, VENCIMENTO) values (90010, 90003, '20250607')");
    enter(oid::irOnDueDate, 3);
    AtualizaIR(ws, 9001, "E");

    EXPECT_THAT(entries(), ElementsAre("90003 07/06/25 7 0 0 0"));
    // The three entries lie on the invoice and its two receivables. Deletion renames and flags
    // their ITEM rows and keeps the rows themselves.
    EXPECT_EQ(store.value("select count(*) from LIVROIR l join ITEM i on i.OID = l.OID where i.NOME = '#Apagado#'"), 3);
}

} // namespace
} // namespace korvel::test
