// The 10-item counter sale of the sale group on a store of the T-SQL server that KORVEL_TSQL_SERVER names, beside the
// same sale on the embedded server, and its round trips there and on the Oracle-compatible server that
// KORVEL_ORACLE_SERVER names. Without a server there are no figures of it.

#include "support/checkout/cashier.h"
#include "support/figures.h"
#include "support/goods.h"

#include <iostream>

namespace korvel::bench {
namespace {

/// Counts a desk's round trips to its server: each statement or batch, each start and end of a transaction, and
/// each switch of the connection's own commits that the driver must tell the server.
class RoundTrips : public ExchangeWatch {
public:
    void exchanged(Exchange) override { ++count; }

    int count = 0;
};

/// A cash desk that has served its first customer, and counts its requests from then on.
class Till {
public:
    explicit Till(test::Store& store) : desk{store}, cashier{desk}
    {
        for (const Handle& handle : {desk.ws.nh, desk.ws.nhHv, desk.ws.nhEmpresa})
            handle->watchExchanges(roundTrips);
        secondsToSell(10);
    }

    double secondsToSell(int items)
    {
        test::Ticket ticket = cashier.sell(goods(items));
        return secondsOf([&] { EXPECT_TRUE(ticket.confirm().isComplete()); });
    }
    /// From the first item to the printed invoice.
    int roundTripsToSell(int items)
    {
        const int before = roundTrips->count;
        secondsToSell(items);
        return roundTrips->count - before;
    }

    test::Desk desk;
    test::Cashier cashier;
    const std::shared_ptr<RoundTrips> roundTrips = std::make_shared<RoundTrips>();
};

void onServer(benchmark::State& state)
{
    test::Store embeddedStore, serverStore{test::Databases::Three, test::Place::Server};
    Till embedded{embeddedStore}, server{serverStore};

    std::vector<double> onServer, onEmbedded;
    for (auto _ : state) {
        onServer.push_back(server.secondsToSell(10));
        onEmbedded.push_back(embedded.secondsToSell(10));
    }
    state.counters["server_sale_ms"] = median(onServer) * 1000;
    state.counters["server_sale_vs_embedded"] = median(onServer) / median(onEmbedded);
    const int ofFive = server.roundTripsToSell(5), ofTen = server.roundTripsToSell(10);
    state.counters["server_round_trips_per_sale"] = ofTen;
    state.counters["server_round_trips_per_item"] = (ofTen - ofFive) / 5.0;
}

void onOracle(benchmark::State& state)
{
    test::Store store{test::Databases::Three, test::Place::Oracle};
    Till oracle{store};
    for (auto _ : state)
        state.counters["oracle_round_trips_per_sale"] = oracle.roundTripsToSell(10);
}

const bool hasServer = [] {
    if (test::testServer().isEmpty())
        std::cerr << "KORVEL_TSQL_SERVER names no T-SQL server: the server group has none of its figures.\n";
    else
        benchmark::RegisterBenchmark("onServer", onServer)->Iterations(30);
    if (test::oracleTestServer().isEmpty())
        std::cerr << "KORVEL_ORACLE_SERVER names no Oracle-compatible server: the group has no figure of one.\n";
    else
        benchmark::RegisterBenchmark("onOracle", onOracle)->Iterations(3);
    return true;
}();

} // namespace
} // namespace korvel::bench
