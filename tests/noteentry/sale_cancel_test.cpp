/*
 * Checks who may cancel a sale and whether a product is used at a branch. fPermitirCancelarVenda
 * decides from the company's setting and the module whether a supervisor must release the
 * cancellation, and logs the release; Verifica_Produto_Filial looks at the product's stock row.
 * The dialog opens inside the call, so its script in `user` comes first.
 */
#include "noteentry/release/sale_cancel.h"
#include "support/forms/form_driver.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In the demo store "super" (001, Helena Martins Couto) may release everything, "nada" (002) nothing.
class SaleCancelTest : public StoreTest {
protected:
    // The pattern ends in CANCELAMENTO because the text before it differs by module, ECF or
    // CHECKOUT.
    std::vector<std::string> logged()
    {
        return lines(store.rows("select SIST, OPCAO, CODOPERA, FILIAL, NUMDOC, CODCLIE, REFERENCIA from LOGOPERCAD"
                                " where OPCAO like '%CANCELAMENTO'"));
    }

    FormDriver user;
};

TEST_F(SaleCancelTest, TheCompanyDecidesWhichCancellationsAskForARelease)
{
    // With the setting blank the module decides: ECF asks and CKO does not. S asks in either case,
    // N in neither.
    const struct {
        QString setting;
        QString module;
        bool asks;
    } cases[]{{"", "ECF", true},  {"", "CKO", false},  {"S", "ECF", true},
              {"S", "VEN", true}, {"N", "ECF", false}, {"N", "CKO", false}};
    for (const auto& [setting, module, asks] : cases) {
        ws.company.gcliberacancelamentocheckoutecf = setting;
        if (asks)
            user.expectForm("Diálogo de Permissão").type("super").click("Ok");
        EXPECT_TRUE(fPermitirCancelarVenda(ws, {"01", 1006, 50101, 150, module}));
        EXPECT_EQ(logged().size(), asks ? 1 : 0) << setting.toStdString() << module.toStdString();
        // Emptied so that the count in the next case covers that case alone.
        store.run("delete from LOGOPERCAD");
    }
}

// The amount is logged with two decimals and no thousands separator: 8 becomes 8.00.
TEST_F(SaleCancelTest, AReleaseIsLoggedWithItsSupervisorAndTheSale)
{
    ws.company.gcliberacancelamentocheckoutecf = "S";
    user.expectForm("Diálogo de Permissão").type("super").click("Ok");
    fPermitirCancelarVenda(ws, {"01", 1006, 50101, 1234.5_d, "ECF"});
    user.expectForm("Diálogo de Permissão").type("super").click("Ok");
    fPermitirCancelarVenda(ws, {"02", 77, 50102, 8, "CKO"});

    EXPECT_THAT(
        logged(),
        ElementsAre("ECF|ECF/VENDA/CANCELAMENTO|C|01|1006|50101|Venda cancelada autorizada por: 001 - Helena "
                    "Martins Couto Valor da venda: R$1234.50",
                    "CKO|CHECKOUT/VENDA/CANCELAMENTO|C|02|77|50102|Venda cancelada autorizada por: 001 - Helena "
                    "Martins Couto Valor da venda: R$8.00"));
}

TEST_F(SaleCancelTest, ARefusedOrUnloggedReleaseLeavesNoTrace)
{
    ws.company.gcliberacancelamentocheckoutecf = "S";
    user.expectForm("Diálogo de Permissão").press(Qt::Key_Escape);
    EXPECT_FALSE(fPermitirCancelarVenda(ws, {"01", 1006, 50101, 150, "ECF"}));

    user.expectForm("Diálogo de Permissão").type("super").click("Ok");
    // The last argument turns off the log entry only; the supervisor is still asked.
    EXPECT_TRUE(fPermitirCancelarVenda(ws, {"01", 1006, 50101, 150, "ECF"}, false));
    EXPECT_THAT(logged(), IsEmpty());
}

// A missing stock row counts as used; only a row with UTILIZADO at 0 refuses the product.
TEST_F(SaleCancelTest, AProductIsUsedAtABranchUnlessItsStockRowSaysOtherwise)
{
    store.run("update ITEMFILEST set UTILIZADO = 0 where CODPRO = '00011' and FILIAL = '02'");

    EXPECT_TRUE(Verifica_Produto_Filial(ws, "00011", "01"));
    EXPECT_TRUE(Verifica_Produto_Filial(ws, "00011", "09")) << "no stock row";
    prompts.expect("Este produto não é utilizado nesta filial.");
    EXPECT_FALSE(Verifica_Produto_Filial(ws, "00011", "02"));
    // The same refusal, but the last argument keeps it silent, so no message is queued.
    EXPECT_FALSE(Verifica_Produto_Filial(ws, "00011", "02", true));

    // A blank product or branch is refused with a message of its own instead of passing as a
    // missing stock row.
    prompts.expect("Falta passar o código do produto ou o valor passado é inválido.");
    EXPECT_FALSE(Verifica_Produto_Filial(ws, " ", "01"));
    prompts.expect("Falta passar a filial ou o valor passado é inválido.");
    EXPECT_FALSE(Verifica_Produto_Filial(ws, "00011", ""));
}

} // namespace
} // namespace korvel::test
