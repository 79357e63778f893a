/*
 * Checks the records and text files that fiscal operations leave behind. GravaLogECF writes rows
 * to LOGECF, and fGerarAutenticacao later reads them to build the authentication line of an
 * order's sale. LogLinkTime and fGravarLOG append to text files in the workspace folder, which the
 * fixture reads back. Times come from the test clock, fixed at 10/03/25 14:05:09, unless a moment
 * is passed in.
 */
#include "datalayer/services/digest.h"
#include "fiscal/rules/fiscal_printer_log.h"
#include "fiscal/rules/text_logs.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class FiscalLogsTest : public StoreTest {
protected:
    // The files are written in Windows-1252, so the bytes are decoded before accented text is
    // compared.
    QString contentOf(const QString& name)
    {
        QFile file{ws.path(name)};
        EXPECT_TRUE(file.open(QFile::ReadOnly));
        return fromWindows1252(file.readAll());
    }

    void logOperation(Oid kind, const QString& counter)
    {
        // Replaces the whole ecf state, so nothing from an earlier call carries over.
        ws.ecf = {.cNumCupom = counter, .cNumImp = "001", .gcNumSerieECF = "SN9"};
        GravaLogECF(ws, {.kind = kind, .number = 9001});
    }

    // The digest covers branch, optional number and order run together: 01, 55 and 1001 give
    // 01551001, and without the 55 the text is 011001.
    static QString proofOf(const QString& text)
    {
        return fExecutarCriptografia(text, DigestKind::Marker) + " - 10/03/25 14:05:09";
    }
};

TEST_F(FiscalLogsTest, AnOperationIsLoggedWithItsPrinterDeskAndBranch)
{
    logOperation(oid::ecfSale, "000456");
    // The second operation runs under another system name and with PediCliVen open on order 1007;
    // its branch comes out as 50012 instead of 50011.
    ws.program.sistema = "sis";
    ws.areas.open("PediCliVen", store.rows("select FILIAL from PEDICLICAD where NUMPED = 1007"));
    GravaLogECF(ws, {oid::ecfGiftInvoice, 14.99_d, 9002, "000077", 90000});

    Cursor log = store.rows("select * from LOGECF order by OIDOPERACAO");
    EXPECT_EQ(log.trimmed("NUMEROECF"), "001/SN9");
    EXPECT_EQ(log.trimmed("NUMEROCUPOM"), "0");
    EXPECT_EQ(log.integer("RFILIAL"), 50011);
    EXPECT_EQ(log.integer("RCAIXA"), 50031);
    ASSERT_TRUE(log.skip());
    EXPECT_EQ(log.trimmed("NUMEROCUPOM"), "000077");
    EXPECT_EQ(log.integer("RFILIAL"), 50012);
    EXPECT_EQ(log.integer("RATOFINANCEIRO"), 90000);
    EXPECT_EQ(log.number("VALOR"), 14.99_d);
}

TEST_F(FiscalLogsTest, AnAuthenticationNamesTheCouponOfTheSale)
{
    // Ties order 1001 to sale 9001. Order 1002 gets no such row and therefore no authentication.
    store.run("insert into VENDASSCAD (NUMORD, NUMPED) values (9001, 1001)");
    // A gift invoice does not count as the sale's coupon, so the line shows 0 in its place.
    logOperation(oid::ecfGiftInvoice, "000400");
    EXPECT_EQ(fGerarAutenticacao(ws, "01", 1001), "");
    EXPECT_EQ(fGerarAutenticacao(ws, "01", 1001, 55), "55-0-" + proofOf("01551001"));

    // A sale document with counter 0 is named by its sale number, 9001. Once COO is filled,
    // printer and coupon take over, and the later coupon 000456 wins over 000455.
    logOperation(oid::ecfSaleDocument, "0");
    EXPECT_EQ(fGerarAutenticacao(ws, "01", 1001, 55), "55-9001-" + proofOf("01551001"));

    store.run("update LOGECF set COO = '000455'");
    EXPECT_EQ(fGerarAutenticacao(ws, "01", 1001), "001/SN9-000455 - " + proofOf("011001"));
    logOperation(oid::ecfSale, "000456");
    EXPECT_EQ(fGerarAutenticacao(ws, "01", 1001, 55), "55-001/SN9-000456 - " + proofOf("01551001"));
    EXPECT_EQ(fGerarAutenticacao(ws, "01", 1002), "");
}

TEST_F(FiscalLogsTest, TheTimingLogRulesOffEachOrder)
{
    const DateTime moment{Date{2025, 3, 10}, 9, 0, 1};
    // The text is trimmed and then padded or cut to 55 characters: 26 characters get 29 blanks,
    // and the 60 of the next call lose five.
    LogLinkTime(ws, 1001, " 1º - Gravando capa da nota ", moment);
    LogLinkTime(ws, 1001, QString{60, u'x'}, moment);
    LogLinkTime(ws, {}, "fim", moment);

    const QString rule = QString{95, u'-'} + "\r\n", time = " --> 10/03/25 09:00:01\r\n";
    // A rule stands before the first line and again where the order changes, but not between the
    // two lines of order 1001.
    EXPECT_EQ(contentOf("LogLinkTime100325.txt"), rule + "Pedido: 1001 - 1º - Gravando capa da nota" + blanks(29) +
                                                      time + "Pedido: 1001 - " + QString(55, u'x') + time + rule +
                                                      "Pedido: (Indeterminado) - fim" + blanks(52) + time);
}

TEST_F(FiscalLogsTest, MessagesAreAppendedUnderTheProcessingDate)
{
    // The processing date names the file, while the time in each line is that of the clock.
    ws.program.mDataProc = Date{2025, 3, 7};
    fGravarLOG(ws, "Início");
    fGravarLOG(ws, "Fim");
    EXPECT_EQ(contentOf("20250307.LOG"), "Início | 14:05:09\r\nFim | 14:05:09\r\n");
}

} // namespace
} // namespace korvel::test
