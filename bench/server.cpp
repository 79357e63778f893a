// The 10-item counter sale of the sale group on a store of the T-SQL server that KORVEL_TSQL_SERVER names, beside the
// same sale on the embedded server. Without a server there are no figures.

#include "support/checkout/cashier.h"
#include "support/figures.h"
#include "support/goods.h"

#include <iostream>

namespace korvel::bench {
namespace {

/// Counts what a connection asks of its server: each statement, and each start and end of a transaction.
class CountedConnection : public Connection {
public:
    CountedConnection(Handle inner, int& requests) : inner_{std::move(inner)}, requests_{requests} {}

    QString database() const override { return inner_->database(); }
    SqlResult execute(const Statement& statement) override { return ++requests_, inner_->execute(statement); }
    std::optional<SqlError> prepare(const Statement& statement) override
    {
        return ++requests_, inner_->prepare(statement);
    }
    std::optional<SqlError> begin() override { return ++requests_, inner_->begin(); }
    std::optional<SqlError> commit() override { return ++requests_, inner_->commit(); }
    std::optional<SqlError> rollback() override { return ++requests_, inner_->rollback(); }

private:
    Handle inner_;
    int& requests_;
};

/// A cash desk that has served its first customer, and counts its requests from then on.
class Till {
public:
    explicit Till(test::Store& store) : desk{store}, cashier{desk}
    {
        for (Handle* handle : {&desk.ws.nh, &desk.ws.nhHv, &desk.ws.nhEmpresa})
            if (*handle)
                *handle = std::make_shared<CountedConnection>(*handle, requests);
        secondsToSell(10);
    }

    double secondsToSell(int items)
    {
        test::Ticket ticket = cashier.sell(goods(items));
        return secondsOf([&] { EXPECT_TRUE(ticket.confirm().isComplete()); });
    }
    int requestsToSell(int items)
    {
        const int before = requests;
        secondsToSell(items);
        return requests - before;
    }

    test::Desk desk;
    test::Cashier cashier;
    int requests = 0;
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
    const int ofFive = server.requestsToSell(5);
    state.counters["server_round_trips_per_item"] = (server.requestsToSell(10) - ofFive) / 5.0;
}

const bool hasServer = [] {
    if (test::testServer().isEmpty()) {
        std::cerr << "KORVEL_TSQL_SERVER names no T-SQL server: the server group has no figures.\n";
        return false;
    }
    benchmark::RegisterBenchmark("onServer", onServer)->Iterations(30);
    return true;
}();

} // namespace
} // namespace korvel::bench
