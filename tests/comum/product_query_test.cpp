/*
 * Tests the product search at two levels: the prices and offer marks worked out for a list of
 * products, and the dialog in which a user picks one. The price tests find products, price the
 * list in place and compare it with a single string. The dialog tests first queue the user's keys,
 * clicks and checks on a form driver; KorCsEst then opens the dialog, the queued steps run inside
 * that call, and its result is what the user took. A script therefore has to stand before the call
 * it is meant for, and its last step has to close the dialog.
 */
#include "comum/product_query_form.h"
#include "support/forms/form_driver.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace korvel::test {

using testing::ElementsAre;
namespace {

/// The products whose description begins with "Ca" are 00016 (Cal hidratada, 20.00, area 2 at 18.00, cost 12.50,
/// with an offer at 17.50 from today), 00025 (Caibro, 22.00, cost 13.50, an offer that ended yesterday) and 00032
/// (Caixa acoplada, 160.00, cost 98.00, an offer without a price); T0002 is a service, on offer.
class ProductPricesTest : public StoreTest {
protected:
    ProductPricesTest()
    {
        // The offers below are placed around this date: 00016 shows that the first day of an offer
        // counts, 00025 that the day after its last one does not.
        ws.program.mDataProc = {2025, 3, 10};
        ws.company.mChaveMovimFl = "C";
        store.run("update OFERTASEST set DTVALIDINI = '20250310' where CODPRO = '00016'");
        // By its dates the offer of 00032 is in force, so only its price of 0 keeps it from being
        // applied. The service has a valid offer at 1, which no case below shows as a price or a
        // mark.
        store.run("insert into OFERTASEST (CODPRO, PRECOUNIT, DTVALIDINI, DTVALIDFIN) values"
                  " ('00025', 19, '20250201', '20250309'), ('00032', 0, '20250201', '20991231'),"
                  " ('T0002', 1, '20250201', '20991231')");
        // No cost is given for the service, which is why the cases priced at cost expect 0 for it.
        store.run("insert into PRODUTOCAD (CODPRO, CODINTERNO, DESCR, PRECOVEN) values ('T0002', 'T0002',"
                  " 'Caixa de passagem instalada', 5)");
    }

