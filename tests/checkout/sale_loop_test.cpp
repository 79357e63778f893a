/*
 * Plays whole sessions of the checkout from the keyboard. A test queues its steps on user; nothing
 * is played until run(), which adds the F12 that ends the program and then starts it. Checks on
 * the database therefore follow run(), or sit inside user.check when they concern a moment during
 * play. Messages are announced to prompts in the order in which they will appear.
 */
#include "checkout/checkout_test.h"
#include "checkout/program.h"
#include "fiscal/invoice/invoice_printing.h"
#include "platform/print/character_printer.h"
#include "shell/errors/error_handler.h"
#include "standins/sale_screens/standard_screens.h"
#include "support/forms/form_driver.h"
#include "support/front_store/start_front_store.h"

#include <QScreen>
#include <QStyle>

namespace korvel::test {
namespace {

using enum Qt::Key;

/// The whole program, with its real screens and error handler, from the keyboard.
class SaleLoopTest : public CheckoutTest {
protected:
    SaleLoopTest()
    {
        declineReprints(desk);
        // Queued before any step of a test, so that each test begins with the cash box chosen.
        user.expectForm("Caixa").press(Key_Return);
    }

    /// Plays the queued steps, after which the choice screen must be back.
    void run()
    {
        user.expectForm("Nova venda").press(Key_F12);
        const Frame program{ws, "ckoinici", CallLevel::Kind::Program};
        // Must live until ckoinici returns: it passes run-time errors to RotErro, on which the
        // tests that go on after an error depend.
        const ErrorHandlerScope errors{[this](const RuntimeError& error) { return RotErro(ws, error); }};
        ckoinici(ws, handOver(ws), screens, reader, tappedConnector(desk));
    }

    FormDriver& sellAtCounter(const QString& keys) { return user.expectForm("Nova venda").press(Key_F5).type(keys); }
    // The first F2 leaves the goods, an Enter in the amount box accepts what is still to pay, and
    // the second F2 confirms.
    FormDriver& payExactlyAndConfirm() { return user.press(Key_F2).expectForm("Pagamento").type("\n").press(Key_F2); }
    FormDriver& passBudget(const QString& number)
    {
        // An Enter passes each of the first two screens. The summary is left open, so the caller
        // decides between confirming, going back and giving up.
        user.expectForm("Orçamento " + number + ": mercadorias").type("\n");
        user.expectForm("Orçamento " + number + ": documentos").type("\n");
        return user.expectForm("Orçamento " + number + ": resumo");
    }

    /// A run-time error at the next such statement, and Sim to "Voltar para o Menu?".
    void breakAt(const QString& statement)
    {
        // Armed as a queued step, because setting it at once could hit the same statement in an
        // earlier sale. The text is captured by value, since the step runs long after breakAt has
        // returned.
        user.check([this, statement] {
            wiretap.before(statement, [] { raiseError(ErrorCode::Unexpected, "Defeito"); });
            prompts.expect("Defeito");
            prompts.expect("Voltar para o Menu?", Answer::Yes);
        });
    }

