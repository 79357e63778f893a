/*
 * Shares a fixture among the sales service tests, with two branch identifiers and a helper that
 * returns query rows as text.
 */
#pragma once

#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {

using testing::ElementsAre;
using testing::IsEmpty;

class SalesServiceTest : public StoreTest {
protected:
    static constexpr Oid headOffice{50011}, campinas{50012};

    std::vector<std::string> stored(const Statement& statement) { return lines(store.rows(statement)); }
};

} // namespace korvel::test
