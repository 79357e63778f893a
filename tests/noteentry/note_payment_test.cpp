/*
 * Checks how an entry note is paid: how its value becomes dated instalments, how these are
 * discounted into the note's cost, and which bill numbers an instalment may take. The fixture
 * fills a store and one note, and the tests change the few fields they need before the call. Plans
 * are compared directly, whereas the vcacupart tests first queue answers and keystrokes, because
 * that call runs its whole dialogue before it returns. The bill tests go through vdupdesd, which
 * works on lists indexed by instalment: mnumdup for what was typed and xdupdesd for what a refusal
 * puts back.
 */
#include "datalayer/connection_container.h"
#include "datalayer/sql/sql.h"
#include "noteentry/payment/bills.h"
#include "noteentry/payment/instalment_plan.h"
#include "platform/embedded/inspection.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

constexpr Oid supplier{50201}, otherSupplier{50202}, thisNotesDocument{880001}, otherDocument{880002};

/// An entry note of R$ 100,00 issued on 31 January 2025, by a company, on condition 40 of the legacy table:
/// 30 % at emission, then two shares of what is left at 30 and 60 days.
class NotePaymentTest : public StoreTest {
protected:
    NotePaymentTest()
    {
        prepareNoteContext(ws);
        // Condition 40 names no percent for its later shares, so they split the rest evenly.
        // Condition 41 names one for each share, and these add up to only 99, so that something is
        // left to place.
        store.run({"insert into TABVENCCAD (CONDPAG, DESCRICAO, PERCENTR, PRAZOPA1, PRAZOPA2) "
                   "values (40, 'Entrada e 30/60', 30, 30, 60)"});
        store.run({"insert into TABVENCCAD (CONDPAG, DESCRICAO, PRAZOPA1, PRAZOPA2, PRAZOPA3, PERCPAR1, PERCPAR2, "
                   "PERCPAR3) values (41, 'Terços', 30, 60, 90, 33, 33, 33)"});
        // "S" makes vcacupart offer the plan and discount it; a test that sets "N" gets neither
        // the question nor the discount.
        note.mconprapgto = "S";
        note.mcondpag = "40";
        note.mdtemis = {2025, 1, 31};
        note.mvalcontab = 100;
        note.mcodfor = supplier;
        note.OIDDocdeOrigem = thisNotesDocument;
    }

    /// A bill of that number, of a document of that supplier.
    void bill(Oid oid, const QString& table, const QString& number, Oid document, Oid sender = supplier)
    {
        // One bill is three rows under a single OID: the number in ITEM, the sender in DOCDEORIGEM
        // and the link to the note's document in the payable or receivable table. The table name
        // is joined into the text because a placeholder can only stand for a value.
        store.run({"insert into ITEM (OID, CODIGO) values (?, ?)", oid, number});
        store.run({"insert into DOCDEORIGEM (OID, REMITENTE) values (?, ?)", oid, sender});
        store.run({"insert into " + table + " (OID, RDOCDEORIGEM) values (?, ?)", oid, document});
    }

    static std::vector<Decimal> amounts(const InstalmentPlan& plan)
    {
        std::vector<Decimal> result;
        for (const Instalment& instalment : plan)
            result.push_back(instalment.amount);
        return result;
    }

    NoteScreen note;
    FormDriver user;
};