    FormDriver user;
    StandardScreens screens;
    SilentCheckReader reader;
};

TEST_F(SaleLoopTest, NoSaleHoldsAnythingOfAnEarlierOne)
{
    user.press(Key_F6).type("1002\n");
    passBudget("1002").expectText("Construtora Serra Azul").expectText("R$ 3.000,00").press(Key_F2);
    user.expectForm("Nova venda")
        .expectText("Última venda: notas fiscais 001001, de R$ 185,17; 001002, de R$ 2.814,83");

    // A manual note brings its own number, series and date. The date of 8 March must show up in
    // this sale's record and not in those that follow.
    user.press(Key_F7).type("1001\n77\nD\n08/03/2025").press(Qt::ALT | Key_O);
    passBudget("1001").expectText("000077 / D").press(Key_F2);

    // The goods of 29.98 less 0.98 plus a freight of 5 make 34. This sale also sets a seller, so
    // that the last one has something to inherit by mistake.
    sellAtCounter("11\n2\n").press(Key_F5).type("Raf\n").press(Key_F6).type("0,98\n").press(Key_F7).type("5\n");
    // Fills the areas for volumes, carrier and remarks directly, as the last sale must find none
    // of it.
    user.check([this] {
        ws.areas["itcarvolu"].append({{"marca", "FRÁGIL"}, {"quantidade", 1}});
        ws.areas["tmptransp"].append({{"codtran", "002"}});
        ws.areas["complnf"].append({{"observ", "Portão azul"}});
    });
    user.press(Key_F2).press(Key_Down).type("\n2\n4711\n").press(Key_F2);

    // An empty quantity counts as 1, so this sale is a single unit at 10.00 with nothing else set.
    sellAtCounter("12\n\n");
    payExactlyAndConfirm();
    run();

    EXPECT_THAT(
        rows("select NUMPED, TOTVEN, FRETEORC, DTVEN, SITUACAO from VENDASSCAD order by NUMORD"),
        ElementsAre("1002|3000|100|10/03/25|5", "1001|227|0|08/03/25|5", "0|34|5|10/03/25|5", "0|10|0|10/03/25|5"));
    // The limit on NUMPED drops the budgets and leaves the two counter sales. The second row must
    // be without the seller and freight of the first.
    EXPECT_THAT(rows("select CODVEND, SERIE, DTEMIS, VALCONTAB, VALFRETE from NFSAIDACAD where NUMPED < 1000"
                     " order by NUMORD"),
                ElementsAre("00002|1|10/03/25|34|5", "|1|10/03/25|10|0"));
    const Value last = store.value("select max(NUMORD) from VENDASSCAD");
    EXPECT_THAT(rows({"select CODPRO, QUANT from ITNFSAICAD where NUMORD = ?", last}), ElementsAre("00012|1"));
    EXPECT_THAT(rows({"select DOCUMEN, VALLANC from LANCHECCXA where NUMORD = ?", last}), ElementsAre("11056|10"));
    EXPECT_THAT(rows({"select MARCA from CARVOLUFAT where NUMORD = ?", last}), IsEmpty());
    EXPECT_THAT(rows({"select CODTRAN from NFSAIDACAD where NUMORD = ?", last}), Not(ElementsAre("002")));
    // The last print is searched for words from each of the earlier sales, as leftovers could
    // reach the paper without reaching the tables.
    for (const char* earlier : {"Serra Azul", "Maria", "Portão azul", "FRÁGIL", "Argamassa", "000077"})
        EXPECT_THAT(store.printJobs("CHK1").last(), Not(HasText(earlier)));
}

TEST_F(SaleLoopTest, GoodsScreenRefusesWhatCannotBeSoldAndLinesCanBeRemoved)
{
    // Listed in the order the steps provoke them: F2 without goods, an unknown code, a quantity of
    // 0, F2 with a product typed but not yet added, and a discount as large as the total.
    for (const char* refusal :
         {"A venda não tem nenhum item.", "Produto 98765 não cadastrado.", "A quantidade deve ser maior que zero.",
          "ainda não foi incluído", "O desconto deve ser menor"})
        prompts.expect(refusal);

    sellAtCounter("").press(Key_F2).type("98765\n");
    user.type("11\n0\n").press(Key_F2).type("1,505\n").expectText("R$ 22,56");
    user.press(Key_F3).expectForm("Consulta de Produtos").type("rejun\n\n").type("3\n");
    // 22.56 for the first line, 30.00 for three of product 12 and 14.99 for the long code make
    // 67.55.
    user.type("2000000000114\n").expectText("R$ 67,55");
    // Up moves from the last line to the middle one, and F8 removes it: 67.55 - 30.00 = 37.55.
    user.press(Key_Up).press(Key_F8).expectText("R$ 37,55");
    // A discount equal to the total is refused and the box stays open, so 7.55 can be typed next;
    // it leaves 30.00 to pay.
    user.press(Key_F6).type("37,55").press(Key_F2).type("7,55\n");
    payExactlyAndConfirm();
    run();

    EXPECT_THAT(rows("select CODPRO, QUANT from ITNFSAICAD order by QUANT"), ElementsAre("00011|1", "00011|1.505"));
    EXPECT_EQ(store.value("select VALCONTAB from NFSAIDACAD"), 30);
}

TEST_F(SaleLoopTest, TheTotalLeavesOutADiscountOrFreightThatItsBoxWillRefuse)
{
    const QKeyCombination replace = Qt::CTRL | Key_A;
    // The steps build on one another. The "0" follows the "7" in the same box and makes a discount
    // of 70, more than the goods' 59.98, so the total is shown without it. A discount of exactly
    // 59.98 is left out too, while 40 counts and gives 19.98.
    const struct {
        QKeyCombination key;
        const char* typed;
        const char* caption;
        const char* total;
    } steps[] = {
        {Key_F6, "7", "TOTAL  ·  2 itens", "R$ 52,98"},
        {{}, "0", "TOTAL SEM O DESCONTO", "R$ 59,98"},
        {replace, "59,98", "TOTAL SEM O DESCONTO", "R$ 59,98"},
        {replace, "-5", "TOTAL SEM O DESCONTO", "R$ 59,98"},
        {replace, "40", "TOTAL  ·  2 itens", "R$ 19,98"},
        // Goods taken out leave a discount that was right too large.
        {Key_F8, "", "TOTAL SEM O DESCONTO", "R$ 29,98"},
        {Key_F7, "-1", "TOTAL SEM O DESCONTO E O FRETE", "R$ 29,98"},
        {replace, "5", "TOTAL SEM O DESCONTO", "R$ 34,98"},
    };
    prompts.expect("O desconto deve ser menor");

    sellAtCounter("11\n2\n12\n3\n").expectText("R$ 59,98");
    for (const auto& step : steps) {
        // A step without a key goes on typing where the last one stopped.
        if (step.key != QKeyCombination{})
            user.press(step.key);
        user.type(step.typed).expectText(step.caption).expectText(step.total);
    }
    // F2 is refused because of the discount of 40 and leads back to its box. With 9.98 typed
    // there, 29.98 - 9.98 + 5.00 gives 25.00.
    user.press(Key_F2).type("9,98").expectText("TOTAL  ·  1 item").expectText("R$ 25,00");
    payExactlyAndConfirm();
    run();

    EXPECT_EQ(store.value("select VALCONTAB from NFSAIDACAD"), 25);
}

TEST_F(SaleLoopTest, TheGoodsListShowsAWholeDescriptionBesideTheLargestFiguresOfASale)
{
    prompts.expect("Cancelar esta venda?", Answer::Yes);

    // 99.999,999 bags of cement at 38,50 make the widest figures of a line.
    sellAtCounter("14\n1\n22\n99999,999\n").check([this] {
        tform& screen = user.form();
        screen.resize(1116, screen.height()); // as on a display 1280 pixels wide
        // Applies the new width at once; otherwise the columns measured below could still have
        // their old widths.
        screen.layout()->activate();
        const Grid& lines = user.grid();
        // The space a cell keeps free on both sides of its text: the style's focus margin plus one
        // pixel, twice.
        const int margins = 2 * (lines.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lines) + 1);
        for (int line = 0; line < lines.lineCount(); ++line)
            for (int column = 0; column < lines.model()->columnCount(); ++column) {
                const QString text = lines.cellText(line, column);
                EXPECT_LE(lines.fontMetrics().horizontalAdvance(text) + margins, lines.columnWidth(column))
                    << text.toStdString();
            }
        EXPECT_EQ(lines.cellText(0, 1), "Vergalhão de aço 10 mm x 12 m");
        EXPECT_EQ(lines.cellText(1, 4), "3.849.999,96");
    });
    user.press(Key_Escape);
    run();
}

TEST_F(SaleLoopTest, APointTypedInANumberIsItsDecimalMark)
{
    const QKeyCombination keypadMark = Qt::KeypadModifier | Key_Period;
    // Quantities, with a digit beyond the decimals that is refused, and one with the keypad's decimal key.
    sellAtCounter("11\n1.5\n11\n1.500\n11\n1.250\n11\n1.2345\n11\n1.05\n11\n1").press(keypadMark).type("75\n");
    // The discount, then part of the payment, from the keypad too.
    user.press(Key_F6).type("0.5").press(Key_Return).press(Key_F2).expectForm("Pagamento");
    user.type("50").press(keypadMark).type("5\n").type("\n").press(Key_F2);
    run();

    // The fourth decimal of 1.2345 was refused, which leaves 1.234. Both 1.5 and 1.500 give 1.5,
    // hence the repeated value.
    EXPECT_THAT(rows("select QUANT from ITNFSAICAD order by QUANT"),
                ElementsAre("1.05", "1.234", "1.25", "1.5", "1.5", "1.75"));
    EXPECT_EQ(store.value("select DESCONTO from NFSAIDACAD"), 0.5_d);
    // The payment of 50.5 is one row among others, for the rest of the total was paid by a further
    // Enter.
    EXPECT_THAT(rows("select VALLANC from LANCHECCXA order by VALLANC"), testing::Contains("50.5"));
}

TEST_F(SaleLoopTest, ProductSearchTakesOnlyTheHighlightedProduct)
{
    // The same message is due twice: once for the text that finds nothing and once for the Enter
    // after it, which searches again instead of taking a product.
    for (int search = 0; search < 2; ++search)
        prompts.expect("Não foi Encontrado Nenhum Produto com esta Seleção.\r\rVerifique as Informações Digitadas ou "
                       "a Disponibilidade\rDeste Produto para Venda");
    // Enter searches, the arrows move the highlight, and Enter takes what is seen.
    sellAtCounter("").press(Key_F3).expectForm("Consulta de Produtos").type("mar\n").press(Key_Down);
    user.type("\n").expectForm("Venda de balcão").expectText("Martelo de unha 27 mm  ·  R$ 34,90 / UN").type("\n");
    // A text that names nothing takes nothing, not even the product of the list before: Enter searches again.
    user.press(Key_F3).expectForm("Consulta de Produtos").type("CIMENTO CP V\n").type("\n");
    user.expectForm("Consulta de Produtos").press(Key_Escape).expectForm("Venda de balcão");
    payExactlyAndConfirm();
    run();

    EXPECT_THAT(rows("select CODPRO from ITNFSAICAD"), ElementsAre("00038"));
}

TEST_F(SaleLoopTest, ConfirmationWaitsForTheWholeTotalAndOnlyCashGetsChange)
{
    const auto drop = "Descartar os pagamentos informados e voltar às mercadorias?";
    // The answers are used in this order: the first Escape keeps the payment of 20, the second
    // drops it.
    prompts.expect(drop, Answer::No);
    prompts.expect(drop, Answer::Yes);
    prompts.expect("Só há troco para pagamento em dinheiro.");
    // Five units at 10.00 make 50, and the 20 paid leave 30 open.
    sellAtCounter("12\n5\n").press(Key_F2).type("20\n").press(Key_F2).expectText("R$ 30,00");
    // Going back drops the payments, for the total may change; No keeps them.
    user.press(Key_Escape).expectForm("Pagamento").expectText("R$ 30,00").press(Key_Escape);
    user.expectForm("Venda de balcão").type("12\n5\n").press(Key_F2).expectText("FALTA PAGAR");
    // The total is now 100. The 150 by card is refused, as a card gives no change; 60 by card is
    // taken and leaves 40.
    user.press(Key_Down).type("150\n1\n\n").type("60\n3\n9\n").expectText("R$ 40,00");
    // The cash of 45 is removed with F8 and entered again as 50, which gives 10 in change.
    user.type("45\n").press(Key_F8).type("50,00\n").expectText("TROCO").expectText("R$ 10,00");
    user.type("\n").expectForm("Nova venda").expectText("R$ 10,00");
    run();

    // The cash entry is 40, what was received less the change.
    EXPECT_THAT(rows("select DOCUMEN, VALLANC from LANCHECCXA order by VALLANC"), ElementsAre("11056|40", "50301|60"));
}

TEST_F(SaleLoopTest, ConfirmationPressedTwiceRecordsOneSale)
{
    // Two F2 are put straight into the form's own key queue, and a third comes from the driver.
    // Whatever is left over after the first must not confirm again.
    sellAtCounter("11\n\n").press(Key_F2).type("\n").check([this] {
        user.form().keyboard.push(Key_F2);
        user.form().keyboard.push(Key_F2);
    });
    user.press(Key_F2);
    run();

    EXPECT_EQ(count("VENDASSCAD"), 1);
    EXPECT_EQ(stockOf("00011"), 99);
}

TEST_F(SaleLoopTest, AbandonedSalesLeaveNothingAndFreeTheirBudget)
{
    prompts.expect("Cancelar esta venda?", Answer::Yes);
    sellAtCounter("11\n\n").press(Key_Escape);

    // "8" marks the budget as held by this sale. It is read while the sale is still open, since it
    // is gone after run().
    user.press(Key_F6).type("1001\n").check([this] { EXPECT_EQ(situationOf(1001), "1|8"); });
    user.press(Key_Escape).check([this] { EXPECT_EQ(situationOf(1001), "1|"); });

    user.press(Key_F6).type("1001\n");
    // F5 goes back from the summary to the goods, so the screens are passed a second time, and the
    // budget must stay held meanwhile.
    passBudget("1001").press(Key_F5).check([this] { EXPECT_EQ(situationOf(1001), "1|8"); });
    passBudget("1001").press(Key_Escape);
    run();

    EXPECT_EQ(situationOf(1001), "1|");
    EXPECT_EQ(count("VENDASSCAD"), 0);
}

TEST_F(SaleLoopTest, WhereTheCompanySaysSoASupervisorLetsASaleGoAndIsLogged)
{
    // A small "s" must work like the "S" used elsewhere.
    store.setParameter("SENHA_LIBERA_CANCELAMENTO_ECF", "s", company);
    prompts.expect("Cancelar esta venda?", Answer::Yes);
    // Escape in the permission dialog counts as a refusal and not as leave to cancel.
    sellAtCounter("11\n2\n").press(Key_Escape).expectForm("Diálogo de Permissão").press(Key_Escape);
    // Refused: the sale stays, until a supervisor lets it go.
    prompts.expect("Cancelar esta venda?", Answer::Yes);
    user.expectForm("Venda de balcão")
        .expectText("29,98")
        .press(Key_Escape)
        .expectForm("Diálogo de Permissão")
        .type("super")
        .click("Ok");
    run();

    EXPECT_EQ(count("VENDASSCAD"), 0);
    EXPECT_THAT(rows("select SIST, OPCAO, NUMDOC, REFERENCIA from LOGOPERCAD where OPCAO like '%CANCELAMENTO'"),
                ElementsAre("CKO|CHECKOUT/VENDA/CANCELAMENTO|0|Venda cancelada autorizada por: 001 - Helena Martins "
                            "Couto Valor da venda: R$29.98"));
}

TEST_F(SaleLoopTest, AfterAnErrorTheNextCustomerIsServed)
{
    // The payment is entered before the error is armed, so that it strikes during the
    // confirmation.
    sellAtCounter("11\n5\n").press(Key_F2).type("\n");
    breakAt("FORMADEPAGAR_R");
    user.press(Key_F2).expectForm("Nova venda");

    user.press(Key_F6).type("1001\n");
    passBudget("1001");
    breakAt("from CLIENTECAD");
    // The error must also free the budget; otherwise nobody could sell it again.
    user.press(Key_F2).check([this] { EXPECT_EQ(situationOf(1001), "1|"); });

    // The budget of the customer before must not come back.
    user.press(Key_F6);
    breakAt("from ITEMCLICAD");
    user.type("1003\n");

    sellAtCounter("12\n\n");
    payExactlyAndConfirm();
    run();

    // Of the four sales begun, only the last is recorded: one unit at 10.00, with nothing of the
    // 74.95 from the first.
    EXPECT_THAT(rows("select TOTVEN, SITUACAO from VENDASSCAD"), ElementsAre("10|5"));
    EXPECT_THAT(rows("select VALLANC from LANCHECCXA"), ElementsAre("10"));
}

TEST_F(SaleLoopTest, SaleThatFailsInMidRecordingIsClosedAndPointedOut)
{
    // Armed only once the goods are in, so that the failure belongs to the recording of this sale.
    sellAtCounter("11\n\n").check([this] {
        wiretap.fail("insert into ITNFSAICAD");
        prompts.allow("");
    });
    payExactlyAndConfirm().expectForm("Nova venda").expectText("não foi concluída");
    run();

    EXPECT_NE(store.value("select SITUACAO from VENDASSCAD"), "5");
}

TEST_F(SaleLoopTest, UnfinishedSalesOfTheCashBoxAreToldAtTheStart)
{
    // Two of the five must not be told: 903 has the "5" of a completed sale, and 904 belongs to
    // cash box 50032. A blank status counts as unfinished.
    store.run("insert into VENDASSCAD (NUMORD, LOCALPORTA, SITUACAO) values"
              " (901, 50031, ' '), (902, 50031, '3'), (903, 50031, '5'), (904, 50032, '2'), (905, 50031, '4')");
    user.expectForm("Nova venda")
        .expectText("As vendas nº 901 (situação em branco), 902 (situação 3), 905 (situação 4) não foram concluídas."
                    " Avise o gerente antes de refazê-las.");
    // Once a sale succeeds, the choice screen tells of that sale.
    sellAtCounter("11\n\n");
    payExactlyAndConfirm().expectForm("Nova venda").expectText("Última venda: nota fiscal");
    run();
}

TEST_F(SaleLoopTest, ManyUnfinishedSalesFoldIntoLinesWithinTheScreen)
{
    store.run("insert into VENDASSCAD (NUMORD, LOCALPORTA, SITUACAO) values (901, 50031, '2'), (902, 50031, '3'),"
              " (903, 50031, '4'), (904, 50031, '2'), (905, 50031, '3'), (906, 50031, '4')");
    user.expectForm("Nova venda").expectText("906 (situação 4)").check([this] {
        const QWidget& screen = user.form();
        // The frame counts as well as the contents, so a title bar pushed off the display would
        // fail too.
        EXPECT_TRUE(screen.screen()->availableGeometry().contains(screen.frameGeometry())) << screen.width();
    });
    run();
}

TEST_F(SaleLoopTest, ALongDescriptionTakesMoreLinesOnANarrowScreenRatherThanBeCut)
{
    // Each line is as tall as its description, folded into the width of its column, needs.
    const auto showsWhole = [this] {
        const Grid& lines = user.grid();
        const int margins = 2 * (lines.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lines) + 1);
        const int width = lines.columnWidth(1) - margins;
        for (int line = 0; line < lines.lineCount(); ++line) {
            // The height of 1000 is just room to fold into; what comes back is the height the text
            // really takes at this width.
            const QRect needed =
                lines.fontMetrics().boundingRect({0, 0, width, 1000}, Qt::TextWordWrap, lines.cellText(line, 1));
            if (lines.rowHeight(line) < needed.height())
                return false;
        }
        // Both lines must be present, or a list still empty would pass at once.
        return lines.lineCount() == 2;
    };
    store.run("update PRODUTOCAD set DESCR = 'Caibro de pinus tratado 5x6 cm 3 m' where CODPRO = '00025'");
    // Waits instead of checking once, as row heights may settle only after the last key has been
    // handled.
    sellAtCounter("25\n2\n26\n2\n").waitUntil(showsWhole);
    payExactlyAndConfirm();
    run();
}

