/*
 * Prints bank slips for a sale's open receivables through impboleto and checks paper, questions
 * and stored marks. The function finds the receivables borne by the bank, assigns the collection
 * account, asks whether to print, then prints each slip and repeats it until the user confirms.
 * Confirmed slips are marked in DOCDEORIGEM. Prompts have to be announced in the order in which
 * they appear, so each test also fixes the course of the dialogue.
 */
#include "fiscal/slips/bank_slips.h"
#include "platform/system/runtime_error.h"
#include "support/store/matches_file.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

constexpr Oid sale = 90000, bank = 50033, account = 50035, slipType = 50601;
constexpr auto notReady = "Impressora não está pronta ! Tentar novamente ?";

class BankSlipsTest : public StoreTest {
protected:
    // System name and terminal code get recognisable values, so that tests can see them unchanged
    // after printing.
    BankSlipsTest()
    {
        ws.branch.nContaBol = account;
        ws.program.sistema = "sis";
        ws.printing.mCodTerm = "7";
    }

    /// An open receivable of the sale, borne by the bank.
    void owe(Oid receivable, const QString& number, Oid customer = 50101, Oid type = slipType)
    {
        store.run({"insert into ITEM (OID, CODIGO) values (?, ?)", receivable, number});
        store.run({"insert into DOCDEORIGEM (OID, RTIPO, RSITUACAO, RDESTINATARIO, RMOEDA1, VALORNAMOEDA1, EMISSAO) "
                   "values (?, ?, 2347, ?, 50701, 1300, '20250310')",
                   receivable, type, customer});
        store.run({"insert into CONTAARECEBER (OID, RDOCDEORIGEM, RPORTADOR, VENCIMENTO) values (?, ?, ?, '20250409')",
                   receivable, sale, bank});
    }

    /// Prints the sale's one slip, and gives its lines.
    QStringList printedSlip(Oid codEndCob = oid::none)
    {
        // Fits a sale with exactly one slip to print, confirmed at the first try. The last job is
        // taken, since a test may print several times; a slip already marked is printed again.
        prompts.expect("Imprime Boleto?", Answer::Yes);
        prompts.expect("Impressão correta?", Answer::Yes);
        impboleto(ws, sale, codEndCob);
        return store.printJobs("BOL1").value(store.printJobs("BOL1").size() - 1).split('\n');
    }

    bool isMarked(Oid receivable)
    {
        return store.value({"select STATUSEMISSAO from DOCDEORIGEM where OID = ?", receivable}).flag();
    }
    Value accountOf(Oid receivable)
    {
        return store.value({"select RCONTADECOBRANCA from CONTAARECEBER where OID = ?", receivable});
    }
};

TEST_F(BankSlipsTest, TheDemoLayoutPrintsTheReviewedSlip)
{
    owe(90001, "000123A");
    EXPECT_THAT(printedSlip().join('\n'), MatchesFile("fiscal/expected/bank_slip.txt"));
    EXPECT_TRUE(isMarked(90001));
    EXPECT_EQ(accountOf(90001), account);

    EXPECT_EQ(ws.program.sistema, "sis");
    EXPECT_EQ(ws.printing.mCodTerm, "7");
    EXPECT_FALSE(ws.printing.gcErroBoleta);
}

TEST_F(BankSlipsTest, FieldsMoveShrinkAndVanishWithTheLayout)
{
    owe(90001, "000123A", 50102);
    // Lines and columns count from 1, so LI_NUMDUP 1 with CO_NUMDUP 5 puts the number on the first
    // line after four blanks. LI_SIMB 0 and SN_DTEMIS N drop their fields.
    store.run("update FORBOLECAD set LI_NUMDUP = 1, CO_NUMDUP = 5, TI_NUMDUP = 'Nº', TM_RAZSOC = 11, TM_VALDUP = 6, "
              "SN_DTEMIS = 'N', LI_NOMAGE = 18, CO_DTVENC = 79, LI_SIMB = 0, NUMLIN_ENT = 4");
    const QStringList lines = printedSlip();
    // Splitting gives one element more than there are line breaks, so 21 elements mean 20 breaks.
    ASSERT_EQ(lines.size(), 17 + 3 + 1);
    EXPECT_EQ(lines[0], "    Nº 000123A");
    // Column 79 leaves room for two characters of the due date 09/04/25, as a line ends at 80.
    EXPECT_EQ(lines[1], blanks(78) + "09");
    EXPECT_EQ(lines[3], "");
    // Amounts are cut from the left: 1.300,00 in six places leaves 300,00. Text is cut from the
    // right, so the name below ends after Construtora.
    EXPECT_EQ(lines[5], blanks(65) + "300,00");
    EXPECT_EQ(lines[14], " Construtora" + blanks(41) + "C.G.C.: 52.837.419/0001-04");

    store.run("update FORBOLECAD set TI_CGC = ' '");
    store.run("update ADITIVO set NVALOR = 50612 where RITEM = 50601 and RDEFINICAO = 22735"); // a fine
    const QStringList plain = printedSlip();
    EXPECT_EQ(plain[7], "");
    // With a blank title the number moves up to the field's own column, without a gap.
    EXPECT_EQ(plain[14], " Construtora" + blanks(41) + "52.837.419/0001-04");
}

