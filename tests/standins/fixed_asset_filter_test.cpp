/*
 * Tests the filter of a fixed-asset report by calling fFiltro on three rows built here, with no
 * report behind it. The rows depend on one another through the filter's variables: the check of a
 * row leaves there what it found, such as the chart's OID or the list of chosen assets. Keystrokes
 * and expected forms are queued on `user` before fFiltro is called, and the rows and variables are
 * read both during the dialog and after it.
 */
#include "fiscal/printing/print_options.h"
#include "management/filter_checks.h"
#include "platform/value/text.h"
#include "search/ui/filter_dialog.h"
#include "standins/hosts.h"
#include "support/forms/form_driver.h"
#include "support/paths.h"
#include "support/store/store_test.h"

#include <QDir>

namespace korvel::test {
namespace {

/// A fixed-asset report asks for a chart, one of its analytic accounts and, when the user says "S", the assets.
class FixedAssetFilterTest : public StoreTest {
protected:
    FixedAssetFilterTest()
    {
        addHosts(ws);
        ws.component<FilterValidators>().add(managementChecks());
        OptionTable table{ws, "LIF"};
        table.add("BENS", {.disp = "A", .arqsaida = "bens.txt"});
        // The doubled quote stores the code B'2, which later shows how a quote in a code comes out
        // in the list of chosen assets.
        store.run("insert into CADITEMATF (FILIAL, CODPATRI, DESCR) values ('01', 'A1', 'Balcão refrigerado'),"
                  " ('02', 'B''2', 'Empilhadeira'), ('02', 'C3', 'Estante')");
        QDir{}.mkpath(buildPath("screenshots"));
        // The order matters: the first argument in each RotValid is the number of its own row,
        // counted from 1 as in filter.row.
        filter.rows = {
            {.pCampo = "PLANO",
             .pNomCampo = "Plano de Contas",
             .pOper = "=",
             .pMudaOper = false,
             .pValor = blanks(30),
             .RotValid = R"(VerPlanoContabil(1, "nOIDPlano"))",
             .pTrata = "*",
             .pAbrir = "9"},
            {.pCampo = "CONTA",
             .pNomCampo = "Centro de Custo",
             .pOper = "=",
             .pMudaOper = false,
             .pValor = blanks(10),
             .RotValid = "VerContaContabilGerencial(2, lSim)",
             .pTrata = "*E",
             .pAbrir = "9"},
            {.pCampo = "PATRIMONIOS",
             .pNomCampo = "Escolher patrimônios (S/N)",
             .pOper = "=",
             .pMudaOper = false,
             .pValor = "N",
             .RotValid = R"(VerPatrimonio(3, "cPatrimonios", "T", lSim, lSim, ""))",
             .pTrata = "*",
             .pAbrir = "9"},
        };
        // lSim is what the RotValid expressions above pass as true, and cPatrimonios receives the
        // choice of assets. nOIDPlano is not set up here; it is read back after the chart has been
        // checked.
        filter.variables = {{"lSim", true}, {"cPatrimonios", ""}, {"pnOIDFilial", 0}};
    }

    /// Checks the text of the box that has the focus.
    std::function<void()> focusedHolds(const QString& text)
    {
        // The returned function runs later, when the queued step is reached, so it keeps its own
        // copy of the text. Box values may be padded with blanks, hence the trimming.
        return [this, text] { EXPECT_EQ(user.form().currentField()->value().text().trimmed(), text); };
    }

    static constexpr auto caption = "Filtro -> Bens do Ativo";
    static constexpr auto selection = "Seleção de Patrimônios";

    Filter filter;
    FilterCall call{
        .parq1 = "CADITEMATF", .pqtcam1 = 3, .popcao = "BENS", .psistema = "LIF", .pcaption = "Bens do Ativo"};
    FormDriver user;
};

TEST_F(FixedAssetFilterTest, TheChartIsNamedAsStoredAndASyntheticAccountIsRefused)
{
    prompts.expect("Centro de Custo deve ser Analítico.");
    // Typed in small letters, the name is replaced by its stored spelling.
    user.expectForm(caption).type("centros de resultado\t").check([this] {
        EXPECT_EQ(filter.row(1).pValor.text().trimmed(), "Centros de resultado");
        EXPECT_EQ(filter.variable("nOIDPlano"), 57100);
    });
    user.type("1\t").check(focusedHolds("1")).screenshot(buildPath("screenshots/fixed_asset_filter_refused.png"));
    // Account 1 was refused and kept the focus, so Ctrl+A selects it to be typed over. 1.1 is
    // accepted, and the focus reaches the assets row, which holds N.
    user.press(Qt::CTRL | Qt::Key_A).type("1.1\t").check(focusedHolds("N")).press(Qt::Key_Escape);
    EXPECT_FALSE(fFiltro(ws, filter, call));
    // Escape makes fFiltro return false but does not undo what was typed into the rows.
    EXPECT_EQ(filter.row(2).pValor.text().trimmed(), "1.1");
}

TEST_F(FixedAssetFilterTest, SayingYesOpensTheSelectionAndCancellingItSaysNo)
{
    filter.row(1).pValor = "Centros de resultado";
    filter.row(2).pValor = "1.1";
    user.expectForm(caption).press(Qt::Key_Tab).press(Qt::Key_Tab).check(focusedHolds("N"));
    user.press(Qt::CTRL | Qt::Key_A).type("S");
    // Space ticks an asset before Escape, so the empty list below shows that cancelling drops the
    // tick. pnOIDFilial, by contrast, no longer has the 0 it was set up with.
    user.expectForm(selection).press(Qt::Key_Space).press(Qt::Key_Escape);
    user.expectForm(caption).check([this] {
        EXPECT_EQ(filter.row(3).pValor, "N");
        EXPECT_EQ(filter.variable("cPatrimonios"), "");
        EXPECT_EQ(filter.variable("pnOIDFilial"), 7);
    });

    // The user ticks the first two assets; confirming the filter does not open the selection again.
    user.press(Qt::Key_Backtab).check(focusedHolds("N")).press(Qt::CTRL | Qt::Key_A).type("S");
    user.expectForm(selection)
        .press(Qt::Key_Space)
        .press(Qt::Key_Down)
        .press(Qt::Key_Space)
        .screenshot(buildPath("screenshots/fixed_asset_selection.png"))
        .press(Qt::ALT | Qt::Key_O);
    user.expectForm(caption).press(Qt::ALT | Qt::Key_I);
    // This one call works through both openings of the selection queued above.
    ASSERT_TRUE(fFiltro(ws, filter, call));
    EXPECT_EQ(filter.row(3).pValor, "S");
    // An entry is the branch followed by the code, in quotes, with a quote inside doubled as SQL
    // wants it: 02 and B'2 give '02B''2'. The third asset was not ticked and is absent.
    EXPECT_EQ(filter.variable("cPatrimonios"), "'01A1','02B''2'");
    EXPECT_EQ(filter.variable("pnOIDFilial"), 50011);
    // The work area ResPatrimFilt must not be left open once the filter has returned.
    EXPECT_FALSE(ws.areas.isOpen("ResPatrimFilt"));
}

} // namespace
} // namespace korvel::test
