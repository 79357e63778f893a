#pragma once

#include "datalayer/services/operation_types.h"
#include "sales/documents/financial_documents.h"
#include "support/sales/prepared_sale.h"
#include "support/store/row_lines.h"

#include <QFile>

namespace korvel::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// A sale at the head office on 10 March 2025, whose first invoice is 000123.
class DocumentsTest : public StoreTest {
protected:
    // Of the demo store.
    static constexpr Oid headOffice{50011}, maria{50101}, reseller{50106}, card{50301}, financeCompany{50302},
        bankSlip{50601};

    DocumentsTest() { openCheckout(ws); }

    /// Maria's order 1234, without payments.
    PreparedSale order(Decimal value)
    {
        return PreparedSale::atCounter(ws).header({{"NUMPED", 1234}, {"CODCLIE", maria}, {"VALPED", value}});
    }
    /// The customer pays 1000, of which 100 are the reseller's.
    PreparedSale resale()
    {
        return order(880).header(
            {{"TIPOVENDA", "R"}, {"RECEBER", "C"}, {"OIDREVENDA", reseller}, {"TAXANF", 20}, {"VALORREC", 1000}});
    }
    /// The columns of a payment on term.
    ColumnValues dueIn(int days, ColumnValues more = {})
    {
        more.insert(more.end(), {{"TIPOPAR", "2"}, {"DTPREV", ws.program.mDataProc + days}});
        return more;
    }

    /// Stores the planned payments as the order's, and leaves all as the recording of the invoices does.
    InvoicedSale invoice()
    {
        const Cursor& header = ws.areas["PediCliVen"];
        Cursor& payments = ws.areas["PrevCliVen"];
        for (const int row : payments.visibleRows()) {
            store.run({"insert into PREVCLICAD (NUMPED) values (?)", header["NUMPED"]});
            payments.setAt(row, "ITEM", store.value("select max(ITEM) from PREVCLICAD"));
            payments.setAt(row, "NUMPED", header["NUMPED"]);
        }
        operationType(ws, header.trimmed("TPO"));
        return {.pnumped = header.integer("NUMPED"),
                .pfilial = "01",
                .pnfsai = "000123       ",
                .codvend = header.text("CODVEND"),
                .customer = header.integer("CODCLIE"),
                .mNomeClie = "Maria"};
    }

    std::vector<std::string> stored(const Statement& statement) { return lines(store.rows(statement)); }
    /// Those columns of the latest sale's rows.
    auto titles(const QString& columns) { return ofSale(columns, "CONTAARECEBER_R"); }
    auto payables() { return ofSale("CODIGO, VALORNAMOEDA1", "CONTAAPAGAR_R"); }
    auto entries(const QString& columns)
    {
        return stored({"select " + columns + " from LANCHECCXA where NUMORD = ?", sale.nNordVen});
    }
    QString fileText(const QString& name)
    {
        QFile file{ws.path(name)};
        return file.open(QIODevice::ReadOnly) ? fromWindows1252(file.readAll()) : QString{};
    }

    /// Runs the work again and again, each time with the next of its statements failing. What that statement was to
    /// write may be missing, but the failure is counted, and the last step is still taken.
    void failEachStatement(const std::function<void()>& prepare, const std::function<void()>& work)
    {
        prompts.allow("");
        for (int number = 1;; ++number) {
            ASSERT_LT(number, 500) << "the run grows longer with each failure";
            prepare();
            // Without identifiers the program ends by design, so a block is in hand.
            ws.server.m_nUltimoOid = ws.server.m_nOidAtual + 1000;
            store.run({"update CONTROLAOID set ULTIMO = ?", ws.server.m_nUltimoOid});
            wiretap.sent.clear();
            wiretap.failNumber(number);
            const FailureWatch watch{ws};
            ASSERT_NO_THROW(work()) << number;
            if (std::ssize(wiretap.sent) < number)
                return;
            const std::string failed = wiretap.sent[number - 1].text().toStdString();
            EXPECT_TRUE(watch.sawFailure()) << failed;
            EXPECT_TRUE(wiretap.sent.back().text().contains("SITUACAOPREVISAO")) << failed;
        }
    }

    Sale sale;

private:
    std::vector<std::string> ofSale(const QString& columns, const QString& view)
    {
        return stored(
            {"select " + columns + " from " + view + " where RDOCDEORIGEM = ? order by OID", sale.nOIDDocVenda});
    }
};

} // namespace korvel::test
