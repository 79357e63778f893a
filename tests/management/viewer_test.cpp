/*
 * Tests how a recorded allocation is shown again. The tests record one with LancarRateioGerencial
 * and page through it with ConsultarRateioGerencial, which calls a form once for each page and
 * moves on or back by the exit it returns. Each page is one source and one chart, with up to three
 * levels of accounts. The last test calls SepararRateioGerencialParaConsulta directly, to check
 * how recorded paths are folded into a tree.
 */
#include "allocation_fixture.h"
#include "fiscal/rules/note_support.h"
#include "management/viewer.h"

namespace korvel::test {
namespace {

// Accepts the tree just as the form receives it, so that recording goes through where the
// templates alone do not settle everything.
const AllocationForm confirm = [](AllocationTree&, const AllocationRequest&) { return FormExit::Confirmed; };

/// The rows of a level as the viewer shows them: "mask name value percentage".
QStringList shown(const Cursor& level)
{
    QStringList lines;
    for (const Row& row : level)
        lines << row.trimmed("conta") + " " + row.trimmed("nome") + " " + row.number("valor").toString(2) + " " +
                     row.number("percentual").toString();
    return lines;
}

// Adds a viewer to the allocation fixture. The row stored in the constructor ties note 9300 to
// document 93000, under which the movements are recorded.
class ConsultarRateioGerencialTest : public AllocationTest {
protected:
    ConsultarRateioGerencialTest()
    {
        store.run("insert into NFSAIDACAD (NUMORD, OIDDOCDEORIGEM) values (9300, 93000)");
    }

    /// Shows the allocation, answering each form with the next exit, and lists what each form showed.
    QStringList view(std::vector<FormExit> exits, ViewerFlags flags = {.tlConsultarRateio = true})
    {
        QStringList forms;
        ConsultarRateioGerencial(
            ws, "S", flags,
            [&](AllocationTree& tree, const AllocationRequest& request) {
                EXPECT_TRUE(request.consult);
                forms << QString::number(request.source) + "/" + QString::number(request.chart);
                // Copied as text at once, because the form has the tree only while it is open.
                trees.push_back({shown(tree.Plano1), shown(tree.Plano2), shown(tree.Plano3)});
                // When the prepared exits run out the answer is Next, so view({}) pages through to
                // the end.
                if (exits.empty())
                    return FormExit::Next;
                const FormExit exit = exits.front();
                exits.erase(exits.begin());
                return exit;
            },
            plRetornaPagina);
        return forms;
    }