TEST_F(SaleLoopTest, ASaleWhoseInvoiceWentToPaperUnmarkedIsToldApartAtTheStart)
{
    // Two sales stopped after their totals: the invoice of 902 reached the printer, that of 906 did not.
    store.run("insert into VENDASSCAD (NUMORD, LOCALPORTA, SITUACAO) values (902, 50031, '3'), (906, 50031, '3')");
    // Both invoices are unmarked, with FLAGEMIT 0, so the tables alone cannot tell the two sales
    // apart.
    store.run("insert into NFSAIDACAD (NUMORD, NORDVEN, FILIAL, NUMNOTA, FLAGEMIT) values"
              " (9902, 902, '01', '001902', 0), (9906, 906, '01', '001906', 0)");
    CharacterPrinter printer;
    PrintTarget target = PrintTarget::printer("CHK1");
    // The title carries the invoice's order number, 9902. This print job is the only difference
    // between the two sales.
    target.title = invoicePrintTitle(9902);
    ASSERT_TRUE(printer.open(ws.folder, target));
    printer.printLine("NOTA FISCAL 001902");
    ASSERT_TRUE(printer.close());

    user.expectForm("Nova venda")
        .expectText("As vendas nº 902 (situação 3, impressa, não confirmada), 906 (situação 3) não foram concluídas."
                    " Avise o gerente antes de refazê-las.");
    run();
}