TEST_F(BankSlipsTest, TheAddressIsTheInvoicesThenTheFirstForBillingThenTheMainOne)
{
    owe(90001, "1");
    store.run("insert into ITEM (OID, CID) values (90010, 26)");
    store.run("insert into ENDERECO (OID, RITEM, RCIDADE, RUA, NUMERO) values (90010, 50101, 50802, 'Rua Zinco', '5')");
    store.run("insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (90011, 90010, 40101)");
    // The address passed in comes first. Without one, the customer's first address classified for
    // billing is used.
    EXPECT_THAT(printedSlip(90010).value(15), HasText("Rua Zinco 5"));
    EXPECT_THAT(printedSlip().value(15), HasText("Hortênsias"));

    // Takes billing from the customer's other address, which leaves the new one as the first. Once
    // that loses its classification too, the main address is printed.
    store.run("delete from CLASSIFICACAO where RITEM = 52101 and RCATEGORIA = 40101");
    EXPECT_THAT(printedSlip().value(15), HasText("Rua Zinco 5"));
    store.run("delete from CLASSIFICACAO where OID = 90011");
    EXPECT_THAT(printedSlip().value(15), HasText("Hortênsias"));
}

TEST_F(BankSlipsTest, EachSlipIsPrintedUntilItIsConfirmed)
{
    owe(90001, "DUP-A");
    // A type equal to oid_tipo_dup itself gets no slip, and neither does a recipient who isn't a
    // customer; both are passed over without a question.
    owe(90002, "DUP-B", 50101, oid_tipo_dup);
    owe(90003, "DUP-C", 50201); // no customer
    owe(90004, "DUP-D");
    prompts.expect("Imprime Boleto?", Answer::Yes);
    // Two refusals make DUP-A come out three times, and the fourth answer belongs to DUP-D. The
    // first question is put once for the whole sale.
    for (const Answer answer : {Answer::No, Answer::No, Answer::Yes, Answer::Yes})
        prompts.expect("Impressão correta?", answer);
    impboleto(ws, sale);

    const QStringList jobs = store.printJobs("BOL1");
    ASSERT_THAT(jobs, testing::ElementsAre(HasText("DUP-A"), jobs.value(0), jobs.value(0), HasText("DUP-D")));
    EXPECT_TRUE(isMarked(90001) && isMarked(90004));
    EXPECT_FALSE(isMarked(90002) || isMarked(90003));
    EXPECT_EQ(accountOf(90002), oid::none);
    // One update for each confirmed slip; repeated prints cause none.
    EXPECT_EQ(wiretap.textsWith("STATUSEMISSAO").size(), 2);
}

TEST_F(BankSlipsTest, APrinterThatIsNotReadyMayBeTriedAgainOrGivenUp)
{
    owe(90001, "000123A");
    owe(90002, "000123B");
    owe(90003, "000123C");

    // As the global handler does. The printer is switched on after its first refusal, and fails again for good
    // once the first slip is out.
    int refusals = 0;
    // The flag is set while the error is handled, so a global handler can tell that the failure
    // came from a slip.
    const ErrorHandlerScope handler{[&](const RuntimeError& error) {
        EXPECT_EQ(error.code, ErrorCode::PrinterNotReady);
        EXPECT_TRUE(ws.printing.gcErroBoleta);
        if (++refusals == 1)
            store.setPrinterReady("BOL1", true);
        return Recovery::GoOn;
    }};
    store.setPrinterReady("BOL1", false);
    // Fires when the first slip is being marked, which makes the second slip the next to be
    // refused.
    wiretap.before("STATUSEMISSAO", [this] { store.setPrinterReady("BOL1", false); });

    prompts.expect("Imprime Boleto?", Answer::Yes);
    prompts.expect(notReady, Answer::Yes);
    prompts.expect("Impressão correta?", Answer::Yes);
    // Giving up ends the run: the third slip is neither tried nor asked about.
    prompts.expect(notReady, Answer::No);
    impboleto(ws, sale);

    store.setPrinterReady("BOL1", true);
    EXPECT_THAT(store.printed("BOL1"), MatchesFile("fiscal/expected/bank_slip.txt"));
    EXPECT_TRUE(isMarked(90001));
    EXPECT_FALSE(isMarked(90002) || isMarked(90003));
    EXPECT_EQ(ws.program.sistema, "sis");
}

TEST_F(BankSlipsTest, NothingIsSaidWhenTheBankHoldsNoOpenReceivableOfTheSale)
{
    owe(90001, "settled");
    owe(90002, "at the cash box");
    owe(90003, "of no sale");
    // Each receivable misses one condition: the first is no longer open, the second is borne by
    // another, the third has another document. No prompt is announced, so a question would be
    // unexpected.
    store.run("update DOCDEORIGEM set RSITUACAO = 2346 where OID = 90001");
    store.run("update CONTAARECEBER set RPORTADOR = 50031 where OID = 90002");
    store.run("update CONTAARECEBER set RDOCDEORIGEM = 7 where OID = 90003");
    impboleto(ws, sale);
    // A sale without a document must not pick up receivables that have none either.
    impboleto(ws, oid::none);
    EXPECT_EQ(store.printed("BOL1"), "");
}

TEST_F(BankSlipsTest, RefusalsPrintNothing)
{
    owe(90001, "1");
    prompts.expect("Imprime Boleto?", Answer::No);
    impboleto(ws, sale);
    // The collection account is stored before the question, so it stays even when printing is
    // declined.
    EXPECT_EQ(accountOf(90001), account);

    // A missing layout is reported before the user is asked whether to print.
    store.run("delete from FORBOLECAD");
    prompts.expect("Não existe formatador de boleta para este banco! ");
    impboleto(ws, sale);

    store.run("update ITEM set RESCOPO = 7 where OID = 50034");
    // The bearer no longer leads to a bank, which is reported ahead of the layout that is still
    // missing.
    store.run("update CONTAARECEBER set RPORTADOR = 7");
    prompts.expect("Local Portador não encontrado para emissão de boleta! ");
    impboleto(ws, sale);

    EXPECT_EQ(store.printed("BOL1"), "");
    EXPECT_FALSE(isMarked(90001));
}

} // namespace
} // namespace korvel::test
