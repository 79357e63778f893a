#include "datalayer/sql/legacy_tables.h"
#include "shell/back_office/kvinic.h"
#include "standins/cost/plain_cost_agent.h"
#include "standins/notes/entry_note_screen.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/notes/purchase_order.h"
#include "support/programs/running_program.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

class EntryPurchasingTest : public StoreTest {
protected:
    EntryPurchasingTest()
    {
        prepareNoteContext(ws);
        oAgCalculoCusto(ws) = std::make_unique<PlainCostAgent>();
        seedPurchaseOrder601(store);
    }

    /// Types the order in the header and its three items, each of R$ 100,00, as the order buys them or in the
    /// reverse order.
    FormDriver& typeTheNote(bool reversed = false)
    {
        std::vector<QString> items{"29\nCX\n1\n100\n", "12\nUN\n10\n10\n", "11\nSC\n10\n10\n"};
        if (reversed)
            std::ranges::reverse(items);
        return typeItems(items);
    }

    FormDriver& typeItems(const std::vector<QString>& items)
    {
        FormDriver& note = user.expectForm("Nota Fiscal de Entrada")
                               .click("Pedido")
                               .press(Qt::CTRL | Qt::Key_A)
                               .type("601\n123\n")
                               .click("Código");
        for (const QString& item : items)
            note.type(item).press(Qt::Key_F5);
        return note;
    }

    /// Types the lamp and the grout and receives request 77, which asks for the lamp with 10 % of freight, and for the
    /// grout with 2,00 of expenses in the note and 7 % of expenses outside it.
    FormDriver& receiveTheRequest()
    {
        prompts.expect("Nota gravada.");
        store.run("insert into COMPOSICAO (OID, RTIPOPESQUISA, RCALCULO, VALOR, KVNUMPED, KVCODPRO) values"
                  " (94601, 94001, 7, 10, 77, '00029'), (94602, 94002, 23050, 2, 77, '00012'),"
                  " (94603, 94003, 23045, 7, 77, '00012')");
        return user.expectForm("Nota Fiscal de Entrada")
            .click("Nota")
            .type("124\n")
            .click("Código")
            .type("29\nCX\n1\n100\n")
            .press(Qt::Key_F5)
            .type("12\nUN\n10\n10\n")
            .press(Qt::Key_F5)
            .click("Solicitação de compra")
            .press(Qt::CTRL | Qt::Key_A)
            .type("77\n")
            .press(Qt::Key_F6)
            .expectText("Gravada na ordem");
    }

    /// The components that the note's items took from a request.
    std::vector<std::string> requestComponents()
    {
        return lines(store.rows("select KVITEM, RTIPOPESQUISA, RCALCULO, VALOR from COMPOSICAO"
                                " where RDETALHEORDEM = 7 and KVNUMPED = 7 order by KVITEM, RTIPOPESQUISA"));
    }

    /// What is reserved of the lamp, the grout and the mortar at branch 01.
    std::vector<std::string> reservations()
    {
        return lines(store.rows("select QTDERESERV from ITEMFILEST where FILIAL = '01'"
                                " and CODPRO in ('00029', '00012', '00011') order by CODPRO desc"));
    }

    FormDriver user;
};

/// Typed as the order buys them, or in the reverse order.
class ReceivingTheOrder : public EntryPurchasingTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(TypingOrders, ReceivingTheOrder, testing::Values(false, true),
                         [](const auto& typing) { return typing.param ? "Reversed" : "AsOrdered"; });

TEST_P(ReceivingTheOrder, GivesTheItemsTheirCostsTheDiscountToTheCentAndTheBodyTotals)
{
    prompts.expect("Nota gravada.");
    typeTheNote(GetParam())
        .press(Qt::Key_F6)
        .expectText("0,34") // the lamp's share of the discount, with the remainder
        .check([&] {
            const std::int64_t recorded = store.value("select max(NUMORD) from NFENTRACAD").integer();
            // The items are numbered as the order buys them, whatever the order they were typed in.
            EXPECT_THAT(
                lines(store.rows({"select ITEM, CODPRO from ITNFENTCAD where NUMORD = ? order by ITEM", recorded})),
                ElementsAre("00001|00029", "00002|00012", "00003|00011"));
            EXPECT_THAT(lines(store.rows({"select KVITEM, RTIPOPESQUISA, RCALCULO, VALOR from COMPOSICAO"
                                          " where KVNUMORD = ? order by KVITEM, RTIPOPESQUISA",
                                          recorded})),
                        ElementsAre("00001|23504|23050|1.5", "00001|23718|23050|0.34", "00001|94001|23050|10",
                                    "00002|23157|23050|0.25", "00002|23718|23050|0.33", "00002|94002|23050|2",
                                    "00003|23160|23050|0.3", "00003|23718|23050|0.33", "00003|94003|23050|0.5"));
        })
        .expectText("10,00") // freight: 10,00 × 1
        .expectText("20,00") // expenses in the note: 2,00 × 10
        .expectText("5,00")  // outside it: 5 % of 10,00 × 10
        .expectText("3,00")  // ICMS on them: 0,30 × 10
        .expectText("1,50")  // IPI on the freight
        .expectText("2,50")  // substitution: 0,25 × 10
        .press(Qt::Key_Escape);
    KorwEntr(ws, {});
}

