/*
 * Checks how an invoice gets its number while it is printed, and that the number reaches the
 * related rows, the receivables' codes and the paper together. The fixture blanks the invoice's
 * number so that a print has to draw one from the counter. Failures and rival desks are staged by
 * hooking into chosen SQL statements, and the tests then compare counter, unique keys, rows and
 * occurrence log. One test runs two real processes against the same store, and the last covers a
 * note program with numbers of its own.
 */
#include "datalayer/printers.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/occurrence_log.h"
#include "datalayer/services/parameters.h"
#include "fiscal/invoice/invoice_test.h"
#include "support/store/processes.h"

namespace korvel::test {
namespace {

/// The branch's last invoice was 001000.
class InvoiceNumberingTest : public InvoiceTest {
protected:
    InvoiceNumberingTest()
    {
        setHeader({{"NUMNOTA", " "}});
        addItem("00011");
        for (const char* table : {"CFOSAIDCAD", "CFOENTRCAD"})
            add(table, {{"NUMORD", numOrd}, {"CFO", "5102"}});
        // The rows of the entry side let the tests see whether the number goes there too; for most
        // kinds of invoice it must not.
        for (const char* table : {"NFENTRACAD", "ITNFENTCAD"})
            add(table, {{"NUMORD", numOrd}});
    }

    QString column(const Statement& search)
    {
        QStringList values;
        // Blank values still take their place between the separators, so "000101  " means one code
        // followed by two empty ones.
        for (const Row& row : store.rows(search))
            values << (row.at(0).type() == Value::Type::Text ? row.at(0).text().trimmed() : row.at(0).describe());
        return values.join(' ');
    }
    QString numberIn(const QString& table)
    {
        return column({"select NUMNOTA from " + table + " where NUMORD = ?", numOrd});
    }
    QString documentCodes()
    {
        // The document's own code comes first, then those of its receivables in the order they
        // were added.
        return column({"select CODIGO from ITEM where OID between ? and ? order by OID", document, document + 9});
    }

    QString occurrences()
    {
        QFile log{ws.path(occurrenceFileName(ws))};
        // A log that cannot be opened reads as empty, which suits the tests that expect no entry.
        return log.open(QIODevice::ReadOnly) ? fromWindows1252(log.readAll()) : QString{};
    }

