/*
 * Checks the product query and the dialogs reached from it: stock by branch, the lists behind its
 * figures, similar products, set components and technical texts. Some tests call the functions
 * behind the forms and compare the cursors as lines of text. The others queue a script on user and
 * then call KorCsEst or KorTextoTecnico, which runs it. The dialogs work on areas of the same
 * workspace, so several tests check that the query gets its row back after a dialog closes.
 */
#include "comum/branch_stock_form.h"
#include "comum/product_dialogs.h"
#include "comum/product_query_form.h"
#include "comum/set_items.h"
#include "comum/set_items_form.h"
#include "support/forms/form_driver.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

#include <QHeaderView>
#include <QToolTip>

namespace korvel::test {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BranchStockTest : public StoreTest {
protected:
    /// Delivers invoice `order` of the branch, of 5 units of 00013 less 1 returned, with these steps of its
    /// delivery history.
    void addInvoice(int order, const QString& kind, Oid customer, const QStringList& steps)
    {
        store.run({"insert into NFSAIDACAD (NUMORD, NUMNOTA, SERIE, CODCLIE, FILIAL) values (?, ?, '1', ?, '01')",
                   order, QString::number(order), customer});
        store.run({"insert into ITNFSAICAD (NUMORD, CODPRO, QUANT, QUANTDEV) values (?, '00013', 5, 1)", order});
        store.run({"insert into EXPEDICCAD (NORDNOTA, FILIAL, TIPOENTR) values (?, '01', ?)", order, kind});
        // This name is used when the customer number matches no customer, as with customer 7
        // below.
        store.run({"insert into COMPLNFFAT (NUMORD, RAZSOC) values (?, 'Obra da Rua Sete')", order});
        // A step is a type and a day of March 2025: "2 14" becomes type 2, expected on the 14th.
        for (const QString& step : steps)
            store.run({"insert into HISTENTCAD (NUMORD, TIPOHIST, DTPREVENT) values (?, ?, ?)", order, step.left(1),
                       DateTime{Date{2025, 3, step.mid(2).toInt()}}});
    }