TEST_F(EntryPurchasingTest, APartOfTheOrderDeliveredGivesEachItemTheComponentsOfItsOwnProduct)
{
    // The grout comes on another delivery; the mortar is typed first.
    prompts.expect("Nota gravada.");
    typeItems({"11\nSC\n10\n10\n", "29\nCX\n1\n100\n"})
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            const std::int64_t recorded = store.value("select max(NUMORD) from NFENTRACAD").integer();
            // The grout's number stays unused, so that the mortar does not take the grout's costs.
            EXPECT_THAT(
                lines(store.rows({"select ITEM, CODPRO from ITNFENTCAD where NUMORD = ? order by ITEM", recorded})),
                ElementsAre("00001|00029", "00003|00011"));
            // The grout's components stand under its unused number.
            EXPECT_THAT(lines(store.rows({"select KVITEM, RTIPOPESQUISA, VALOR from COMPOSICAO"
                                          " where KVNUMORD = ? order by KVITEM, RTIPOPESQUISA",
                                          recorded})),
                        ElementsAre("00001|23504|1.5", "00001|23718|0.5", "00001|94001|10", "00002|23157|0.25",
                                    "00002|94002|2", "00003|23160|0.3", "00003|23718|0.5", "00003|94003|0.5"));
            // They count in none of the body's totals.
            NoteComposition body;
            body.mNumOrd = recorded;
            fTotalizarCorpoNF(ws, body);
            EXPECT_THAT((std::vector{body.mValFrete, body.mDespIncl, body.mDespNIncl, body.mICMSDespNI, body.mIPIFrete,
                                     body.ValSubsTri}),
                        ElementsAre(10_d, 0_d, 5_d, 3_d, 1.5_d, 0_d));
        })
        .press(Qt::Key_Escape);
    KorwEntr(ws, {});
}

TEST_F(EntryPurchasingTest, APurchaseRequestGivesEachItemTheComponentsOfItsProductAsTheyAre)
{
    receiveTheRequest()
        .check([&] {
            EXPECT_THAT(requestComponents(),
                        ElementsAre("00001|94001|23045|10", "00002|94002|23050|2", "00002|94003|23045|7"));
        })
        .press(Qt::Key_Escape);
    KorwEntr(ws, {});
}

TEST_F(EntryPurchasingTest, AnItemsPercentagesBecomeAmountsAtItsOwnPrice)
{
    receiveTheRequest()
        .clickCell(1)
        .press(Qt::Key_F10)
        .expectForm("Item da nota")
        .expectText("Rejunte branco 1 kg")
        .press(Qt::Key_F6)
        .expectText("0,70") // 7 % of the grout's 10,00
        .check([&] {
            EXPECT_THAT(requestComponents(),
                        ElementsAre("00001|94001|23045|10", "00002|94002|23050|2", "00002|94003|23050|0.7"));
        })
        .click("OK")
        .expectForm("Nota Fiscal de Entrada")
        .expectText("7,00") // the expenses outside the note: 0,70 × 10, where the percentage gave 70,00
        .clickCell(0)
        .press(Qt::Key_F10)
        .expectForm("Item da nota")
        .press(Qt::Key_F6)
        .check([&] {
            // 10 % of the lamp's 100,00; the grout's stay as they were.
            EXPECT_THAT(requestComponents(),
                        ElementsAre("00001|94001|23050|10", "00002|94002|23050|2", "00002|94003|23050|0.7"));
        })
        .click("OK")
        .expectForm("Nota Fiscal de Entrada")
        .press(Qt::Key_Escape);
    KorwEntr(ws, {});
}

TEST_F(EntryPurchasingTest, ARequestersOrderIsReservedForThemUntilTheNoteIsTakenBack)
{
    Cursor& branches = legacyTable(ws, "filiais.cad");
    const Oid headOffice = branches.integer("OID");
    branches.locate("FILIAL", "02");
    prompts.expect("Nota gravada.");
    typeTheNote()
        .press(Qt::Key_F6)
        .check([&] {
            EXPECT_EQ(store.value("select NOME from REQUISICAO_R").text().trimmed(), "REQ-00000001");
            EXPECT_EQ(store.value("select RFILIAL from REQUISICAO_R").integer(), headOffice) << "the note's branch";
            EXPECT_THAT(reservations(), ElementsAre("12", "10", "10"));
        })
        .clickCell(0)
        .press(Qt::Key_F8)
        .expectForm("Quantidades")
        .expectText("Lâmpada LED 9 W")
        .expectText("12,000")
        .click("Retornar")
        .expectForm("Nota Fiscal de Entrada")
        .press(Qt::Key_F7)
        .check([&] {
            EXPECT_EQ(store.value("select count(*) from REQUISICAO_R").integer(), 0);
            EXPECT_EQ(store.value("select count(*) from NFENTRACAD where NUMNOTA = '000123'").integer(), 0);
            EXPECT_THAT(reservations(), ElementsAre("0", "0", "0"));
        })
        .press(Qt::Key_Escape);
    // Taken back, the note is one typed again.
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwEntr(ws, {});
}