    /// Code, price and "*" for an offer, of each product listed.
    QString listed(const ProductQuery& opening, const QString& offerMode = "N",
                   const ProductFilter& filter = {.description = "Ca"})
    {
        // The rows have to be in the list before it is priced, because priceProducts works on the
        // list it is handed. Ordering by code keeps the compared string stable.
        Cursor list = emptyProductList();
        list.appendRows(findProducts(ws, opening, filter, ProductOrder::Code, ""));
        priceProducts(ws, opening, offerMode, list);
        QStringList shown;
        for (const Row& row : list)
            shown << row.trimmed("CodPro") + " " + row.number("PrecoVen").toString() +
                         (row.flag("EstaEmOferta") ? "*" : "");
        return shown.join(", ");
    }
};

TEST_F(ProductPricesTest, EachRowShowsThePriceOfItsSaleAndItsOffer)
{
    const ProductQuery area{.piAreaVenda = 2};
    // This form and access together price the list at cost, whatever the sales price: 00016 shows
    // 12.5 instead of 20.
    const ProductQuery transfer{.callingForm = "frmorca_edicao", .cAcesso = "TRA"};
    // The customer's state differs from the branch's, so with the parameter on, a price is divided
    // by 1 - 18/100. For 00016 that gives 20 / 0.82 = 24.39, and from its area price 18 / 0.82 =
    // 21.95.
    const SalePricing toSaoPaulo{.cEstadoFil = "MG", .cEstadoClie = "SP", .nAliqICMS = 18};
    const ProductQuery otherExit{.callingForm = "frmorca", .cAcesso = "OUT", .pricing = toSaoPaulo};
    const ProductQuery areaToSaoPaulo{.piAreaVenda = 2, .pricing = toSaoPaulo};
    struct Case {
        const char* what;
        ProductQuery opening;
        // With "N" an offer of any date or price marks the product and leaves its price alone.
        // With "S" only an offer in force that has a price counts, and that price replaces all
        // others, cost and grossed-up price included.
        const char* offerMode;
        // Goes to mParAreaVen. With "S" and an area, products without a price in that area drop
        // out of the list, and the "OUT" exits are priced at cost instead of at the grossed-up
        // price.
        const char* restricted;
        // Goes to the parameter PRECO_POR_ESTADO_DESTINO. Even with "S" the price stays as it is
        // when the opening names no states.
        const char* byState;
        const char* shown;
    };
    const Case cases[] = {
        {"list prices; any offer marks", {}, "N", "N", "N", "00016 20*, 00025 22*, 00032 160*, T0002 5"},
        {"only offers in force, at their price", {}, "S", "N", "N", "00016 17.5*, 00025 22, 00032 160, T0002 5"},
        {"the area's price where it has one", area, "N", "N", "N", "00016 18*, 00025 22*, 00032 160*, T0002 5"},
        {"only the area's products", area, "N", "S", "N", "00016 18*"},
        {"no area for a transfer",
         {.piAreaVenda = 2, .pTransfOutras = true},
         "N",
         "S",
         "N",
         "00016 20*, 00025 22*, 00032 160*, T0002 5"},
        {"a quote's transfer at cost", transfer, "N", "N", "N", "00016 12.5*, 00025 13.5*, 00032 98*, T0002 0"},
        {"the offer over the cost", transfer, "S", "N", "N", "00016 17.5*, 00025 13.5, 00032 98, T0002 0"},
        {"other exits at cost only in areas", otherExit, "N", "N", "S",
         "00016 24.39*, 00025 26.83*, 00032 195.12*, T0002 6.1"},
        {"other exits at cost", otherExit, "N", "S", "S", "00016 12.5*, 00025 13.5*, 00032 98*, T0002 0"},
        {"the area's price grossed up", areaToSaoPaulo, "N", "N", "S",
         "00016 21.95*, 00025 26.83*, 00032 195.12*, T0002 6.1"},
        {"the offer over all", areaToSaoPaulo, "S", "N", "S", "00016 17.5*, 00025 26.83, 00032 195.12, T0002 6.1"},
        {"no customer's state, no gross-up", area, "N", "N", "S", "00016 18*, 00025 22*, 00032 160*, T0002 5"},
    };
    // Runs every case under the current table sizes. The expected strings are the same on both
    // runs, since the way a table is read must not show in the result.
    const auto expectCases = [&](const char* tables) {
        for (const Case& each : cases) {
            ws.company.mParAreaVen = each.restricted;
            store.setParameter("PRECO_POR_ESTADO_DESTINO", each.byState);
            EXPECT_EQ(listed(each.opening, each.offerMode), each.shown) << each.what << ", " << tables;
        }
    };
    // A table with no more rows than the list is read whole, a larger one by the listed codes: as the fixture stands
    // the offers in force and the area prices are read whole; then both tables hold more rows than any list here.
    expectCases("the fixture's tables");
    // None of these codes is among the listed products, but each gets a price of 1 in area 2 and
    // an offer of 1 in force. The five rows outnumber the four of the longest list, and a row
    // matched to the wrong product would show up as a price of 1.
    for (const char* code : {"00011", "00012", "00013", "00014", "00015"}) {
        store.run(QString{"insert into AREAPRECAD (AREAVEND, CODPRO, PRECOVEN) values (2, '%1', 1)"}.arg(code));
        store.run(QString{"insert into OFERTASEST (CODPRO, PRECOUNIT, DTVALIDINI, DTVALIDFIN) values"
                          " ('%1', 1, '20250101', '20991231')"}
                      .arg(code));
    }
    expectCases("tables larger than the list");
}

TEST_F(ProductPricesTest, TheStatementsDoNotGrowWithTheList)
{
    store.setParameter("PRECO_POR_ESTADO_DESTINO", "S");
    const ProductQuery opening{.piAreaVenda = 2, .pricing = {.cEstadoFil = "MG", .cEstadoClie = "MG"}};
    // Counts only what this one listing sends, by the growth of the wiretap's record; statements
    // of the setup and of earlier listings stay out.
    const auto statementsFor = [&](const ProductFilter& filter) {
        const std::size_t before = wiretap.sent.size();
        listed(opening, "S", filter);
        return wiretap.sent.size() - before;
    };
    // A short list may need one more statement for each price table that holds more rows than it, read by its codes.
    EXPECT_LE(statementsFor({}), statementsFor({.description = "Cal"}));
    // More than 25 commas means at least 27 products, so the comparison above really sets a long
    // list against a short one.
    EXPECT_GT(listed(opening, "N", {}).count(','), 25);
}

TEST_F(ProductPricesTest, AFailedAreaOrOfferReadLeavesTheListPricesAndMarksNothing)
{
    prompts.allow("");
    wiretap.fail("OFERTASEST");
    // Without the offers no product gets an offer price or a mark, although 00016 has one in force
    // at 17.50.
    EXPECT_EQ(listed({}, "S"), "00016 20, 00025 22, 00032 160, T0002 5");
    wiretap.fail("AREAPRECAD");
    // The offers are read again here and mark their products. Only the area price is lost, so
    // 00016 falls back from 18 to its list price of 20.
    EXPECT_EQ(listed({.piAreaVenda = 2}, "N"), "00016 20*, 00025 22*, 00032 160*, T0002 5");
}

// Drives the dialog itself. Steps given to the driver wait until KorCsEst opens the form, and a
// test may queue and call several times to see what one opening leaves for the next.
class ProductQueryTest : public StoreTest {
protected:
    ProductQueryTest() { ws.company.mChaveMovimFl = "C"; }

