/*
 * Covers how products are priced, how similar products are collected into a workspace area, and
 * how texts are reduced to plain letters or column names. The price tests change costs, parameters
 * and the dynamic price switch one after another within a test, so later expectations build on
 * earlier settings.
 */
#include "stock/products/plain_text.h"
#include "stock/products/prices.h"
#include "stock/products/similar_products.h"
#include "stock/stock_test.h"

namespace korvel::test {
namespace {

class ProductsTest : public StockTest {
protected:
    // Returns the purchase and sale price as one text. For current prices it also checks that
    // salePrice, which works without the branch, agrees with linePrices.
    QString prices(const QString& branch, const QString& product, Pricing pricing = Pricing::Current)
    {
        const Cursor row = readProduct(ws, product);
        const auto [purchase, sale] = linePrices(ws, branch, row, pricing);
        if (pricing == Pricing::Current) {
            EXPECT_EQ(salePrice(ws, row), sale) << product.toStdString() << " at " << branch.toStdString();
        }
        return purchase.toString() + ' ' + sale.toString();
    }
};

TEST_F(ProductsTest, AKitIsPricedFromItsOwnReplacementCost)
{
    store.run("update PRODUTOCAD set CUSTOREPOSICAOCONJ = case when CODPRO = '00036' then 80 else 0 end");
    // An ordinary product uses the cost passed in: 100 × 1.30 × 1.5 = 195. Kit 00036 ignores the 7
    // and takes its own 80 × 1.25 = 100; kit 00037 has a cost of 0 and does not fall back to the
    // 7.
    EXPECT_EQ(fobterprecovb(ws, "00011", 100, 30, 1.5_d), 195);
    EXPECT_EQ(fobterprecovb(ws, "00036", 7, 25), 100);
    EXPECT_EQ(fobterprecovb(ws, "00037", 7, 25), 0);
}

TEST_F(ProductsTest, LinePricesFollowTheBranchsCostUnlessPricesAreDynamic)
{
    store.run("update ITEMFILEST set PRECOCOMP = 155 where CODPRO = '00027'");
    store.run("delete from ITEMFILEST where CODPRO = '00011'");
    store.setParameter("CUSTO_ULTIMA_COMPRA_POR_FILIAL", "s", 50012);
    // Both branches hold 155, but the parameter applies to branch 02 alone, so 01 keeps the
    // product's 160. Without a branch row the purchase price is 0, and the sale price is
    // unaffected.
    EXPECT_EQ(prices("01", "00027"), "160 250");
    EXPECT_EQ(prices("02", "00027"), "155 250");
    EXPECT_EQ(prices("02", "00011"), "0 14.99");
    // The checkout prices each item as it is typed, and the sale price needs no parameter of the branch.
    wiretap.sent.clear();
    EXPECT_EQ(salePrice(ws, readProduct(ws, "00027")), 250);
    EXPECT_EQ(wiretap.sent.size(), 1u);

    // 32 dollars at 5, and a margin of 35 % is a markup of 53.846 %.
    ws.company.glPrecoVendaDinamico = true;
    EXPECT_EQ(prices("02", "00027"), "160 246.15");
    EXPECT_EQ(prices("02", "00027", Pricing::Registered), "155 250");
    // A margin of 100 % would mean dividing by 1 - 1 = 0, so the registered price of 250 is used.
    store.run("update PRODUTOCAD set MARGEMLUC = 100");
    EXPECT_EQ(prices("02", "00027"), "160 250");
}

TEST_F(ProductsTest, SimilarProductsAreFollowedBothWaysWithAQueryForEachLink)
{
    store.run("insert into SIMILARCAD (CODPRO, CODPROSIM) values ('00011', '00012')");
    wiretap.sent.clear();

    EXPECT_TRUE(fBuscarSimilares(ws, {"00040"}, "similar"));
    // The search starts at 00040 and reaches 00038 and 00039 along the links. The pair 00011 and
    // 00012 is not connected to them and must not appear.
    EXPECT_EQ(wiretap.sent.size(), 3u);
    EXPECT_THAT(texts(ws.areas["similar"], {"CODPRO", "CODINTERNO", "PRECOVEN", "CODPROSIM", "CODPROFABRICANTE"}),
                ElementsAre("00038|MAR-27|34.9||", "00039|MAR-29|42.9||", "00040|MAR-FIB|59.9||"));

    // The area still holds the three products found before; a search without a result has to empty
    // it.
    fBuscarSimilares(ws, {"00013"}, "similar");
    EXPECT_TRUE(ws.areas["similar"].isEmpty());
}

TEST(PlainText, LosesAccentsOrPunctuation)
{
    EXPECT_EQ(TiraAcento("Ação São João nº 5, ÜÑÊ ª"), "Acao Sao Joao no 5, UNE ª");
    EXPECT_EQ(ObterNomeColuna("Preço (R$)/Unid."), "Preço RUnid");
    // The ends are trimmed before the inner blank becomes an underscore, or the name would start
    // and end with one.
    EXPECT_EQ(ObterNomeColuna(" Valor Total ", " _"), "Valor_Total");
    EXPECT_EQ(ObterNomeColuna("\"a\\b|c-d\" %", "-"), "\"abcd\"");
}

} // namespace
} // namespace korvel::test