    bool printAs(const QString& psistema)
    {
        // The job is an object with the scope of this call, so it is gone before the caller looks
        // at the printed text.
        const PrintJob job{ws};
        return ImprimeNota(ws, numOrd, psistema, {{"mnumnota"}}, options);
    }
};

TEST_F(InvoiceNumberingTest, TheFirstFreeNumberReachesEveryRowAndThePaper)
{
    // Takes the key of 001001 beforehand. The counter still stands at 001000, so the first draw
    // collides and 001002 is the next to try.
    fAlterarChaveUnica(ws, fObterNovoOID(ws), KeyKind::NumNfSai, "01001001       1");
    // The middle receivable has a code already and keeps it. It does not use up a suffix either:
    // the third one gets -2.
    addReceivables({{"", 10}, {"OWN", 10}, {"", 10}});
    store.run({"insert into ACAOFINANCEIRA (OID, RATOFINANCEIRO, RCONTA) values (880020, 880021, ?)", document});
    store.run("insert into FATOFINANCEIRO (OID, RATOFINANCEIRO, HISTORICO)"
              " values (880022, 880021, 'NF { Nota Fiscal }, { Documento }')");

    const QString printed = print();
    EXPECT_THAT(printed, testing::AllOf(HasText("Nº     001002"), HasText("01/001002-2")));
    for (const char* table : {"NFSAIDACAD", "ITNFSAICAD", "CFOSAIDCAD"})
        EXPECT_EQ(numberIn(table), "001002") << table;
    EXPECT_EQ(numberIn("NFENTRACAD"), "");
    EXPECT_EQ(documentCodes(), "001002 01/001002-1 OWN 01/001002-2");
    EXPECT_EQ(column("select HISTORICO from FATOFINANCEIRO where OID = 880022"), "NF 001002, 01/001002-1");

    // A reprint gives the same paper and draws no new number.
    EXPECT_EQ(print(), printed);
    EXPECT_EQ(readCounter(ws, "NUMATUALNF", 50011), "001002");
}

TEST_F(InvoiceNumberingTest, TheBranchSaysWhetherAndHowThingsAreNumbered)
{
    addReceivables({{"", 10}, {"", 10}});
    store.setParameter("NUMAUTNF", "N");
    print();
    EXPECT_EQ(numberIn("NFSAIDACAD"), "");

    store.setParameter("NUMAUTNF", "S");
    store.setParameter("DUPLINF", "N");
    print(InvoiceKind::Service);
    // Services have a counter of their own, hence 000101. With DUPLINF off the two receivables
    // stay without codes.
    EXPECT_EQ(documentCodes(), "000101  ");

    // The blank number makes the invoice due for numbering again. Under type 901 the number also
    // goes to the entry tables, and the two parameters below remove the branch prefix and turn -1,
    // -2 into -A, -B.
    setHeader({{"NUMNOTA", " "}, {"TPO", "901"}});
    store.setParameter("DUPLINF", "S");
    store.setParameter("CODFILDUPL", "N");
    store.setParameter("DESDOBDUP", "S");
    print();
    EXPECT_EQ(documentCodes(), "001001 001001-A 001001-B");
    for (const char* table : {"NFENTRACAD", "ITNFENTCAD", "CFOENTRCAD"})
        EXPECT_EQ(numberIn(table), "001001") << table;
}

TEST_F(InvoiceNumberingTest, AFailureLeavesNoHalfNumberedInvoiceAndGivesItsNumberBack)
{
    addReceivables({{"", 10}});
    prompts.allow("");
    // The failures strike at different depths, the last one at the commit itself. Each pass must
    // leave everything as it found it, because the next pass and the final print rely on the same
    // starting point.
    for (const char* failing : {"update ADITIVO", "update CFOSAIDCAD", "from ACAOFINANCEIRA", "commit transaction"}) {
        SCOPED_TRACE(failing);
        wiretap.fail(failing);
        EXPECT_FALSE(ImpNota(ws, numOrd));
        EXPECT_EQ((numberIn("NFSAIDACAD") + numberIn("ITNFSAICAD") + documentCodes()).trimmed(), "");
        EXPECT_EQ(readCounter(ws, "NUMATUALNF", 50011), "001000");
        EXPECT_EQ(store.value("select count(*) from CHAVEUNICA where DESCRICAO like '%001001%'"), 0);
    }
    print();
    // The number given back is used after all, and a single receivable gets no suffix.
    EXPECT_EQ(documentCodes(), "001001 01/001001");
    EXPECT_THAT(occurrences(), testing::Not(HasText("sem uso")));
}

TEST_F(InvoiceNumberingTest, ANumberThatAnotherDeskHasNumberedPastIsRecordedAsUnused)
{
    addReceivables({{"", 10}});
    prompts.allow("");
    Desk other{store};
    // Moves the counter on while this desk is holding 001001. Setting it back would then repeat
    // numbers up to 001005, so the unused number is logged and the counter stays.
    wiretap.before("update CFOSAIDCAD", [&] { advanceCounter(other.ws, "001005", "NUMATUALNF", 50011); });
    wiretap.fail("update CFOSAIDCAD");
    EXPECT_FALSE(ImpNota(ws, numOrd));

    EXPECT_EQ(readCounter(ws, "NUMATUALNF", 50011), "001005");
    EXPECT_THAT(occurrences(),
                testing::AllOf(HasText("nota fiscal nº 001001, série 1 da filial 01"), HasText("sem uso")));
}

TEST_F(InvoiceNumberingTest, AnInvoiceThatAnotherDeskHasJustNumberedKeepsThatNumber)
{
    Desk other{store};
    // The other desk completes the whole print just before this one claims its key. It gets
    // 001002, since 001001 has been drawn here already.
    wiretap.before("CHAVEUNICA", [&] { EXPECT_TRUE(ImpNota(other.ws, numOrd)); });
    // What this desk read of the invoice says unmarked, and its print is in the spool: it asks before a second one.
    prompts.expect("A nota fiscal 001002 já foi impressa, mas a impressão não foi confirmada.", Answer::Yes);
    EXPECT_THAT(print(), HasText("001002"));
    EXPECT_EQ(numberIn("ITNFSAICAD"), "001002");
    // The number drawn here went unused, and the other desk's is the last.
    EXPECT_THAT(occurrences(), HasText("nota fiscal nº 001001"));
}

TEST_F(InvoiceNumberingTest, TwoProcessesShareTheNumbersWithoutGapsOrRepeats)
{
    constexpr int each = 10;
    QStringList expected;
    for (int invoice = 0; invoice < 2 * each; ++invoice) {
        addInvoice(8000 + invoice, " ");
        // Twenty invoices should receive 001001 to 001020. Comparing the sorted list shows a gap
        // as well as a repeat.
        expected << "00" + QString::number(1001 + invoice);
    }
    // Process 0 prints 8000 to 8009 and process 1 prints 8010 to 8019. They never touch the same
    // invoice and compete for the counter alone.
    inProcesses(store, 2, [](Desk& desk, int number) {
        for (int invoice = 0; invoice < each; ++invoice)
            EXPECT_TRUE(ImpNota(desk.ws, 8000 + number * each + invoice));
        return QStringList{};
    });
    EXPECT_EQ(column("select NUMNOTA from NFSAIDACAD where NUMORD >= 8000 and FLAGEMIT = 1 order by NUMNOTA"),
              expected.join(' '));
    EXPECT_EQ(store.printJobs("CHK1").size(), 2 * each);
}

TEST_F(InvoiceNumberingTest, ANoteProgramPrintsOnceAndHandsEachCodedUnitOverOnce)
{
    store.setParameter("TRATAR_CODIGO_HEXA", "S");
    addItem("00011");
    // An empty list still creates the document, whose name is checked below.
    addReceivables({});
    setHeader({{"NUMPED", 9500}, {"TPO", "901"}, {"FILTRANSF", "02"}, {"HISTORICO", "Remessa"}});
    add("ITEMHEXCAD", {{"CODHEXA", "A1"}, {"CODPRO", "00011"}, {"FILIAL", "01"}, {"NUMPED", 9500}});

    EXPECT_TRUE(printAs("KOR2"));
    // A second print is refused until tlNFConsum is set, and the repeat then carries the same
    // number.
    EXPECT_FALSE(printAs("KOR2"));
    options.tlNFConsum = true;
    EXPECT_TRUE(printAs("KOR2"));

    EXPECT_EQ(store.printed("PRN").simplified(), "000001 000001");
    EXPECT_EQ(column({"select NOME from ITEM where OID = ?", document}), "Remessa");
    EXPECT_EQ(column("select NOTASAI from ITEMHEXCAD where NUMPED = 9500"), "000001");
    EXPECT_EQ(column("select NOTAENT from ITEMHEXCAD where FILIALENT = '02'"), "000001");
    // Two entries in all, so the permitted reprint has not recorded the unit's handover again.
    EXPECT_EQ(column("select TIPODOCUMENTO from HISTORICOHEXA where HEXA = 'A1'"), "1 4");
}

} // namespace
} // namespace korvel::test
