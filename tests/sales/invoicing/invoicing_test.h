/*
 * Gives the invoicing tests a desk with an open checkout, ways to prepare and record a sale, and
 * queries that return each row as one string with its columns joined by "|". Preparing fills the
 * work areas of ws, confirm() makes the Sale, and the recorders pass both on. The queries for the
 * latest sale depend on `sale`, so a test that calls a recorder itself must assign that member
 * first.
 */
#pragma once

#include "platform/system/runtime_error.h"
#include "sales/invoicing/invoicing.h"
#include "support/sales/prepared_sale.h"
#include "support/store/row_lines.h"

namespace korvel::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A desk of the head office, in Minas Gerais, whose next invoice is 001001. Nobody asks for a reprint.
class InvoicingTest : public StoreTest {
protected:
    using Lines = std::vector<std::string>;

    // Of the demo store.
    static constexpr Oid headOffice{50011}, campinas{50012}, inSuframaArea{50104}, publicBody{50105}, reseller{50106};

    explicit InvoicingTest(Databases databases = Databases::Three) : StoreTest{databases}
    {
        openCheckout(ws);
        prompts.allow("novamente?", Answer::No);
    }

    PreparedSale counter() { return PreparedSale::atCounter(ws); }
    PreparedSale budget(std::int64_t numPed) { return PreparedSale::ofBudget(ws, numPed); }
    /// A budget's customer and terms with nothing in it.
    PreparedSale emptied(std::int64_t numPed)
    {
        // The totals are zeroed along with the lines; otherwise the sale would still carry the
        // amounts of goods that are gone. The areas can be cleared only after budget() has filled
        // them.
        PreparedSale prepared = budget(numPed).header({{"VALPED", 0}, {"DESCONTO", 0}, {"FRETEORC", 0}});
        ws.areas["ItemCliVen"].clear();
        ws.areas["PrevCliVen"].clear();
        return prepared;
    }
    std::int64_t numPed() { return ws.areas["PediCliVen"].integer("NUMPED"); }

    bool record() { return GravNota(ws, sale, numPed(), ws.branch.mFilUsua); }
    void sell(PreparedSale prepared)
    {
        sale = prepared.confirm();
        EXPECT_TRUE(record());
    }
    void invoiceOrder(PreparedSale prepared, OrderInvoicing request = {})
    {
        sale = prepared.confirm();
        // Overwrites any order number or branch the caller put into the request; the other fields
        // pass through.
        request.pnumped = numPed();
        request.pfilial = "01";
        EXPECT_TRUE(gravnotare(ws, sale, request));
    }

    Lines stored(const Statement& statement) { return lines(store.rows(statement)); }
    /// Those columns of the latest sale's rows in a table of its invoices.
    Lines ofSale(const QString& table, const QString& columns, const QString& order = "NUMORD")
    {
        // Table, columns and order become part of the SQL text, and only the sale's number is
        // bound. The table needs a NUMORD column.
        return stored({"select " + columns + " from " + table +
                           " where NUMORD in (select NUMORD from NFSAIDACAD where NORDVEN = ?) order by " + order,
                       sale.nNordVen});
    }
    Lines headers(const QString& columns) { return ofSale("NFSAIDACAD", columns); }
    Lines items(const QString& columns) { return ofSale("ITNFSAICAD", columns, "NUMORD, ITEM"); }
    Lines complements(const QString& columns) { return ofSale("COMPLNFFAT", columns); }
    Lines freeText() { return ofSale("TEXLIVRFAT", "TEXTO", "ITEM"); }
    std::string stock(const QString& product, const QString& columns, const QString& branch = "01")
    {
        // Throws std::out_of_range if the branch has no row for the product.
        return stored({"select " + columns + " from ITEMFILEST where CODPRO = ? and FILIAL = ?", product, branch})
            .at(0);
    }
    std::string situacao() { return stored({"select SITUACAO from VENDASSCAD where NUMORD = ?", sale.nNordVen}).at(0); }

    /// Tries the sale again and again, each time with the next of its statements failing.
    void failEachStatement(const std::function<PreparedSale()>& prepare, const std::function<bool()>& recorder,
                           const std::string& lastMark)
    {
        prompts.allow("");
        for (int number = 1;; ++number) {
            ASSERT_LT(number, 500) << "the run grows longer with each failure";
            sale = prepare().confirm();
            // Statements are counted from here, so number 1 is the recorder's first and the
            // preparation always succeeds.
            wiretap.sent.clear();
            wiretap.failNumber(number);

            bool isComplete = false;
            try {
                isComplete = recorder();
            } catch (const RuntimeError&) {
            } catch (const EndProgram&) {
            }
            // The chosen statement was never reached, so nothing failed and the sale must be
            // complete. If a run sends 80 statements, round 81 ends the loop.
            if (std::ssize(wiretap.sent) < number) {
                EXPECT_TRUE(isComplete);
                return;
            }
            const std::string failed = wiretap.sent[number - 1].text().toStdString();
            EXPECT_FALSE(isComplete) << failed;
            EXPECT_NE(situacao(), lastMark) << failed;
        }
    }

    Sale sale;
};

} // namespace korvel::test
