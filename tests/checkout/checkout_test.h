/*
 * Gives the checkout tests a fixture that reads results straight from the store: query rows as
 * text with "|" between columns, row counts, a product's stock in a branch, and a budget's two
 * status columns.
 */
#pragma once

#include "support/checkout/cashier.h"
#include "support/printing.h"
#include "support/store/row_lines.h"

namespace korvel::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class CheckoutTest : public StoreTest {
protected:
    static constexpr Oid company{50001}, headOffice{50011};

    std::vector<std::string> rows(const Statement& select) { return lines(store.rows(select)); }
    // The text lands after "from" as it stands, so callers may append a where clause to the table
    // name.
    Value count(const QString& table) { return store.value("select count(*) from " + table); }

    Value stockOf(const QString& product, const QString& branch = "01")
    {
        return store.value({"select QUANT from ITEMFILEST where FILIAL = ? and CODPRO = ?", branch, product});
    }

    /// "SITVEN|SITMANUT"
    std::string situationOf(std::int64_t budget)
    {
        // at(0) throws for a budget that does not exist.
        return rows({"select SITVEN, SITMANUT from PEDICLICAD where NUMPED = ?", budget}).at(0);
    }
};

} // namespace korvel::test
