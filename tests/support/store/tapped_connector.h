#pragma once

#include "datalayer/sql/connections.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// For a start-up that runs on a desk: the connections that it opens go through the desk's wiretap too.
Connector tappedConnector(Desk& desk);

} // namespace korvel::test