    /// The cells of a column of the list on the screen.
    FormDriver& expectColumn(int column, const QString& cells)
    {
        // The check runs after this method has returned, so the column and the expected text are
        // captured by value; references to them would dangle.
        return user.check([this, column, cells] {
            QStringList shown;
            for (int line = 0; line < user.grid().lineCount(); ++line)
                shown << user.grid().cellText(line, column);
            EXPECT_EQ(shown.join(", "), cells);
        });
    }

    FormDriver user;
};

TEST_F(ProductQueryTest, EnterFindsByDescriptionAndEnterAgainTakesTheHighlightedRow)
{
    // The search ignores case, as "arg" finds "Argamassa". It also moves the focus to the list,
    // which is what lets the next Enter take the row instead of searching again.
    user.expectForm("Consulta de Produtos").expectFocus("Descrição:").type("arg\n");
    expectColumn(1, "Argamassa colante AC-I 20 kg").check([&] { EXPECT_TRUE(user.grid().isCurrent()); });
    user.press(Qt::Key_Return);
    EXPECT_EQ(KorCsEst(ws), "00011");

    // The list of the last search is shown again, and a new text is searched before anything is taken.
    prompts.expect("Não foi Encontrado Nenhum Produto com esta Seleção.\r\rVerifique as Informações Digitadas ou a "
                   "Disponibilidade\rDeste Produto para Venda");
    expectColumn(0, "00011").type("CIMENTO CP V\n");
    // A search without a result keeps the old list and returns the focus to the description, so
    // the user can type another text at once.
    expectColumn(0, "00011").expectFocus("Descrição:").type("cim\n");
    expectColumn(0, "00022").press(Qt::Key_Down).press(Qt::Key_Return);
    EXPECT_EQ(KorCsEst(ws), "00022");

    user.press(Qt::Key_Escape);
    EXPECT_EQ(KorCsEst(ws), "");
}

TEST_F(ProductQueryTest, ASearchNeedsAFilterAndACodeIsPadded)
{
    prompts.expect("Pesquisa não será realizada.\rPreencha pelo menos um filtro.");
    // Enter with both fields empty only brings the prompt. Leaving the code field with Tab pads
    // the code with zeros to five digits, 12 becoming 00012.
    user.press(Qt::Key_Return).click("Código:").type("12\t").expectText("00012").press(Qt::Key_Return);
    // The conversion factor is not what a product is picked by; its status is.
    expectColumn(0, "00012").doubleClickCell(0, 7).expectForm("Consulta de Produtos").doubleClickCell(0, 8);
    EXPECT_EQ(KorCsEst(ws), "00012");
}

TEST_F(ProductQueryTest, APurchaseStartsWithItsSupplierInCodeOrder)
{
    // The supplier passed to KorCsEst below is already filled in and is filter enough to search
    // without typing. The second list holds the same nine products, reordered by the button.
    user.expectText("Tubos Rio Claro do Sul").click("Procurar");
    expectColumn(0, "00017, 00019, 00030, 00031, 00032, 00033, 00034, 00036, 00037").click("Alfabética");
    expectColumn(0, "00034, 00030, 00033, 00031, 00032, 00037, 00019, 00036, 00017").press(Qt::Key_Escape);
    EXPECT_EQ(KorCsEst(ws, {.cFormCall = "COMPRAS", .cCodFor = 50203}), "");
}

TEST_F(ProductQueryTest, TheFreeStockOfTheBranch)
{
    // Reserved pieces are taken off the stock shown.
    store.run("update ITEMFILEST set QTDERESERV = 4 where CODPRO = '00038' and FILIAL = '02'");
    // A product without a stock row in the branch must stay in the list, with a stock of zero.
    store.run("delete from ITEMFILEST where CODPRO = '00039' and FILIAL = '02'");
    user.type("Mar\n");
    // The cells have a decimal comma, so this text is three cells: 4,000 and 6,000 and 0,000.
    expectColumn(5, "4,000, 6,000, 0,000").press(Qt::Key_Escape);
    KorCsEst(ws, {.tcFilial = "02"});
    // The branch of the opening is still in the component's state after the dialog has closed.
    EXPECT_EQ(ws.component<ProductQueryState>().gcFilial, "02");
}

TEST_F(ProductQueryTest, MarkedProductsAreReturnedTogether)
{
    prompts.expect("Selecione pelo menos um produto");
    // Ok without a mark brings the prompt and leaves the dialog open. Then the click marks the
    // first row, and Space marks the third, reached with two steps down.
    user.type("Mar\n").click("Ok").clickCell(0, 0).press(Qt::Key_Down).press(Qt::Key_Down).press(Qt::Key_Space);
    user.click("Ok");
    // With multiple selection the result is the name of the work area that holds the marked rows,
    // not a product code.
    EXPECT_EQ(KorCsEst(ws, {.tlSelecaoMultipla = true}), "ProdSelecionados");
    EXPECT_THAT(lines(ws.areas["ProdSelecionados"]), ElementsAre("00040|MAR-FIB", "00039|MAR-29"));

    // Marks do not outlive the opening.
    user.click("Marcar Todos")
        .check([&] { EXPECT_THAT(lines(ws.areas["CurProd"], "Seleciona"), ElementsAre("1", "1", "1")); })
        .click("Desmarcar Todos");
    prompts.expect("Selecione pelo menos um produto");
    user.click("Ok").press(Qt::Key_Escape);
    EXPECT_EQ(KorCsEst(ws, {.tlSelecaoMultipla = true}), "");
}

TEST_F(ProductQueryTest, EveryColumnShowsWithinTheDialogAndOnlyTextIsCut)
{
    struct Case {
        // Width of the whole display; the dialog is given 95 per cent of it.
        int displayWidth;
        // Asking for a branch takes room from the other columns: at 1280 nothing is cut without
        // one, while the supplier is cut with "01".
        std::optional<QString> branch;
        QStringList cut;
    };
    // The supplier gives its width before the description, by which products are told apart.
    for (const auto& [displayWidth, branch, cut] :
         {Case{1024, {}, {"Descrição", "Fornecedor"}}, Case{1200, {}, {"Fornecedor"}}, Case{1280, {}, {}},
          Case{1280, "01", {"Fornecedor"}}}) {
        SCOPED_TRACE(displayWidth);
        user.type("a\n").check([this, displayWidth, cut] {
            tform& dialog = user.form();
            dialog.resize(displayWidth * 95 / 100, dialog.height()); // the size it opens at on that display
            // Lays the dialog out at once, so that the column widths measured below belong to the
            // new size.
            dialog.layout()->activate();
            const Grid& grid = user.grid();
            const int columns = grid.model()->columnCount();
            EXPECT_LE(grid.columnViewportPosition(columns - 1) + grid.columnWidth(columns - 1),
                      grid.viewport()->width());
            EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);

            // Qt keeps the focus frame margin plus one pixel free on either side of a cell's text.
            // With a margin of 2 the text needs 2 * (2 + 1) = 6 pixels more than its own width.
            const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
            const auto fits = [&](const QString& text, int column) {
                return grid.fontMetrics().horizontalAdvance(text) + margins <= grid.columnWidth(column);
            };
            for (int column = 0; column < columns; ++column) {
                const QString title = grid.model()->headerData(column, Qt::Horizontal).toString();
                EXPECT_TRUE(fits(title, column)) << title.toStdString();
                bool isWhole = true;
                for (int line = 0; line < grid.lineCount(); ++line)
                    isWhole = isWhole && fits(grid.cellText(line, column), column);
                // Holds in both directions: a column not named in the case must show every cell
                // whole, and a named one must have at least one cell cut.
                EXPECT_EQ(isWhole, !cut.contains(title)) << title.toStdString();
            }
        });
        user.press(Qt::Key_Escape);
        KorCsEst(ws, {.tcFilial = branch});
    }
}