    FormDriver user;
};

TEST_F(BranchStockTest, EveryBranchWithItsReservationsNettedByAReservingDeposit)
{
    // ESTESTRATE is set one below QUANT so that the result tells which of the two was read.
    store.run("update ITEMFILEST set QTDERESERV = 10, ESTESTRATE = QUANT - 1 where CODPRO = '00013'");
    store.run("insert into ITEMDEPEST (CODPRO, FILIAL, DEPOSITO, QUANT) values ('00013', '01', 'RA', 4)");
    const auto stock = [&](const StockOpening& opening) {
        return lines(branchStock(ws, "00013", opening), "Filial Quant QtdeReserv");
    };
    EXPECT_THAT(stock({}), ElementsAre("01|9000|10", "02|4000|10"));
    // The 4 units in deposit RA come off the 10 reserved in branch 01, leaving 6. Branch 02 has no
    // such deposit and keeps 10.
    EXPECT_THAT(stock({true, "RA"}), ElementsAre("01|9000|6", "02|4000|10"));
    EXPECT_THAT(stock({true, "DA"}), ElementsAre("01|9000|10", "02|4000|10")) << "its stock is not reserved";
    EXPECT_THAT(stock({false, "RA"}), ElementsAre("01|9000|10", "02|4000|10"));

    ws.program.mcaixaalta = true;
    // The blank after S does not matter. Together with mcaixaalta this switches the figure to
    // ESTESTRATE, 4000 - 1 = 3999, and limits the branches to the authorised ones.
    store.setParameter("VISUALIZA_FILIAL_CONSULTA_ESTOQUE", "S ");
    ws.user.m_sConjuntoFilialAutorizada = "50012";
    EXPECT_THAT(stock({}), ElementsAre("02|3999|10"));
    // An empty list of authorised branches means none, not all.
    ws.user.m_sConjuntoFilialAutorizada = "";
    EXPECT_THAT(stock({}), IsEmpty());
}

TEST_F(BranchStockTest, TheListsBehindTheFiguresOfABranch)
{
    EXPECT_THAT(lines(supplierOrders(ws, "01", "00040"), "NumPed DtPedido DtPrevRec NaoEntr Nome"),
                ElementsAre("501|05/03/25|20/03/25|12|Ferragens Bigorna"));
    EXPECT_THAT(lines(supplierOrders(ws, "02", "00040")), IsEmpty());

    // One unit delivered leaves 45, so 1002 ordered 46. Of the rows added next, 1003 is fully
    // delivered and 1005 reserves nothing, so only 1004 joins the list.
    store.run("update ITEMCLICAD set QUANTENT = 1 where NUMPED = 1002 and CODPRO = '00022'");
    store.run("insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, QUANT, QUANTENT, RESERVA) values"
              " ('01', 1003, '00022', 5, 5, 'S'), ('01', 1004, '00022', 3, 0, 'S'), ('01', 1005, '00022', 9, 0, 'N')");
    // An unknown seller leaves the name blank but must not drop the budget from the list.
    store.run("update PEDICLICAD set RAZAOCLI = 'Pedro Balcão', CODVEND = '99999' where NUMPED = 1004");
    EXPECT_THAT(lines(reservingBudgets(ws, "01", "00022"), "Numped NaoEntr NOME Vendedor"),
                ElementsAre("1002|45|Construtora Serra Azul|Rafael Antunes Melo", "1004|3|Pedro Balcão|"));

    // Each invoice has 5 - 1 = 4 units to deliver. One without steps is listed with no date, 9102
    // shows the date of its latest step, and the step of type 4 takes 9103 off the list. 9104 is
    // of the other kind and appears only under Future.
    addInvoice(9101, "E", 50101, {});
    addInvoice(9102, "E", 7, {"1 12", "2 14"});
    addInvoice(9103, "E", 50101, {"1 12", "4 13"});
    addInvoice(9104, "F", 50101, {});
    EXPECT_THAT(lines(undeliveredInvoices(ws, "01", "00013", DeliveryKind::Expedition), "numnota quant dtprevent NOME"),
                ElementsAre("9101|4||Maria da Conceição Souza", "9102|4|14/03/25|Obra da Rua Sete"));
    EXPECT_THAT(lines(undeliveredInvoices(ws, "01", "00013", DeliveryKind::Future), "numnota"), ElementsAre("9104"));
}

TEST_F(BranchStockTest, FromTheQueryToTheBudgetsOfABranchAndBack)
{
    ws.company.mChaveMovimFl = "C";
    store.run("insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, QUANT, RESERVA) values ('02', 1007, '00022', 7, 'S')");
    // The figure and the list come from different tables, so the item added above does not change
    // the reserved quantity; both are set to 7 to agree.
    store.run("update ITEMFILEST set QTDERESERV = 7 where CODPRO = '00022' and FILIAL = '02'");
    user.type("cim\n")
        .click("Quantidades")
        .expectForm("Quantidades")
        .expectText("00022")
        .expectText("Cimento CP II 50 kg");
    // The totals: 600 in stock, 53 reserved, 547 available.
    user.expectText("600,000").expectText("53,000").expectText("547,000").press(Qt::Key_Down).click("Orc.Cliente");
    // Down moved to branch 02, so the list holds its budget and not those of branch 01.
    user.expectForm("Orçamentos de Clientes não Faturados").expectText("João Carlos Nogueira").expectText("7,000");
    // Going back must leave both the cursor and the grid on branch 02.
    user.press(Qt::Key_Escape).expectForm("Quantidades").check([&] {
        EXPECT_EQ(ws.areas["ItemEst"].trimmed("Filial"), "02");
        EXPECT_EQ(user.grid().currentIndex().row(), 1);
    });
    user.press(Qt::Key_Escape).expectForm("Consulta de Produtos").press(Qt::Key_Return);
    EXPECT_EQ(KorCsEst(ws), "00022");
}

TEST_F(BranchStockTest, TheTitlesOfOrderedAndUndeliveredQuantitiesExplainThem)
{
    user.type("cim\n").click("Quantidades").expectForm("Quantidades").check([&] {
        const Grid& grid = user.grid();
        QStringList tips;
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            tips << grid.model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        EXPECT_THAT(tips, ElementsAre("", "", "", "", "Quantidade pedida ao Fornecedor.",
                                      "Quantidade não entregue a Expedição.", "Quantidade não entregue na Futura."));

        QHeaderView& titles = *grid.horizontalHeader();
        // The middle of the title of column 4. sectionViewportPosition allows for scrolling, which
        // a sum of widths would not.
        const QPoint onOrdered{titles.sectionViewportPosition(4) + titles.sectionSize(4) / 2, titles.height() / 2};
        QHelpEvent pointerRests{QEvent::ToolTip, onOrdered, titles.viewport()->mapToGlobal(onOrdered)};
        // The event goes to the viewport, where the header receives its pointer events, and
        // sendEvent handles it before returning, so the tip can be read at once.
        QCoreApplication::sendEvent(titles.viewport(), &pointerRests);
        EXPECT_EQ(QToolTip::text(), "Quantidade pedida ao Fornecedor.");
        // The tip belongs to the whole application and would otherwise outlast this form.
        QToolTip::hideText();
    });
    user.press(Qt::Key_Escape).expectForm("Consulta de Produtos").press(Qt::Key_Escape);
    KorCsEst(ws);
}

TEST_F(BranchStockTest, ASimilarProductNotListedIsAddedAndTaken)
{
    ws.company.mChaveMovimFl = "C";
    user.type("martelo de unha 27\n").click("Similares").expectForm("Produtos Similares").check([&] {
        EXPECT_EQ(user.grid().lineCount(), 1);
        EXPECT_EQ(user.grid().cellText(0, 1), "Martelo de unha 29 mm");
    });
    // The similar product was not in the query, so taking it adds a second line and makes it the
    // current one.
    user.click("Posicionar").expectForm("Consulta de Produtos").check([&] { EXPECT_EQ(user.grid().lineCount(), 2); });
    // Similarity goes one way: the last of the chain has none.
    user.click("Similares").click("Retornar").press(Qt::Key_Return);
    EXPECT_EQ(KorCsEst(ws), "00039");

    // This product has no similar ones; taking from the empty list changes nothing, and Escape
    // then returns an empty code.
    user.type("martelo com\n").click("Similares").check([&] { EXPECT_EQ(user.grid().lineCount(), 0); });
    user.click("Posicionar").press(Qt::Key_Escape);
    EXPECT_EQ(KorCsEst(ws), "");
    // CurProd stays open after the query is cancelled, so its row can still be read.
    EXPECT_THAT(lines(ws.areas["CurProd"], "CodPro PrecoVen NomeFor EstaEmOferta"),
                ElementsAre("00040|59.9|Ferragens Bigorna|0"));
}

TEST_F(BranchStockTest, TheStockOfASetsComponentLeavesTheQueryAsItWas)
{
    ws.company.mChaveMovimFl = "C";
    ws.company.mOrcConjunto = "s";
    user.type("Con\n").click("Conjuntos").expectForm("Itens do Conjunto").check([&] {
        EXPECT_EQ(user.grid().lineCount(), 4);
        // The plus marks a nested set that is still folded. Clicking it adds its two components,
        // which makes 6 lines.
        EXPECT_EQ(user.grid().cellText(3, 0), "+");
        EXPECT_FALSE(user.widget("Conjunto:").isEnabled());
    });
    user.clickCell(3, 0).check([&] { EXPECT_EQ(user.grid().lineCount(), 6); });
    // Row 5 is the second component of the nested set, and its stock is shown instead of that of
    // the set.
    user.clickCell(5, 1).click("Quantidades").expectForm("Quantidades").expectText("00035");
    user.press(Qt::Key_Escape).press(Qt::Key_Escape).expectForm("Consulta de Produtos").check([&] {
        EXPECT_EQ(user.grid().lineCount(), 1);
        // Looking up the component must not move the query away from the set, or Return would take
        // the wrong product.
        EXPECT_EQ(ws.areas["CurProd"].trimmed("CodPro"), "00037");
    });
    user.press(Qt::Key_Return);
    EXPECT_EQ(KorCsEst(ws), "00037");
}

TEST(SetTreeTest, FoldingHidesWhatLiesUnderASetAndTheNumbersFollow)
{
    // A set with a nested set at level 2, which holds another at level 3.
    Cursor tree{Columns{Column::number("nivel", 2), Column::logical("Conjunto"), Column::logical("Mostra"),
                        Column::text("Arvore", 1), Column::number("RegConj", 5)}};
    for (const auto& [level, isSet] : {std::pair{2, false}, {2, true}, {3, true}, {4, false}, {3, false}, {2, false}})
        tree.append({{"nivel", level}, {"Conjunto", isSet}, {"Mostra", level == 2}});
    const auto shown = [&tree] { return lines(tree, "RegConj Arvore"); };

    // Rows count from 1. Opening row 2 shows its direct children, rows 3 and 5; row 4 lies under
    // the nested set, which is still folded, and keeps the number 0. Visible rows are numbered
    // without gaps.
    toggleFold(tree, 2);
    EXPECT_THAT(shown(), ElementsAre("1|", "2|-", "3|", "0|", "4|", "5|"));
    toggleFold(tree, 3);
    // Row 1 is not a set, so this changes nothing.
    toggleFold(tree, 1);
    EXPECT_THAT(shown(), ElementsAre("1|", "2|-", "3|-", "4|", "5|", "6|"));
    // Folding the outer set hides the open nested one with its component as well, and the last row
    // moves up from 6 to 3.
    toggleFold(tree, 2);
    EXPECT_THAT(shown(), ElementsAre("1|", "2|", "0|", "0|", "0|", "3|"));
    unfoldAll(tree, true);
    EXPECT_THAT(shown(), ElementsAre("1|", "2|-", "3|-", "4|", "5|", "6|"));
    EXPECT_TRUE(isHighlighted(tree.row(2), SetHighlight::Alternate));
    unfoldAll(tree, false);
    EXPECT_THAT(shown(), ElementsAre("1|", "2|", "0|", "0|", "0|", "3|"));
}

TEST(TechnicalTextTest, LinesAsWideAsDescriptionsOnNotes)
{
    QString text;
    // Ten pieces of 35 make 350 characters, and the letter at the start of a line tells where it
    // was cut.
    for (int piece = 0; piece < 10; ++piece)
        text += QString{35, QChar{'a' + piece}};
    const auto linesOf = [&](int width) {
        QStringList shape;
        for (const QString& line : technicalTextLines(text, width))
            shape << QString{"%1%2"}.arg(line.front()).arg(line.size());
        return shape.join(' ');
    };
    EXPECT_EQ(linesOf(35), "a35 b35 c35 d35 e35 f35 g35 h35 i35 j35");
    // 350 characters give eight lines of 40 and one of 30. The eighth starts at position 280,
    // where the i begins, so no line starts with h.
    EXPECT_EQ(linesOf(40), "a40 b40 c40 d40 e40 f40 g40 i40 j30");
    // At most 15 lines are kept: 15 times 20 is 300, and the last 50 characters are dropped.
    EXPECT_EQ(technicalTextLines(text, 20).size(), 15);
    EXPECT_EQ(technicalTextLines(text, 20).back(), QString(20, 'i'));
    EXPECT_EQ(technicalTextLines(text, 0).size(), 15) << "no width counts as one";
    // A short text is filled with blanks to the full 350, hence three lines of 100 and one of 50.
    EXPECT_EQ(technicalTextLines("short", 100),
              (QStringList{"short" + QString(95, ' '), QString(100, ' '), QString(100, ' '), QString(50, ' ')}));
}

TEST_F(BranchStockTest, ATechnicalTextSkipsItsEmptyPieces)
{
    store.run("update PRODGESCAD set TEXTO02 = ' ', TEXTO04 = 'Instalação inclusa.' where CODPRO = '00030'");
    // The blank second piece leaves no gap. The three others are padded to 35 characters each, 105
    // in all, while a product without any text gives the full 350 blanks.
    EXPECT_EQ(storedTechnicalText(ws, "00030"), "Aquecedor solar 200 l com 2 placas,2500 W. Garantia: 5 anos.        "
                                                "  Instalação inclusa.                ");
    EXPECT_EQ(storedTechnicalText(ws, "00011"), QString(350, ' '));

    // With this line width the first line of the form is exactly the first piece.
    ws.branch.mTamDesPro = 35;
    user.expectForm("Texto Técnico").expectText("Aquecedor solar 200 l com 2 placas,").press(Qt::Key_Escape);
    // OK is still there to click after Escape, so Escape does not close this form.
    user.click("OK");
    KorTextoTecnico(ws, "00030");
}

} // namespace
} // namespace korvel::test
