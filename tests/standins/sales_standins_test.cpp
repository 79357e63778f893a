/*
 * Tests the offline credit bureau and the plain order listings that are used with the sales code.
 * The bureau must be initialised before it answers and refuses again once ended; the listings are
 * checked on the printer and inside a request's archive.
 */
#include "sales/quotes/quote_printing.h"
#include "sales/requests/archives.h"
#include "sales/requests/document_requests.h"
#include "standins/offline_bureau.h"
#include "standins/order_listings.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using SalesStandInsTest = StoreTest;

TEST_F(SalesStandInsTest, BureauKeepsItsCycleAndClearsNobody)
{
    BureauLink& link = DeclaraFuncCDL(ws, std::make_unique<OfflineBureau>());
    const auto ask = [&](const QString& record) {
        return link.library->_cdlcom(record, 0, link.gcMensagemCDL, link.gcRespostaCDL);
    };
    const QString record = GERAMENSAGEM("31847295673", "300", {"12345", "s3gr3d0"}, "MG");

    EXPECT_EQ(ask(record), cdl::notInitialised);
    EXPECT_EQ(link.library->_cdlini(0, 0, 0), 0);
    EXPECT_EQ(link.library->_cdlini(0, 0, 0), cdl::alreadyInitialised);
    // An empty record gives a positive code even after a good initialisation.
    EXPECT_GT(ask(""), 0);
    EXPECT_EQ(ask(record), 0);
    // The document comes back padded to 14 digits, and the answer says it was not consulted.
    EXPECT_EQ(link.gcRespostaCDL, QString{"DOCUMENTO 00031847295673 NÃO CONSULTADO"});
    EXPECT_EQ(link.library->_cdlend(), 0);
    EXPECT_EQ(ask(record), cdl::notInitialised);
}

TEST_F(SalesStandInsTest, OrderIsListedOnPaperAndInARequest)
{
    addOrderListings(ws);
    // 20 × 1.35 + 10 × 20.00 = 227.00, the total in the last line.
    const QString listing = "Pedido 1001 - Maria da Conceição Souza\n"
                            "00019       20,000 UN           1,35\n"
                            "00016       10,000 SC          20,00\n"
                            "Total                         227,00\n";
    OrcamentoGerador(ws, 1001);
    // The same text must appear three times in what was printed.
    EXPECT_EQ(store.printed("PRN").count(listing), 3) << store.printed("PRN").toStdString();

    store.run("insert into VENDASSCAD (NUMORD, NUMPED) values (8001, 1001)");
    store.setParameter("PASTA_REQ_IMPRESSAO", ws.folder);
    arquivorequisicao(ws, {.number = 8001, .documentType = "005", .origin = "004"});
    const QString archive = QDir{ws.folder}.entryList({"*.GER"}).value(0);
    ASSERT_TRUE(DescompactarZIP(ws, "", archive, "*.TXT", "."));
    // Taking three characters off leaves the name with its dot, so X.GER becomes X.TXT.
    QFile data{ws.path(archive.chopped(3) + "TXT")};
    ASSERT_TRUE(data.open(QIODevice::ReadOnly | QIODevice::Text));
    // The file is in Windows-1252, so it is decoded before the accented name is compared.
    EXPECT_EQ(fromWindows1252(data.readAll()), listing);
}

} // namespace
} // namespace korvel::test