TEST_F(EntryPurchasingTest, AnItemOfAnotherOrderOpensASecondRequisitionAndBothAreTakenBack)
{
    // Order 602, "OC-602", buys one more box of the lamp for the requester 50202.
    store.run(
        "insert into PEDIFORCAD (FILIAL, NUMPED, CODORDC, CODFOR, TPO) values ('01', 602, 'OC-602', 50204, '101')");
    store.run("insert into ITEMFORCAD (FILIAL, NUMPED, CODPRO, QUANT, PRECO) values ('01', 602, '00029', 1, 100)");
    store.run("insert into ITEM (OID, CID, NOME) values (94110, 0, 'OC-602')");
    store.run("insert into ORDEMDECOMPRA (OID, RSOLICITANTE, DATADEENTREGA, ESTOQUE) values"
              " (94110, 50202, '2025-03-21', 0)");
    store.run("insert into DETALHESOLICITACAO (OID, RINSUMO, RUNIDADE) values (94311, 94201, 42103)");
    store.run("insert into DETALHEORDEM (OID, RORDEMDECOMPRA, RDETALHESOLICITACAO, QUANTIDADE) values"
              " (94411, 94110, 94311, 1)");

    prompts.expect("Nota gravada.");
    typeTheNote()
        .type("29\nCX\n1\n100\n")
        .click("Pedido do item")
        .press(Qt::CTRL | Qt::Key_A)
        .type("602\n")
        .press(Qt::Key_F5)
        .press(Qt::Key_F6)
        .check([&] {
            EXPECT_THAT(lines(store.rows("select NOME, RREQUISITANTE from REQUISICAO_R order by NOME")),
                        ElementsAre("REQ-00000001|50201", "REQ-00000002|50202"));
            // Each order's box of the lamp is held for both of the note's boxes, in first units: 2 × 2 × 12.
            EXPECT_THAT(reservations(), ElementsAre("48", "10", "10"));
        })
        .press(Qt::Key_F7)
        .check([&] {
            EXPECT_EQ(store.value("select count(*) from REQUISICAO_R").integer(), 0);
            EXPECT_THAT(reservations(), ElementsAre("0", "0", "0"));
        })
        .press(Qt::Key_Escape);
    // Taken back, the note is one typed again.
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwEntr(ws, {});
}

TEST(EntryPurchasingExecutable, TheToolbarsEntryNoteReceivesTheOrderAndTakesItBack)
{
    Store store;
    seedPurchaseOrder601(store);
    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+e");
    // From the branch to the order and the note's number, then past the service order and its source note to the first
    // item's code.
    menu.expectWindow("Nota Fiscal de Entrada")
        .type("01\n\n\n\t\n\n\n\n\n\n\n")
        .press("ctrl+a")
        .type("601\n123\n\t\t\t\t29\nCX\n1\n100\n")
        .press("F5")
        .type("12\nUN\n10\n10\n")
        .press("F5")
        .type("11\nSC\n10\n10\n")
        .press("F5")
        .press("F6")
        .press("Return")
        .press("F8");
    // The stock query of the last item, the mortar, waits until the note is recorded.
    menu.expectWindow("Quantidades");
    EXPECT_EQ(store.value("select NOME from REQUISICAO_R").text().trimmed(), "REQ-00000001");
    EXPECT_EQ(store.value("select count(*) from COMPOSICAO where RDETALHEORDEM = 7").integer(), 9);
    EXPECT_EQ(store.value("select sum(VALOR) from COMPOSICAO where RTIPOPESQUISA = 23718").number(), 1);
    const auto reserved = [&store] {
        return lines(store.rows("select QTDERESERV from ITEMFILEST where FILIAL = '01'"
                                " and CODPRO in ('00029', '00012', '00011') order by CODPRO desc"));
    };
    EXPECT_THAT(reserved(), ElementsAre("12", "10", "10"));

    // The mortar's components, with nothing left to convert.
    menu.press("alt+r").expectNoWindow("Quantidades").expectWindow("Nota Fiscal de Entrada").press("F10");
    menu.expectWindow("Item da nota").press("F6").press("Escape");
    menu.expectNoWindow("Item da nota").expectWindow("Nota Fiscal de Entrada").press("F7").press("F8");
    menu.expectWindow("Quantidades");
    EXPECT_EQ(store.value("select count(*) from REQUISICAO_R").integer(), 0);
    EXPECT_THAT(reserved(), ElementsAre("0", "0", "0"));
    menu.press("alt+r").expectWindow("Nota Fiscal de Entrada").press("Escape");
    menu.expectAnotherWindow("Korvel").press("s"); // the note taken back is dropped
    menu.expectWindow("Menu").press("alt+s");
    EXPECT_EQ(menu.exitCode(), 0);
}

} // namespace
} // namespace korvel::test
