/*
 * Runs the start of the checkout from login to the first sale form and checks what it leaves in
 * the shared workspace ws. Form steps and expected prompts are queued first, because the forms
 * open inside the call under test. One helper goes through the whole of ckoinici, while the other
 * stops after prepareCheckout so that a test can look at the result or go on to ckocheck itself.
 */
#include "checkout/checkout_test.h"
#include "checkout/forms/desk_dialogs.h"
#include "checkout/program.h"
#include "standins/sale_screens/standard_screens.h"
#include "support/forms/form_driver.h"
#include "support/front_store/start_front_store.h"

namespace korvel::test {
namespace {

class StartTest : public CheckoutTest {
protected:
    void start(const QString& login = "CAIXA")
    {
        ckoinici(ws, handOver(ws, login), screens, reader, tappedConnector(desk));
    }

    // Starts the front store as well, so a test calls this once and repeats only prepareCheckout
    // on the same workspace.
    std::optional<Checkout> prepare()
    {
        startFrontStore(desk);
        return prepareCheckout(ws, reader);
    }

    FormDriver user;
    StandardScreens screens;
    SilentCheckReader reader;
};

TEST_F(StartTest, CashBoxIsTheUsersOwnAlsoBesideANamesake)
{
    // Item 50032 gets a plain name and code, and the user's ADITIVO row points to it by OID. The
    // expected mLocUsua shows that this link decides, not the name.
    store.run("update ITEM set NOME = 'Caixa 1', CODIGO = '001' where OID = 50032");
    store.run("update ADITIVO set NVALOR = 50032 where RDEFINICAO = 16139");
    user.expectForm("Caixa").expectText("Caixa 1").press(Qt::Key_Return).expectForm("Nova venda").press(Qt::Key_F12);
    start();

    EXPECT_EQ(ws.user.mLocUsua, 50032);
    EXPECT_THAT(prompts.mainCaption, HasText("Vantrel - Check-Out - 10/03/"));
}

TEST_F(StartTest, UserWithoutACashBoxCanOnlyLeave)
{
    // A cash box of a branch that is not the user's.
    store.run("update ADITIVO set NVALOR = 50036 where RDEFINICAO = 16139");
    prompts.expect("Caixa não foi informado!");
    // Return only brings the prompt and the same form again; Escape ends the start with no cash
    // box set.
    user.expectForm("Caixa").press(Qt::Key_Return).expectForm("Caixa").press(Qt::Key_Escape);
    start();

    EXPECT_EQ(ws.user.mLocUsua, oid::none);
}

TEST_F(StartTest, BranchIsTypedOrChosenFromTheUsersOwn)
{
    startFrontStore(desk, "ADMIN");
    prompts.expect("Filial não foi informada!");
    // 9 matches no branch and prompts, while 2 finds Campinas and comes back padded as 02.
    user.expectForm("Filial").type("9\n\n").type("2\n").expectText("Campinas").press(Qt::ALT | Qt::Key_O);
    EXPECT_EQ(KorvFili(ws), "02");
    EXPECT_FALSE(ws.areas.isOpen("filiais"));

    // Escape discards what was typed, so the result is empty.
    user.type("1").press(Qt::Key_Escape);
    EXPECT_EQ(KorvFili(ws), "");
}

TEST_F(StartTest, SeriesAndStateAreTheWorkingBranchsButParametersTheDefaultOnes)
{
    // The two owners differ on purpose: 17 must win over the 5 stored for 50012.
    store.setParameter("DESCMERC", "17", headOffice);
    store.setParameter("DESCMERC", "5", 50012);
    // Blank values for both owners leave nothing to read, which brings out the fallback of 1 for
    // both parameters.
    for (const Oid owner : {oid::global, headOffice})
        for (const char* parameter : {"TAMDESCPRO", "NCTEXLIV"})
            store.setParameter(parameter, "", owner);
    store.run("update PARAMETCAD set NDECPRUNIT = 3");
    const Cashier cashier{desk, "ADMIN", "02"};

    EXPECT_EQ(ws.branch.mserie, "2");
    EXPECT_EQ(ws.branch.mestfil, "SP");
    EXPECT_EQ(ws.branch.mDescMerc, 17);
    EXPECT_EQ(ws.branch.mTamDesPro, 1);
    EXPECT_EQ(ws.branch.mNCTexLiv, "1");
    EXPECT_EQ(ws.masks.mmascprunit, "999,999,999.999");
    EXPECT_EQ(ws.areas["tmpIGrdOrc"].columns()[3].decimals, 3);
}

TEST_F(StartTest, MissingTableEndsTheCheckoutAndAnEmptyLayoutDoesNot)
{
    store.run("delete from FORNFISFAT");
    prompts.expect("Formatador de Notas Fiscais esta vazio");
    EXPECT_TRUE(prepare());

    wiretap.fail("TABROTECAD");
    prompts.expect("");
    prompts.expect("Tabela de roteiros não está disponível");
    ckocheck(ws, screens, reader);

    // The area is closed first so that ckocheck has to open the file again and finds it gone.
    ws.areas.close("relaven");
    QFile::remove(ws.path("relaven.cad"));
    prompts.expect("Tabela de configurações de relatório não está disponível");
    ckocheck(ws, screens, reader);
}

TEST_F(StartTest, CheckReaderIsSetUpOnlyForAKnownModel)
{
    store.setParameter("PERTOCHEQUE", "N");
    EXPECT_FALSE(prepare()->lativaimpcheque);
    EXPECT_THAT(reader.functions, IsEmpty());

    // A lower-case s counts as a model too.
    store.setParameter("PERTOCHEQUE", "s");
    EXPECT_TRUE(prepareCheckout(ws, reader)->lativaimpcheque);
    EXPECT_EQ(reader.settings, "COM1:4800,N,8,1");
    EXPECT_THAT(reader.functions, SizeIs(10));
    EXPECT_TRUE(reader.functions.contains("Habilita_Serial"));

    // F12 leaves the sale form, and on the way out the reader's functions are released.
    user.press(Qt::Key_F12);
    ckocheck(ws, screens, reader);
    EXPECT_THAT(reader.functions, IsEmpty());
}

TEST_F(StartTest, CheckoutGoesOnWithoutItsCheckReader)
{
    store.setParameter("PERTOCHEQUE", "2");
    reader.answer = 16;
    prompts.expect("Erro verificando a Pertocheck.");
    prompts.expect("PertoCheck está desligada ou desconectada.");
    EXPECT_FALSE(prepare()->lativaimpcheque);

    reader.answer = 18;
    // These two values turn the N,8 of the default settings into I,7. Answer 18 brings just the
    // general message, where 16 added a second one.
    ws.areas["confcdl"].set({{"paridimp", 2}, {"tampalimp", 1}});
    prompts.expect("Erro verificando a Pertocheck.");
    EXPECT_FALSE(prepareCheckout(ws, reader)->lativaimpcheque);
    EXPECT_EQ(reader.settings, "COM1:4800,I,7,1");

    // Without the settings table the reader stays off, but a checkout is still returned.
    ws.areas.close("confcdl");
    QFile::remove(ws.path("ConfCDL.DBF"));
    prompts.expect("Tabela de configurações da impressora de cheques não está disponível");
    EXPECT_FALSE(prepareCheckout(ws, reader)->lativaimpcheque);
}

} // namespace
} // namespace korvel::test
