/*
 * Tests how a note's values are split over a tree of accounts and how the result is recorded. One
 * group calls RecalcularValoresRateio on trees filled by hand; the other stores mappings, template
 * rows and a note, runs LancarRateioGerencial, and compares the facts and paths left in the
 * database. The allocation form is passed in as a function, so a test can forbid it, count its
 * openings or play the user's part. Some tests make a chosen statement fail through the wiretap
 * and check what remains. Tests that undo an allocation with ExcluirRateioGerencial first store
 * the note's NFSAIDACAD row.
 */
#include "allocation_fixture.h"
#include "datalayer/services/operation_types.h"
#include "fiscal/rules/note_support.h"
#include "support/audit/audit.h"

namespace korvel::test {
namespace {

/// A form that must not open.
const AllocationForm noForm = [](AllocationTree&, const AllocationRequest& request) {
    // ADD_FAILURE marks the test as failed but does not stop it, so the allocation still gets a
    // valid exit and the later expectations are checked too.
    ADD_FAILURE() << "the form opened for chart " << request.chart;
    return FormExit::Cancelled;
};

// One row of a level as fill takes it. An empty account stands for a row that has none. The
// figures are text and pass through number(), so a share such as 33.3333333 has exactly the digits
// written.
struct Level {
    const char* account;
    const char* percentage;
    const char* value = "0";
};

// Appends the rows under one parent. The default 7 is the parent of first-level rows; for a deeper
// level the caller passes the oid of the row above.
void fill(Cursor& level, const std::vector<Level>& rows, Oid parent = 7)
{
    // The counter is never reset, so no two rows get the same oid, even across trees and tests. A
    // braced list is evaluated from left to right: the first row takes account 501 and oid 2, the
    // next account 503 and oid 4. A row without account has account 0 and uses up one number only.
    static Oid oid = 0;
    for (const Level& row : rows)
        level.append({{"conta", row.account},
                      {"oidconta", QString{row.account}.isEmpty() ? 0 : 500 + (++oid)},
                      {"oid", ++oid},
                      {"oidfiltropai", parent},
                      {"percentual", number(row.percentage)},
                      {"valor", number(row.value)}});
}

// Lists the visible rows' values with two decimals, so that 3.00 and 3 do not differ by spelling.
QStringList values(const Cursor& level)
{
    QStringList shown;
    for (const Row& row : level)
        shown << row.number("valor").toString(2);
    return shown;
}

// When the percentages of a group come to exactly 100, the cents that rounding loses or gains go
// to its last row with an account. Any other group keeps its rounded values: three times
// 33.3333333 percent of 100 stays at 99.99.
TEST(AllocationTreeTest, ValuesFollowPercentagesAndOnlyAGroupOfExactlyAHundredIsBalanced)
{
    struct Case {
        const char* name;
        std::vector<Level> rows;
        const char* reference;
        QStringList expected;
    };
    // For 10.01 the shares round to 3.00, 3.00 and 4.00, and the missing cent makes the last 4.01.
    // For 0.05 they round to 0.02 and 0.04, a cent too much, which comes off row 2 because row 3
    // has no account. For -0.03 both halves round away from zero to -0.02, so the last one is
    // brought back to -0.01.
    const std::vector<Case> cases{
        {"thirds", {{"1", "33.3333333"}, {"2", "33.3333333"}, {"3", "33.3333333"}}, "100", {"33.33", "33.33", "33.33"}},
        {"rounded short", {{"1", "30"}, {"2", "30"}, {"3", "40"}}, "10.01", {"3.00", "3.00", "4.01"}},
        {"last row without account", {{"1", "30"}, {"2", "70"}, {"", "0"}}, "0.05", {"0.02", "0.03", "0.00"}},
        {"negative", {{"1", "50"}, {"2", "50"}}, "-0.03", {"-0.02", "-0.01"}},
    };
    for (const Case& test : cases) {
        AllocationTree tree;
        fill(tree.Plano1, test.rows);
        RecalcularValoresRateio(tree, 1, number(test.reference));
        EXPECT_EQ(values(tree.Plano1), test.expected) << test.name;
    }
}

// Halves of 0.03 round to 0.02 each, so account 2 gives up a cent and ends at 0.01. Its children
// must add up to that corrected value: halves of 0.01 round to 0.01 each, and the last child drops
// to 0.00. Account 221 follows its parent 22 down to 0.00.
TEST(AllocationTreeTest, ADifferenceOnAParentPassesToItsLastChildAndTheCurrentRowsStay)
{
    AllocationTree tree;
    fill(tree.Plano1, {{"1", "50"}, {"2", "50"}});
    tree.Plano1.goBottom();
    // The parent oid is read from the current row, so Plano1 has to stand on account 2 here. On
    // the next line Plano2 stands on 22, the row appended last.
    fill(tree.Plano2, {{"21", "50"}, {"22", "50"}}, tree.Plano1.integer("oid"));
    fill(tree.Plano3, {{"221", "100"}}, tree.Plano2.integer("oid"));
    // The walk over the tree starts from row 1 and ends on row 2, so the row number checked below
    // shows whether the position was put back.
    tree.Plano1.goTop();

    RecalcularValoresRateio(tree, 1, 0.03_d);
    EXPECT_EQ(tree.Plano1.rowNumber(), 1);
    EXPECT_EQ(values(tree.Plano1), (QStringList{"0.02", "0.01"}));
    tree.Plano1.goBottom();
    EXPECT_EQ(values(tree.Plano2), (QStringList{"0.01", "0.00"}));
    EXPECT_EQ(values(tree.Plano3), (QStringList{"0.00"}));
}

TEST(AllocationTreeTest, PercentagesFromValuesAreCappedAndNeverDivideByZero)
{
    AllocationTree tree;
    fill(tree.Plano1, {{"1", "0", "25"}, {"2", "0", "150"}});
    tree.Plano1.goTop();
    fill(tree.Plano2, {{"11", "0", "5"}}, tree.Plano1.integer("oid"));
    // First-level percentages are shares of the reference: 25 of 100 gives 25, and 150 of 100 is
    // held at 100. A child is measured against its parent's value instead, so 5 of 25 gives 20.
    RecalcularValoresRateio(tree, 1, 100, Recompute::Percentages);
    EXPECT_EQ(tree.Plano1.row(1).number("percentual"), 25);
    EXPECT_EQ(tree.Plano1.row(2).number("percentual"), 100);
    EXPECT_EQ(tree.Plano2.row(1).number("percentual"), 20);

    // A reference of zero sets the percentage to 0; the 25 from the call before must not survive.
    RecalcularValoresRateio(tree, 1, 0, Recompute::Percentages);
    EXPECT_EQ(tree.Plano1.row(1).number("percentual"), 0);
}

using LancarRateioGerencialTest = AllocationTest;

// Of 100.01, 60 percent rounds to 60.01 and 40 percent to 40.00. The 60.01 splits into 20.00 and
// 40.01 one level down, and the 40.00 passes whole to its only child, so the leaves add up to the
// note's value again.
TEST_F(LancarRateioGerencialTest, CompleteTemplatesAreRecordedWithoutTheFormAndAddUpOnEveryLevel)
{
    // The last argument is the sign of the mapping, which the movement must carry as SINAL.
    const Oid payment = mapping(source::termPayment, branch, -1);
    const Oid stores = templateRow(payment, chart, 91102, "60");
    templateRow(payment, chart, 91201, "33.3333333", stores);
    templateRow(payment, chart, 91202, "66.6666667", stores);
    const Oid depot = templateRow(payment, chart, 91104, "40");
    templateRow(payment, chart, 91202, "100", depot);
    exitNote("100.01");

    EXPECT_EQ(LancarRateioGerencial(ws, "S", noForm).movements, 1);

    EXPECT_EQ(facts(), (QStringList{"91102>91201=20.00", "91102>91202=40.01", "91104>91202=40.00"}));
    // A single movement holds the whole value of the source; the split is in its three facts.
    const Cursor movement = store.rows("select * from MOVIMENTOGERENCIAL_R");
    ASSERT_EQ(movement.visibleCount(), 1);
    EXPECT_EQ(movement.trimmed("NOME"), "1");
    EXPECT_EQ(movement.integer("CID"), 182);
    EXPECT_EQ(movement.integer("RFONTEDOVALOR"), source::termPayment);
    EXPECT_EQ(movement.integer("RORIGEM"), 93000);
    EXPECT_EQ(movement.integer("RFILIAL"), branch);
    EXPECT_EQ(movement.number("VALOR"), 100.01_d);
    EXPECT_EQ(movement.integer("SINAL"), -1);
    EXPECT_EQ(movement.trimmed("DOCUMENTO"), "000123");
    EXPECT_EQ(movement.date("DATA"), (Date{2025, 3, 9}));
    EXPECT_EQ(store.value("select sum(VALOR) from FATOGERENCIAL"), 100.01_d);
    // Each path row is its own, numbered in the order of the walk and carrying its leaf's share.
    EXPECT_EQ(store.value("select count(*) from FILTRODERATEIO where RFATOGERENCIAL <> 7"), 6);
    // Three leaves of two levels give six rows. CHAVE numbers the tree's nodes, not the rows: the
    // first account is 1 and its children are 2 and 3, so 1 comes back in the second path. The
    // other account is 4 and its child 5. RFATOGERENCIAL is 7 on template rows, which keeps them
    // out of this list.
    QStringList paths;
    for (const Row& row :
         store.rows("select CHAVE, PERCENTUAL from FILTRODERATEIO where RFATOGERENCIAL <> 7 order by OID"))
        paths << QString::number(row.integer("CHAVE")) + ":" + row.number("PERCENTUAL").toString();
    EXPECT_EQ(paths, (QStringList{"1:33.3333333", "2:33.3333333", "1:66.6666667", "3:66.6666667", "4:100", "5:100"}));
}

// Two template rows on one chart, of which the second varies. The form is skipped only when the
// shares reach 100 and each row has an account that can be used.
TEST_F(LancarRateioGerencialTest, TheFormOpensWhenTheTemplatesLeaveSomethingOpen)
{
    struct Case {
        const char* name;
        Oid account;
        const char* percentage;
        bool opens;
    };
    const std::vector<Case> cases{
        {"complete", 91302, "50", false},
        {"short of a hundred", 91302, "49.99", true},
        {"left to the user", allocation::placeholderUser, "50", true},
        {"branch account without association", allocation::placeholderBranch, "50", true},
        {"removed account", 99999, "50", true},
    };
    for (const Case& test : cases) {
        // Each case needs templates of its own; rows left from the case before would add to the
        // percentages.
        store.run("delete from TPOCONTABILIZA");
        store.run("delete from FILTRODERATEIO");
        const Oid payment = mapping(source::termPayment);
        templateRow(payment, simple, 91301, "50");
        templateRow(payment, simple, test.account, test.percentage);
        // The note is entered once, because its work area stays open from case to case.
        if (ws.areas["NFSaida"].isEmpty())
            exitNote("10");

        int opened = 0;
        LancarRateioGerencial(ws, "S", [&](AllocationTree& tree, const AllocationRequest& request) {
            ++opened;
            EXPECT_EQ(request.chart, simple);
            EXPECT_EQ(request.value, 10);
            EXPECT_EQ(request.source, source::termPayment);
            EXPECT_EQ(request.document, "000123");
            // The form gets both rows, also the one whose account could not be settled, so that
            // the user can complete it.
            EXPECT_EQ(tree.Plano1.visibleCount(), 2);
            return FormExit::Cancelled;
        });
        EXPECT_EQ(opened, test.opens ? 1 : 0) << test.name;
    }
    // The form is always cancelled here and a cancelled form records nothing, so the one movement
    // is that of the complete case.
    EXPECT_EQ(store.value("select count(*) from MOVIMENTOGERENCIAL"), 1);
}

// The placeholder sits on the second level, below 91102, and must become 91201. Since noForm fails
// the test when called, the account has to be found without the user.
TEST_F(LancarRateioGerencialTest, ABranchPlaceholderTakesTheBranchsAccountOfItsLevelsChart)
{
    const Oid payment = mapping(source::termPayment);
    const Oid stores = templateRow(payment, chart, 91102, "100");
    templateRow(payment, chart, allocation::placeholderBranch, "100", stores);
    // Only row 94003 fits in every column. The others each miss on one point: 94001 has source 7,
    // 94002 has category 7, 94004 names 91104, which the templates use on the first level, and
    // 94005 belongs to item 50012.
    store.run({"insert into CONTAASSOCIADA (OID, RITEM, RFONTEDOVALOR, RCATEGORIA, RCONTACONTABIL) values"
               " (94001, ?, 7, 2124, 91202), (94002, ?, ?, 7, 91203), (94003, ?, ?, 2124, 91201),"
               " (94004, ?, ?, 2124, 91104), (94005, 50012, ?, 2124, 91202)",
               branch, branch, source::termPayment, branch, source::termPayment, branch, source::termPayment,
               source::termPayment});
    exitNote("10");

    LancarRateioGerencial(ws, "S", noForm);
    EXPECT_EQ(facts(), QStringList{"91102>91201=10.00"});
}

// An association for the branch exists, but the placeholder on the first level of this chart does
// not take its account 91301.
TEST_F(LancarRateioGerencialTest, ABranchPlaceholderBeyondTheChartsLevelsOpensTheForm)
{
    const Oid payment = mapping(source::termPayment);
    templateRow(payment, simple, allocation::placeholderBranch, "100");
    store.run({"insert into CONTAASSOCIADA (OID, RITEM, RFONTEDOVALOR, RCATEGORIA, RCONTACONTABIL) values"
               " (94001, ?, 7, 2124, 91301)",
               branch});
    exitNote("10");
    int opened = 0;
    LancarRateioGerencial(ws, "S", [&](AllocationTree& tree, const AllocationRequest&) {
        ++opened;
        // The placeholder does not reach the form as an account: the row arrives with noAccount
        // and an empty mask.
        EXPECT_EQ(tree.Plano1.integer("oidconta"), noAccount);
        EXPECT_EQ(tree.Plano1.trimmed("conta"), "");
        return FormExit::Confirmed;
    });
    EXPECT_EQ(opened, 1);
    // A row left without an account is not recorded.
    EXPECT_EQ(store.value("select count(*) from FATOGERENCIAL"), 0);
}

// The payment has templates of the company only and uses them. The ICMS has both, and the branch's
// win: had the company's been used, the second fact would be on 91301.
TEST_F(LancarRateioGerencialTest, TheBranchsTemplatesHideTheCompanysAndAreUsedInTheirPlace)
{
    const Oid ofCompany = mapping(source::termPayment, company, 1);
    templateRow(ofCompany, simple, 91301, "100");
    const Oid icmsOfCompany = mapping(source::icms, company);
    templateRow(icmsOfCompany, simple, 91301, "100");
    const Oid icmsOfBranch = mapping(source::icms, branch);
    templateRow(icmsOfBranch, simple, 91302, "100");
    exitNote("10", "0", "0", "1.80");

    EXPECT_EQ(LancarRateioGerencial(ws, "S", noForm).movements, 2);
    EXPECT_EQ(facts(), (QStringList{"91301=10.00", "91302=1.80"}));
    QStringList movements;
    // RFILIAL is the note's branch in both movements, even where the templates belong to the
    // company.
    for (const Row& row : store.rows("select NOME, RFILIAL, SINAL from MOVIMENTOGERENCIAL_R order by OID"))
        movements << row.trimmed("NOME") + " " + QString::number(row.integer("RFILIAL")) + " " +
                         QString::number(row.integer("SINAL"));
    // Each source takes the sign of the mapping whose templates it used.
    EXPECT_EQ(movements, (QStringList{"1 50011 1", "2 50011 -1"}));
}

// A negative payment is allocated like any other value. A source is left out only when its value
// is exactly zero, as with COFINS and ISS here, although both have complete templates.
TEST_F(LancarRateioGerencialTest, EverySourceOfTheNoteIsAllocatedAndOnlyExactlyZeroIsSkipped)
{
    for (const Oid source : {source::termPayment, source::icms, source::ipi, source::pis, source::cofins, source::iss})
        templateRow(mapping(source), simple, 91301, "100");
    // The operation type leads to institution 95001. The first rate below belongs to it, the
    // second to 95009, which is why COFINS comes to nothing.
    store.run("insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (50452, 19942, '95001')");
    store.run("insert into TAXAFAIXA (OID, RTAXA, RINSTITUICAO, FORMULA) values (95002, 19944, 95001, '1.65'),"
              " (95003, 19945, 95009, '7.6')");
    exitNote("-110", "10", "0", "12.34");

    EXPECT_EQ(LancarRateioGerencial(ws, "S", noForm).movements, 4);
    QStringList recorded;
    // The order by OID shows the order of recording: payment, ICMS, IPI, PIS.
    for (const Row& row : store.rows("select RFONTEDOVALOR, VALOR from MOVIMENTOGERENCIAL order by OID"))
        recorded << QString::number(row.integer("RFONTEDOVALOR")) + "=" + row.number("VALOR").toString(2);
    // PIS of (-110 - 10) x 1.65 %; COFINS has no rate for the type's institution, and the note has no ISS.
    EXPECT_EQ(recorded, (QStringList{"2954=-110.00", "2895=12.34", "2896=10.00", "18477=-1.98"}));
}

// Reads noteValues directly, without allocating. A comma counts as a decimal point, leading blanks
// are passed over and whatever follows the number is ignored; text that does not begin with a
// number gives a rate of zero.
TEST_F(LancarRateioGerencialTest, TheContributionRateIsTheNumberItsTextBeginsWith)
{
    struct Case {
        const char* formula;
        const char* pis;
    };
    // 1.65 percent of 110 is 1.815, which rounds to 1.82.
    const std::vector<Case> cases{
        {"1.65", "1.82"}, {"1,65", "1.82"}, {" 1.65 %", "1.82"}, {"1.65 * BASE", "1.82"}, {"", "0"}, {"isento", "0"},
    };
    store.run("insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (50452, 19942, '95001')");
    exitNote("110");
    operationType(ws, "201");
    for (const Case& test : cases) {
        // Only the rate changes between cases; the note and the type's institution stay as they
        // are.
        store.run("delete from TAXAFAIXA");
        store.run({"insert into TAXAFAIXA (OID, RTAXA, RINSTITUICAO, FORMULA) values (95002, 19944, 95001, ?)",
                   test.formula});
        // The array has a fixed order with PIS at index 3. The source is checked as well, so a
        // changed order is not mistaken for a wrong rate.
        const SourceValue pis = noteValues(ws, NoteKind::Exit, ws.areas["NFSaida"])[3];
        EXPECT_EQ(pis.source, source::pis);
        EXPECT_EQ(pis.value, number(test.pis)) << test.formula;
    }
}

TEST_F(LancarRateioGerencialTest, AnEmptyIcmsSlotCountsAsNothingAndKeepsTheRestOfItsRow)
{
    exitNote("100", "0", "0", "12.34");
    store.run("update CFOSAIDCAD set VALICM2 = null where NUMORD = 9300");
    store.run("insert into CFOSAIDCAD (NUMORD, CFO, VALICM, VALICM2, VALICM3, VALICM4, VALICM5, VALIPI)"
              " values (9300, '6102', null, 1.50, null, 0.25, null, null)");
    operationType(ws, "201");
    const std::array<SourceValue, 6> values = noteValues(ws, NoteKind::Exit, ws.areas["NFSaida"]);
    EXPECT_EQ(values[1].value, number("14.09"));
    // The second row's null VALIPI counts as zero too.
    EXPECT_EQ(values[2].value, 0);
}

// The mapping has no template rows, only a prescription that names the chart. The form therefore
// opens with that chart and an empty tree, and what it leaves in the tree is recorded.
TEST_F(LancarRateioGerencialTest, AnObligatoryAllocationStartsEmptyAndRecordsWhatTheFormEntered)
{
    const Oid payment = mapping(source::termPayment, company);
    store.run({"insert into RATEIOPRESCRICAO (OID, RCATEGORIA, RTPOCONTABILIZA, RPLANODECONTAS) values (?, 2222, ?, ?)",
               ++nextOid, payment, simple});
    exitNote("10");

    LancarRateioGerencial(ws, "S", [](AllocationTree& tree, const AllocationRequest& request) {
        EXPECT_TRUE(tree.Plano1.isEmpty());
        EXPECT_EQ(request.chart, simple);
        tree.Plano1.append(
            {{"conta", "2"}, {"oidconta", 91302}, {"oid", 1}, {"oidfiltropai", 7}, {"percentual", 100}, {"valor", 10}});
        // The appended row becomes the current one, so markDeleted strikes this row and not
        // account 91302. A deleted row leaves no fact.
        tree.Plano1.append({{"conta", "1"}, {"oidconta", 91301}, {"oid", 2}, {"oidfiltropai", 7}});
        tree.Plano1.markDeleted();
        return FormExit::Confirmed;
    });
    EXPECT_EQ(facts(), QStringList{"91302=10.00"});
}

// The first path insert fails while the payment is being written. Its movement must vanish
// completely, and the ICMS after it must still be recorded.
TEST_F(LancarRateioGerencialTest, AMovementIsWrittenWholeOrNotAtAll)
{
    const Oid payment = mapping(source::termPayment);
    templateRow(payment, simple, 91301, "50");
    templateRow(payment, simple, 91302, "50");
    const Oid icms = mapping(source::icms);
    templateRow(icms, simple, 91301, "100");
    exitNote("10", "0", "0", "1");

    // Armed only after the templates are stored, since templateRow's rows are in the same table.
    // The failure strikes once, so the ICMS can write its own paths.
    wiretap.fail("insert into FILTRODERATEIO");
    prompts.expect("Falha simulada.");
    EXPECT_EQ(LancarRateioGerencial(ws, "S", noForm).movements, 1);
    EXPECT_EQ(facts(), QStringList{"91301=1.00"});
    // A movement also has a row in ITEM; a second one here would be left over from the payment.
    EXPECT_EQ(store.value("select count(*) from ITEM where CID = 182"), 1);
}

// Each case makes one read fail. A failed read must not pass for an empty result, or the company's
// templates would step in and put the payment on 91303.
TEST_F(LancarRateioGerencialTest, WhatCouldNotBeReadIsNamedAndNeverAllocatedByOtherRules)
{
    // The branch's payment over 91301 and its ICMS over 91302; the company's payment, which the branch's hides, over
    // 91303.
    templateRow(mapping(source::termPayment), simple, 91301, "100");
    templateRow(mapping(source::icms), simple, 91302, "100");
    templateRow(mapping(source::termPayment, company), simple, 91303, "100");
    exitNote("10", "0", "0", "1");
    // The removal at the end of each round goes by the note's number, and this row ties 9300 to
    // document 93000.
    store.run("insert into NFSAIDACAD (NUMORD, OIDDOCDEORIGEM) values (9300, 93000)");
    prompts.allow("Falha simulada.");

    struct Case {
        const char* failing;
        QStringList facts;
        QStringList unallocated;
        bool unread;
    };
    for (const Case& test : {
             // The note's branch, its ICMS: nothing is allocated at no branch, nor in part.
             Case{"from FILIALCAD", {}, {}, true},
             Case{"from CFOSAIDCAD", {}, {}, true},
             // The branch's templates of the payment: not the company's in their place, and the ICMS goes on.
             Case{"from FILTRODERATEIO f", {"91302=1.00"}, {"pagamento"}, false},
         }) {
        SCOPED_TRACE(test.failing);
        wiretap.fail(test.failing);
        const AllocationOutcome outcome = LancarRateioGerencial(ws, "S", noForm);
        EXPECT_EQ(facts(), test.facts);
        EXPECT_EQ(outcome.unallocated, test.unallocated);
        // The flag tells that the note itself could not be read. Templates that could not be read
        // are reported by naming their source in unallocated instead.
        EXPECT_EQ(outcome.unread, test.unread);
        EXPECT_GT(outcome.failures, 0);
        // Clears what the case recorded, so that the next one compares its own facts only.
        ExcluirRateioGerencial(ws, 9300, "S");
    }
}

// The placeholder in the history's text is replaced by the document number. The outcome carries
// the payment's history, although the ICMS is recorded after it.
TEST_F(LancarRateioGerencialTest, TheHistoryIsFilledInForTheNote)
{
    store.run("insert into ITEM (OID, CODIGO, NOME) values (95100, 'V01', 'V01 Venda')");
    store.run("insert into HISTORICO (OID, TEXTO) values (95100, 'Venda da nota { Documento }')");
    templateRow(mapping(source::termPayment, branch, 7, 95100), simple, 91301, "100");
    // No HISTORICO row is stored for 95199. The movement keeps the reference, and its text stays
    // empty.
    templateRow(mapping(source::icms, branch, 7, 95199), simple, 91301, "100");
    exitNote("10", "0", "0", "1");

    const AllocationOutcome outcome = LancarRateioGerencial(ws, "S", noForm);
    EXPECT_EQ(outcome.mhist, "Venda da nota 000123");
    EXPECT_EQ(outcome.MNumDoc, "000123");
    QStringList histories;
    for (const Row& row : store.rows("select RHISTORICO, HISTORICO from MOVIMENTOGERENCIAL order by OID"))
        histories << QString::number(row.integer("RHISTORICO")) + " " + row.trimmed("HISTORICO");
    EXPECT_EQ(histories, (QStringList{"95100 Venda da nota 000123", "95199 "}));
}

TEST_F(LancarRateioGerencialTest, UndoingTheAllocationRemovesItsFactsAndPaths)
{
    templateRow(mapping(source::termPayment), simple, 91301, "100");
    exitNote("10");
    store.run("insert into NFSAIDACAD (NUMORD, OIDDOCDEORIGEM) values (9300, 93000)");
    // Templates and recorded paths share this table, so the count taken before the allocation
    // proves that the removal spares the templates.
    const Value templates = store.value("select count(*) from FILTRODERATEIO");
    LancarRateioGerencial(ws, "S", noForm);
    ASSERT_EQ(facts().size(), 1);

    EXPECT_EQ(ExcluirRateioGerencial(ws, 9300, "S"), 1);
    EXPECT_EQ(store.value("select count(*) from FATOGERENCIAL"), 0);
    EXPECT_EQ(store.value("select count(*) from FILTRODERATEIO where RFATOGERENCIAL <> 7"), 0);
    EXPECT_EQ(store.value("select count(*) from FILTRODERATEIO"), templates);
}

// Runs allocation and removal again and again, failing the first statement, then the second and so
// on, until a run ends before its number is reached. No statement has to be listed, so new ones
// are covered by themselves.
TEST_F(LancarRateioGerencialTest, EachFailedStatementOfAnAllocationAndItsRemovalLeavesWholeMovements)
{
    // Two movements: the payment over two accounts, and the ICMS over one.
    const Oid payment = mapping(source::termPayment);
    templateRow(payment, simple, 91301, "50");
    templateRow(payment, simple, 91302, "50");
    templateRow(mapping(source::icms), simple, 91301, "100");
    exitNote("100.01", "0", "0", "18");
    store.run("insert into NFSAIDACAD (NUMORD, OIDDOCDEORIGEM) values (9300, 93000)");
    prompts.allow("");
    const auto movements = [this] {
        return store.value("select count(*) from MOVIMENTOGERENCIAL where RORIGEM = 93000").integer();
    };

    // The statement that fails is one of the allocation's, or else one of its removal's.
    for (int failing = 1; !HasFailure(); ++failing) {
        SCOPED_TRACE(testing::Message{} << "statement " << failing);
        const Audit audit{store};
        // Emptied in each round, because the size is compared with the failing number further
        // down.
        wiretap.sent.clear();
        wiretap.failNumber(failing);
        // Stays 0 when the allocation throws, and the check below then demands that no movement
        // was left behind.
        int allocated = 0;
        try {
            allocated = LancarRateioGerencial(ws, "S", noForm).movements;
        } catch (const RuntimeError&) {
            // As the screen's handler shows it: a work area that could not be opened, say.
        }
        EXPECT_EQ(movements(), allocated);
        ExcluirRateioGerencial(ws, 9300, "S");
        // Fewer statements than the number means that the failure never came up. Such a clean run
        // must have recorded both movements.
        if (std::ssize(wiretap.sent) < failing) {
            EXPECT_EQ(allocated, 2) << "nothing failed";
            break;
        }
        EXPECT_THAT(audit.findings(), testing::IsEmpty());
        // A removal that stopped halfway is done again, and takes the rest away.
        ExcluirRateioGerencial(ws, 9300, "S");
        EXPECT_EQ(movements(), 0);
        EXPECT_THAT(audit.findings(), testing::IsEmpty());
    }
}

} // namespace
} // namespace korvel::test