TEST_F(ProductQueryTest, TheListOfTheLastOpeningIsDrawnAsItWasThen)
{
    // The header's letters and each column's width, as the user sees them.
    const auto looks = [this] {
        const Grid& grid = user.grid();
        QStringList seen{grid.horizontalHeader()->font().toString(),
                         QString::number(grid.horizontalHeader()->fontMetrics().height())};
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            seen << QString::number(grid.columnWidth(column));
        return seen.join(" ");
    };
    QString first;
    QString second;
    // The two looks are taken inside separate openings. The second does no search, so it measures
    // the list left by the first; both strings are declared outside because the checks fill them
    // later, during the calls.
    user.type("arg\n").check([&] { first = looks(); }).press(Qt::Key_Return);
    EXPECT_EQ(KorCsEst(ws), "00011");
    user.check([&] { second = looks(); }).press(Qt::Key_Escape);
    EXPECT_EQ(KorCsEst(ws), "");
    EXPECT_EQ(second, first);
}

TEST_F(ProductQueryTest, TextsOutOfStockOfferNoneOfTheDialogsOfAProduct)
{
    ws.company.cProd_Fora_Est = "S";
    // The buttons that open a dialog for the current row, of those on the screen.
    const auto rowButtons = [this] {
        const QStringList all{"Similares", "Quantidades", "Conjuntos", "Texto Técnico"};
        QStringList shown;
        // The search for children also finds hidden buttons, and captions may carry the & of an
        // access key, so both are dealt with before comparing.
        for (const QPushButton* button : user.form().findChildren<QPushButton*>())
            if (const QString caption = button->text().remove('&'); button->isVisible() && all.contains(caption))
                shown << caption;
        // Children come in the order of the object tree, which need not be that of the screen.
        shown.sort();
        return shown.join(", ");
    };
    using Case = std::pair<const char*, QString>;
    for (const auto& [sets, withProducts] : {Case{"S", "Conjuntos, Quantidades, Similares, Texto Técnico"},
                                             Case{"N", "Quantidades, Similares, Texto Técnico"}}) {
        SCOPED_TRACE(sets);
        ws.company.mOrcConjunto = sets;
        user.check([&] { EXPECT_EQ(rowButtons(), withProducts); }).click("Fora do Estoque");
        // The button's new caption takes no other control's access key.
        user.expectForm("Consulta de Produtos");
        user.check([&] { EXPECT_EQ(rowButtons(), ""); }).click("Descrição:").type("Ins\n");
        // A text's code is not a product's, which is padded.
        expectColumn(0, "T0001").click("Código:").type("T1\t").check([&] {
            EXPECT_EQ(user.field("Código:").value().text().trimmed(), "T1");
        });
        user.click("Produto");
        // Back among the products, the text found before is gone from the list and the buttons of
        // a product return.
        expectColumn(0, "").check([&] { EXPECT_EQ(rowButtons(), withProducts); }).press(Qt::Key_Escape);
        KorCsEst(ws, {.callingForm = "frmorcavask"});
    }
}

} // namespace
} // namespace korvel::test