TEST_F(SaleLoopTest, InvoiceWrittenBeforeAnErrorStillNumbersItsOriginDocument)
{
    sellAtCounter("11\n\n").press(Key_F2).type("\n");
    // The cash entry comes after the invoice, so the sale breaks with the invoice already written.
    breakAt("insert into LANCHECCXA");
    user.press(Key_F2).expectForm("Nova venda").expectText("não foi concluída");
    run();

    const Value document = store.value("select OIDDOCDEORIGEM from VENDASSCAD");
    // The origin document must have the number although the sale never got to its end.
    EXPECT_THAT(rows({"select CODIGO from ITEM where OID = ?", document}),
                ElementsAre(rows("select NUMNOTA from NFSAIDACAD").at(0)));
}

TEST_F(SaleLoopTest, SimplifiedCheckoutGoesFromTheSearchStraightToTheSummary)
{
    store.setParameter("CHECKOUTSIMPLIFICADO", "S", headOffice);
    // No goods, documents or summary form is awaited one by one: the Enter in the search must lead
    // directly to the screen with the date of issue.
    user.press(Key_F6).press(Key_F3).press(Qt::ALT | Key_L).type("\n");
    user.expectText("Emissão:").press(Key_F2);
    run();

    EXPECT_THAT(rows("select SITUACAO from VENDASSCAD"), ElementsAre("5"));
}