    // One entry for each form shown, holding Plano1 to Plano3 at index 0 to 2. Later calls to view
    // add to it, so trees[0] is the first page of the first call.
    std::vector<std::array<QStringList, 3>> trees;
    // Passed to the viewer by reference; it becomes true when the user goes back from the first
    // page.
    bool plRetornaPagina = false;
};

// Two sources with two charts each make four pages, ordered by source first. Within a source chart
// 91000 comes before 91300, although its template was added second.
TEST_F(ConsultarRateioGerencialTest, PagesThroughTwoSourcesOfTwoChartsAndBackFromTheFirstReturnsToTheCaller)
{
    for (const Oid source : {source::termPayment, source::icms}) {
        const Oid owner = mapping(source);
        templateRow(owner, simple, 91301, "100");
        templateRow(owner, chart, 91104, "100");
    }
    exitNote("10", "0", "0", "2");
    LancarRateioGerencial(ws, "S", confirm);

    EXPECT_EQ(view({}), (QStringList{"2954/91000", "2954/91300", "2895/91000", "2895/91300"}));
    EXPECT_FALSE(plRetornaPagina);

    using enum FormExit;
    // With the pages numbered 1 to 4, the exits lead through 1, 2, 3, 2, 1, 2, 1. The last Back
    // has no page before it, so it ends the viewing and sets the flag.
    EXPECT_EQ(view({Next, Next, Back, Back, Next, Back, Back}),
              (QStringList{"2954/91000", "2954/91300", "2895/91000", "2954/91300", "2954/91000", "2954/91300",
                           "2954/91000"}));
    EXPECT_TRUE(plRetornaPagina);

    // One movement for each source and chart. With all of them gone, the viewer opens no form and
    // warns instead.
    ASSERT_EQ(ExcluirRateioGerencial(ws, 9300, "S"), 4);
    prompts.expect("Não há Rateio a ser mostrado para esta Nota.");
    EXPECT_TRUE(view({}, {.tlConsultarRateio = true, .tlAvisar = true}).isEmpty());
    // Without tlConsultarRateio nothing is shown, and no further warning is expected.
    EXPECT_TRUE(view({}, {.tlAvisar = true}).isEmpty());
}

TEST_F(ConsultarRateioGerencialTest, LevelsShowTheirSumsAndTheFirstLevelItsSharesOfThePresentValue)
{
    const Oid payment = mapping(source::termPayment);
    templateRow(payment, simple, 91301, "25");
    templateRow(payment, simple, 91302, "75");
    const Oid icms = mapping(source::icms);
    const Oid stores = templateRow(icms, chart, 91102, "100");
    templateRow(icms, chart, 91201, "40", stores);
    templateRow(icms, chart, 91202, "60", stores);
    exitNote("10", "0", "0", "5");
    LancarRateioGerencial(ws, "S", confirm);
    LancarRateioGerencial(ws, "S", confirm); // a second allocation adds its paths beside the first
    // Changes the note after recording, so the first page measures old values against a new total:
    // 2.50 of 40 is 6.25 percent and 7.50 of 40 is 18.75.
    ws.areas["NFSaida"].set("valcontab", 40);

    view({});
    ASSERT_EQ(trees.size(), 2u);
    // A one-level chart with several accounts: the recorded values, as shares of what the note is worth now.
    EXPECT_EQ(trees[0][0], (QStringList{"1 Vendas 2.50 6.25", "2 Serviços 7.50 18.75"}));
    // A single first-level row has the whole value; the second level sums both allocations' paths into one row each.
    EXPECT_EQ(trees[1][0], QStringList{"1.1 Loja Centro 5.00 100"});
    // Recording twice does not double the amounts: 40 percent of 5.00 is still shown as 2.00.
    EXPECT_EQ(trees[1][1], (QStringList{"1 Reforma 2.00 40", "2 Vitrine 3.00 60"}));
}

// Rows are matched by their accounts on the way down, not by their OIDs. Paths 101 to 103 and 104
// to 106 both run through 10 and 20, so these two appear once each, with leaves 31 and 32 below.
TEST_F(ConsultarRateioGerencialTest, PathsThroughTheSameAccountsShowAsOneRowWithAllTheirLeavesBelow)
{
    AllocationTree tree{TreeLayout::Viewer};
    Cursor recorded{{Column::integer("OID"), Column::integer("RFILTROPAI"), Column::integer("RCONTACONTABIL"),
                     Column::integer("RPLANODECONTAS"), Column::number("PERCENTUAL", 11, 7), Column::text("NOME", 50),
                     Column::text("HIERARQUIAMASCARA", 40), Column::number("ValorRateio", 15, 2)}};
    const auto path = [&](Oid oid, Oid parent, Oid account, const char* value) {
        recorded.append({{"OID", oid},
                         {"RFILTROPAI", parent},
                         {"RCONTACONTABIL", account},
                         {"NOME", QString::number(account)},
                         {"HIERARQUIAMASCARA", QString::number(account)},
                         {"PERCENTUAL", 50},
                         {"ValorRateio", number(value)}});
    };
    for (const auto& [oid, parent, account, value] :
         std::vector<std::tuple<Oid, Oid, Oid, const char*>>{{101, 7, 10, "3"},
                                                             {102, 101, 20, "3"},
                                                             {103, 102, 31, "3"}, // two paths through 10 and 20
                                                             {104, 7, 10, "4"},
                                                             {105, 104, 20, "4"},
                                                             {106, 105, 32, "4"},
                                                             {107, 7, 11, "5"},
                                                             {108, 7, 11, "6"}}) // a second path to the same leaf
        path(oid, parent, account, value);
    SepararRateioGerencialParaConsulta(tree, recorded);

    // Accounts that only lead on to others show no value or percentage. For leaf 11 the first path
    // counts: 5.00 stays, and the 6 of the second is not added.
    EXPECT_EQ(shown(tree.Plano1), (QStringList{"10 10 0.00 0", "11 11 5.00 50"}));
    EXPECT_EQ(shown(tree.Plano2), (QStringList{"20 20 0.00 0"}));
    EXPECT_EQ(shown(tree.Plano3), (QStringList{"31 31 3.00 50", "32 32 4.00 50"}));
}

} // namespace
} // namespace korvel::test