TEST_F(NotePaymentTest, AConditionsPlanTakesItsPercentsAndSharesWhatIsLeft)
{
    // The order matters: the plan is built from the row the cursor stands on, first condition 40
    // and then, after goBottom on the copy, condition 41.
    const Cursor conditions =
        query(ws, ws.nhEmpresa, {"select * from TABVENCCAD where CONDPAG in (40, 41) order by CONDPAG"});
    const InstalmentPlan shares = conditionPlan(conditions, note.mdtemis, 100, 2);
    EXPECT_EQ(amounts(shares), (std::vector<Decimal>{30, 35, 35}));
    ASSERT_EQ(shares.size(), 3);
    EXPECT_EQ(shares[0].due, note.mdtemis);
    // Terms are counted in days from the issue: 28 days from 31 January end February, 31 more end
    // March, and the 60th is 1 April.
    EXPECT_EQ(shares[2].due, Date(2025, 4, 1));

    Cursor thirds = conditions;
    thirds.goBottom();
    EXPECT_EQ(amounts(conditionPlan(thirds, note.mdtemis, 100, 2)), (std::vector<Decimal>{34, 33, 33}))
        << "the cent left over goes to the first";

    // All the places of a condition fill: the one at emission, the further one and nine numbered ones.
    store.run({"update TABVENCCAD set PRAZOCAP = 10, PERCCAPR = 5, PRAZOPA3 = 90, PRAZOPA4 = 120, PRAZOPA5 = 150, "
               "PRAZOPA6 = 180, PRAZOPA7 = 210, PRAZOPA8 = 240, PRAZOPA9 = 270 where CONDPAG = 40"});
    // Read again, since the earlier cursor holds the row as it was before the update. Of 1000, 300
    // falls at emission and 50 at the further place, which leaves 650 for nine shares: eight of
    // 72.22 make 577.76 and the last one is 72.24.
    const Cursor eleven = query(ws, ws.nhEmpresa, {"select * from TABVENCCAD where CONDPAG = 40"});
    const InstalmentPlan all = conditionPlan(eleven, note.mdtemis, 1000, 2);
    ASSERT_EQ(all.size(), 11);
    EXPECT_EQ(all[1].amount, 50);
    EXPECT_EQ(all[2].amount, 72.22_d);
    Decimal sum;
    for (const Instalment& instalment : all)
        sum += instalment.amount;
    EXPECT_EQ(sum, 1000) << "the last share takes what is left";

    // A cursor with columns but no row is what an unknown condition yields; it must give an empty
    // plan rather than a single payment of the whole.
    EXPECT_TRUE(conditionPlan(Cursor{conditions.columns(), {}}, note.mdtemis, 100, 2).empty());
}

TEST_F(NotePaymentTest, EqualMonthlyInstalmentsGiveTheOddCentToTheFirst)
{
    InstalmentPlan plan(3);
    spreadMonthly(plan, note.mdtemis, 100);
    EXPECT_EQ(amounts(plan), (std::vector<Decimal>{33.34_d, 33.33_d, 33.33_d}));
    // There is no 31 February, so the first instalment rolls over to 1 March. The second follows
    // one month after that date, on 1 April, and not on 31 March as a count from the issue would
    // give.
    EXPECT_EQ(plan[0].due, Date(2025, 3, 1));
    EXPECT_EQ(plan[1].due, Date(2025, 4, 1));
}

TEST_F(NotePaymentTest, TheCostIsThePresentValueOfThePayments)
{
    // The rate is a percent for 30 days, compounded: 2 March is 30 days away, so 103 / 1.03 = 100.
    // In the next check 60 days give 106.09 / 1.0609 = 100, and the 50 due on the day of issue
    // counts in full.
    EXPECT_EQ(presentValue({{Date(2025, 3, 2), 103, 0}}, note.mdtemis, 3).rounded(10), 100);
    EXPECT_EQ(presentValue({{note.mdtemis, 50, 0}, {Date(2025, 4, 1), 106.09_d, 0}}, note.mdtemis, 3).rounded(10), 150);
}

TEST_F(NotePaymentTest, AnAcceptedPlanIsAskedOnceAndGivesTheCost)
{
    // At 3 % the plan of 30, 35 and 35 is worth 30 + 33.98 + 32.99 = 96.97.
    note.mtaxdef = 3;
    prompts.expect("Confirma processamento?", Answer::Yes);
    EXPECT_TRUE(vcacupart(ws, note, 0));
    // 30 now, 35 in 30 days and 35 in 60.
    EXPECT_EQ(note.mcusparger, 96.97_d);
    EXPECT_FALSE(ws.areas.isOpen("TabVenc"));

    // Where purchases are valued at their price, there is no question; a company's tax withheld is not paid.
    note.mconprapgto = "N";
    note.mtotirrf = 1.5_d;
    // No answer is queued for this call. The cost is the note's value less the tax withheld, 100 -
    // 1.50, until the supplier becomes a person ("F") and the tax is no longer taken off.
    EXPECT_TRUE(vcacupart(ws, note, 0));
    EXPECT_EQ(note.mcusparger, 98.50_d);
    note.mpessoafo = "F";
    EXPECT_TRUE(vcacupart(ws, note, 0));
    EXPECT_EQ(note.mcusparger, 100);
}

TEST_F(NotePaymentTest, WithoutInstalmentsTheCostIsTheNotesValue)
{
    struct Case {
        const char* condition;
        Decimal downPayment;
        int questions; // an unknown condition's empty plan is offered too
    };
    // A down payment of 10 leaves condition 40 with a single question, as a blank condition has.
    // The unknown condition 99 is asked about twice, first for its own empty plan.
    for (const Case& c : {Case{"40", 10, 1}, {"", 0, 1}, {"99", 0, 2}}) {
        const auto& [condition, downPayment, questions] = c;
        note.mcondpag = condition;
        // No lets no correction begin, as there is nothing to correct.
        for (int question = 0; question < questions; ++question)
            prompts.expect("Confirma processamento?", Answer::No);
        EXPECT_FALSE(vcacupart(ws, note, downPayment)) << condition;
        EXPECT_EQ(note.mcusparger, 100);
    }
}