TEST_F(SaleLoopTest, TemporaryBudgetGetsTheTransferButton)
{
    // Turns budget 1006 into the temporary one of 1001. Its items are renumbered as well, or -5
    // would have nothing to sell.
    store.run("update PEDICLICAD set NUMPED = -5, NUMORC = '1001', SITVEN = 'E' where NUMPED = 1006");
    store.run("update ITEMCLICAD set NUMPED = -5 where NUMPED = 1006");
    user.press(Key_F6).type("-5\n");
    passBudget("-5").press(Key_F2);
    run();

    // Without distinct, the single "02" means that just one row is left under the two numbers, and
    // that it is in the other branch.
    EXPECT_THAT(rows("select FILIAL from PEDICLICAD where NUMPED in (1001, -5)"), ElementsAre("02"));
}

TEST_F(SaleLoopTest, ManualNoteDialogKeepsTheOperatorAtWhatIsWrong)
{
    // Takes number 5 of series 1, so that typing it in the dialog meets an invoice that exists.
    store.run("insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE) values (900001, '01', '000005', '1')");
    // In order: OK without a note number, the number already taken, a budget that still awaits
    // release, and a date after 10 March, the day of the movement.
    for (const char* refusal :
         {"Número do pedido e da nota são obrigatórios.", "Já existe  nota", "Aguardando Liberação",
          "A data de emissão não pode ser posterior à data do movimento."})
        prompts.expect(refusal);

    const QKeyCombination ok = Qt::ALT | Key_O;
    user.press(Key_F7).expectForm("Check-Out de Nota Manual").type("1004").press(ok);
    // The focus shows which entry was refused: here the note's number, and after a free number the
    // budget.
    user.type("5").press(ok).expectFocus("Número / Série da Nota:");
    user.type("6").press(ok).expectFocus("Orçamento:");
    // Leaving the box empty brings back the day of the movement.
    user.click("Data de Emisão:").press(Qt::CTRL | Key_A).press(Key_Delete).type("\t");
    user.expectFocus("Data de Emisão:").expectText("10/03/");
    // The last digit of the year leaves the box, and finds the date refused.
    user.press(Qt::CTRL | Key_A).type("11/03/2025").expectFocus("Data de Emisão:").press(Key_Escape);
    run();
}

} // namespace
} // namespace korvel::test
