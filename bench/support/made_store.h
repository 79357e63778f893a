#pragma once

// A store that mkstore makes in a temporary folder, for the benchmarks that link mkstore.

#include "mkstore/make_store.h"
#include "support/store/store_test.h"

#include <QTemporaryDir>

namespace korvel::bench {

class MadeStore {
public:
    explicit MadeStore(const StoreOptions& options) : store{(makeStore(folder_.path(), options), folder_.path())} {}

private:
    QTemporaryDir folder_;

public:
    test::Store store;
};

} // namespace korvel::bench