TEST_F(NotePaymentTest, AConditionTableThatCannotBeReadIsSaidOnceAndLeavesTheNotesValue)
{
    wiretap.fail("TABVENCCAD", 3);
    prompts.expect("from tabvenccad");
    // Even a Yes after the failed read makes the call return false, and the cost stays at the full
    // 100.
    prompts.expect("Confirma processamento?", Answer::Yes);
    EXPECT_FALSE(vcacupart(ws, note, 0));
    EXPECT_EQ(note.mcusparger, 100);
}

TEST_F(NotePaymentTest, ADeclinedPlanBecomesMonthlyAndItsAmountsAreCorrectedUntilTheyAddUp)
{
    // Without a rate the dates have no effect on the cost, so the final check depends on the
    // corrected amounts alone.
    note.mtaxdef = 0;
    prompts.expect("Confirma processamento?", Answer::No); // the condition's plan
    prompts.expect("Confirma processamento?", Answer::No); // the monthly one: to be corrected
    // 33,34 + 33,33 + 33,33: the first is made 40, which is too much; then the third 26,66.
    user.expectForm("Parcelas")
        .expectText("33,34")
        .expectText("01/03/2025")
        .expectText("Soma 100,00 de 100,00")
        .press(Qt::CTRL | Qt::Key_A)
        .type("40\n\n\n")
        .expectForm("Parcelas")
        .expectText("40,00")
        .expectText("Soma 106,66 de 100,00")
        .press(Qt::Key_Down)
        .press(Qt::Key_Down)
        .press(Qt::Key_Up)
        .press(Qt::Key_Down)
        .press(Qt::CTRL | Qt::Key_A)
        .type("26,67\n");
    // The first correction adds up to 40 + 33.33 + 33.33 = 106.66, so the form comes back after
    // this warning. The arrow keys then end on the third row, where 26.67 brings the sum to 100.00
    // and only the question is left.
    prompts.expect("Soma dos pagamentos difere do valor da nota");
    prompts.expect("Confirma processamento?", Answer::Yes);
    EXPECT_TRUE(vcacupart(ws, note, 0));
    EXPECT_EQ(note.mcusparger, 100) << "at no rate, what is paid";
}

TEST_F(NotePaymentTest, ABillNumberIsRefusedWhereAnotherDocumentOrInstalmentHasIt)
{
    bill(880101, "CONTAAPAGAR", "123", otherDocument);
    bill(880102, "CONTAAPAGAR", "12", otherDocument);
    bill(880103, "CONTAAPAGAR", "77", otherDocument, otherSupplier);
    bill(880104, "CONTAAPAGAR", "55", thisNotesDocument);
    bill(880105, "CONTAARECEBER", "456", otherDocument);
    bill(880106, "CONTAARECEBER", "88", thisNotesDocument);
    struct Case {
        Bills kind;
        QString number;
        QString warning;
    };
    const Case cases[] = {
        {Bills::Payable, "12", "Duplicata já Cadastrada!"}, // though "123" may come first
        {Bills::Payable, "1", ""},                          // only the whole number counts
        {Bills::Payable, "77", ""},                         // another supplier's
        {Bills::Payable, "55", ""},                         // the note's own, altered
        {Bills::Receivable, "45", "Duplicata já Cadastrada!"},
        {Bills::Receivable, "4_", ""}, // stands for itself, as "%" does
        {Bills::Receivable, "%", ""},
        {Bills::Receivable, "88", ""},
        {Bills::Receivable, " ", "-"}, // refused without a word
    };
    for (const Case& c : cases) {
        // Both lists are set anew for each case, because an accepted number replaces the one
        // remembered. Payables match the whole number, while receivables match its beginning, so
        // "45" is refused on account of "456".
        note.mnumdup = {"A1", c.number};
        note.xdupdesd = {"A1", "B1"};
        if (!c.warning.isEmpty() && c.warning != "-")
            prompts.expect(c.warning);
        EXPECT_EQ(vdupdesd(ws, note, 1, c.kind), c.warning.isEmpty()) << qPrintable(c.number);
        // A refusal with a warning puts back "B1", the number remembered for that instalment; the
        // blank one is refused too but stays as typed.
        EXPECT_EQ(note.mnumdup[1], c.warning.isEmpty() || c.warning == "-" ? c.number : "B1");
    }
}

