#pragma once

#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {

// Of the demo store.
inline constexpr Oid headOffice{50011}, campinasBranch{50012}, maria{50101}, serraAzul{50102}, joao{50107};
inline constexpr Oid real{50701}, dollar{50702}, termSale{50402};

using testing::ElementsAre;
using testing::IsEmpty;

/// The day is Monday, 10 March 2025, and a dollar costs 5 reais.
class CreditTest : public StoreTest {
protected:
    CreditTest() { ws.masks.mmoedaven2 = dollar; }

    std::vector<std::string> stored(const Statement& statement) { return lines(store.rows(statement)); }
};

} // namespace korvel::test
