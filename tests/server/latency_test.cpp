#include "datalayer/connection_container.h"
#include "platform/system/profile.h"
#include "server/server_test.h"
#include "support/checkout/cashier.h"
#include "support/store/slow_link.h"

#include <QRegularExpression>

namespace korvel::test {
namespace {

using namespace std::chrono_literals;

/// Counts a desk's exchanges with its server.
class ExchangeCount : public ExchangeWatch {
public:
    void exchanged(Exchange) override { ++exchanges; }

    int exchanges = 0;
};

/// The server's host and port in a connection string.
std::pair<QString, int> serverOf(const QString& connection)
{
    static const QRegularExpression server{R"((?:^|;)\s*Server\s*=\s*([^;]*))",
                                           QRegularExpression::CaseInsensitiveOption};
    static const QRegularExpression port{R"((?:^|;)\s*Port\s*=\s*([0-9]+))", QRegularExpression::CaseInsensitiveOption};
    return {server.match(connection).captured(1).trimmed(), port.match(connection).captured(1).toInt()};
}

/// The desks of the store reach its server through the link from now on.
void reachThrough(const Store& store, const SlowLink& link)
{
    static const QRegularExpression port{R"(((?:^|;)\s*Port\s*=\s*)[0-9]+)", QRegularExpression::CaseInsensitiveOption};
    const QString path = store.folder() + "/" + containerFileName;
    Profile container = Profile::read(path);
    for (const QString& section : container.sections()) {
        QString odbc = container.value(section, "Odbc");
        container.set(section, "Odbc", odbc.replace(port, "\\1" + QString::number(link.port())));
    }
    ASSERT_TRUE(container.write(path));
}

struct Sale {
    std::chrono::milliseconds time;
    int exchanges = 0;
    int roundTrips = 0;
};

/// The desk counts its exchanges, and the link the round trips that it carries: the two must agree. With a delay on
/// the link the sale takes that much longer for each of them, at least, as the link holds each one back so long; a
/// count of what stays on the desk's side would make the delays longer than the sale. What the sale takes beyond the
/// delays is its own work, which a busy machine slows down: it may take up to half the delays more than the same sale
/// took without them, and that sale's own time once more.
TEST(ServerLatency, ACounterSaleWaitsForTheServerOnceForEachExchangeThatTheDeskCounts)
{
    KORVEL_REQUIRE_TEST_SERVER();
    const auto [host, port] = serverOf(testServer());
    SlowLink link{host, port};
    Store store{Databases::Three, Place::Server};
    reachThrough(store, link);
    Desk desk{store};
    Cashier cashier{desk};
    const auto count = std::make_shared<ExchangeCount>();
    for (const Handle& handle : {desk.ws.nh, desk.ws.nhHv, desk.ws.nhEmpresa})
        handle->watchExchanges(count);

    const auto sell = [&] {
        const int exchanges = count->exchanges, roundTrips = link.roundTrips();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(cashier.sell({{"00011", 2}, {"00012", 1}, {"00013", 3}, {"00014", 1}, {"00015", 2}})
                        .confirm()
                        .isComplete());
        return Sale{std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start),
                    count->exchanges - exchanges, link.roundTrips() - roundTrips};
    };
    // The first sale also reads what the desk keeps from then on.
    sell();
    const Sale near = sell();
    constexpr auto delay = 25ms;
    link.setDelay(delay);
    const Sale far = sell();
    link.setDelay(0ms);

    EXPECT_GT(near.exchanges, 20);
    EXPECT_EQ(near.exchanges, near.roundTrips);
    EXPECT_EQ(far.exchanges, far.roundTrips);
    const auto delays = far.exchanges * delay;
    EXPECT_GE(far.time, delays);
    EXPECT_LE(far.time - near.time, delays * 3 / 2 + near.time);
}

} // namespace
} // namespace korvel::test