TEST_F(NotePaymentTest, BillNumbersAreSoughtFromTheIndexOfCodes)
{
    const Handle server = connectNamed(store.folder(), "hv", store.clock).handle;
    for (const Bills kind : {Bills::Payable, Bills::Receivable}) {
        note.mnumdup = {"4711"};
        note.xdupdesd = {""};
        // Emptied for each kind, so that the first statement recorded below is the search for this
        // kind and not the one before it.
        wiretap.sent.clear();
        ASSERT_TRUE(vdupdesd(ws, note, 0, kind));
        ASSERT_FALSE(wiretap.sent.empty());
        const std::string plan = embedded::queryPlan(*server, wiretap.sent.front()).toStdString();
        EXPECT_THAT(plan, testing::HasSubstr("ITEM_CODIGO"));
        // SCAN in a plan means a table read row by row, so one unindexed step anywhere in the
        // search fails the test.
        EXPECT_THAT(plan, testing::Not(testing::HasSubstr("SCAN")));
    }
}

TEST_F(NotePaymentTest, OnOracleABillNumberBeginsAReceivableInCapitals)
{
    ws.server.sServidor = "ORACLE";
    wiretap.recordOnly();
    note.mnumdup = {"ab_1"};
    note.xdupdesd = {""};
    EXPECT_TRUE(vdupdesd(ws, note, 0, Bills::Receivable));
    const Statement& sent = wiretap.sent.back();
    EXPECT_THAT(sent.text().toStdString(), testing::HasSubstr("upper(CODIGO) like ?"));
    // The typed text is put in capitals, its underscore is escaped so that it does not match any
    // character, and the only wildcard is the final percent sign.
    EXPECT_EQ(sent.values().front(), "AB\\_1%");
}

TEST_F(NotePaymentTest, EachInstalmentKeepsItsOwnAcceptedNumber)
{
    note.mnumdup = {"901", "", ""};
    ASSERT_TRUE(vdupdesd(ws, note, 0, Bills::Payable));
    // Emptied after the first acceptance, so whatever is recorded next can only come from the
    // repeated call.
    wiretap.sent.clear();
    ASSERT_TRUE(vdupdesd(ws, note, 0, Bills::Payable));
    EXPECT_THAT(wiretap.sent, testing::IsEmpty()) << "the number just accepted is not sought again";

    note.mnumdup[1] = "902";
    ASSERT_TRUE(vdupdesd(ws, note, 1, Bills::Payable));
    // The second's number on the third is refused, and again when typed again; the third keeps its own.
    for (int time = 0; time < 2; ++time) {
        note.mnumdup[2] = "902";
        prompts.expect("Já Existe Duplicata com Este Número!");
        // This clash is found among the note's own instalments, as no stored bill has the number.
        // A refused number must not be remembered as accepted, or the second round would let it
        // pass.
        EXPECT_FALSE(vdupdesd(ws, note, 2, Bills::Payable));
        EXPECT_EQ(note.mnumdup, (QStringList{"901", "902", ""}));
    }
    // And the first's, typed on the second, is refused there although the first accepted it.
    note.mnumdup[1] = "901";
    prompts.expect("Já Existe Duplicata com Este Número!");
    EXPECT_FALSE(vdupdesd(ws, note, 1, Bills::Payable));
    EXPECT_EQ(note.mnumdup[1], "902");
}

TEST_F(NotePaymentTest, AnInstalmentValueMustBeAboveZeroAndTheTotalCountsThemAll)
{
    note.mvalordup = {40, 0, 25.5_d};
    EXPECT_FALSE(vvaldup(note, 0));
    // The total is taken from the whole list, 40 + 0 + 25.5, even though the value passed in was
    // refused.
    EXPECT_EQ(note.mtotdup, 65.5_d);
    EXPECT_TRUE(vvaldup(note, 25.5_d));
    EXPECT_FALSE(vvaldup(note, -1));
}

TEST_F(NotePaymentTest, BillNumbersAreSearchedFromTheIndexOfCodes)
{
    const Handle server = connectNamed(store.folder(), "hv", store.clock).handle;
    for (const Bills kind : {Bills::Receivable, Bills::Payable}) {
        // Here the statement is built directly, without vdupdesd. The underscore has to be escaped
        // for a search by beginning, and that must not cost the use of the index.
        const std::string plan =
            embedded::queryPlan(*server, billsNumbered(ws, kind, "12_", thisNotesDocument)).toStdString();
        EXPECT_THAT(plan, testing::HasSubstr("ITEM_CODIGO"));
        EXPECT_THAT(plan, testing::Not(testing::HasSubstr("SCAN")));
    }
}

} // namespace
} // namespace korvel::test
