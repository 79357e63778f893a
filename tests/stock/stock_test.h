#pragma once

#include "stock/movement/stock_movement.h"
#include "support/store/store_test.h"

namespace korvel::test {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr StockRule noStock{}, fiscalOnly{true, true, false, false}, fiscalWithMonth{true, true, false, true},
    realWithMonth{true, false, true, true}, allStock{true, true, true, true};

/// Each row as its values, trimmed, with "|" between them: those of the named columns, or all.
QStringList texts(const Cursor& rows, const QStringList& columns = {});

class StockTest : public StoreTest {
protected:
    StockTest() { forgetMoves(); }

    QStringList select(const Statement& statement) { return texts(store.rows(statement)); }

    /// Every stock figure in the store that is not as it was, a line for each row: "00011 QTFISCAL-2" for the product,
    /// "00011@01 QUANT-2" at a branch and "00011@01/DA QUANT+2" in a deposit.
    QStringList moves();
    /// Takes the figures as they are now for those to compare with.
    void forgetMoves();

    /// Changes what the demo store's operation types do to stock.
    void setStockRule(const StockRule& rule);

private:
    std::map<QString, ColumnValues> figures();

    std::map<QString, ColumnValues> before_;
};

} // namespace korvel::test
