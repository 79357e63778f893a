// The audit of a day in the back office: the seeded run of the scenarios, audited in the demo store and in one with
// years of trade. No commit waits for the disk.

#include "support/scenarios/back_office.h"

#include "support/figures.h"
#include "support/made_store.h"

namespace korvel::bench {
namespace {

const StoreOptions demo{.sync = false};
const StoreOptions yearsOfTrade{.products = 100'000, .invoices = 200'000, .sync = false};
constexpr int seed = 1, operations = 300;

/// A store after the run, with the audit that opened before it.
class AuditedRun {
public:
    explicit AuditedRun(const StoreOptions& options) : made_{options}
    {
        test::Store& store = made_.store;
        test::prepareBackOffice(store);
        audit_.emplace(store, test::backOfficeProducts());
        test::runBackOffice(store, seed, operations);
        if (!audit_->findings().empty())
            throw std::runtime_error{"The run does not pass its audit."};
    }

    double secondsOfAudit()
    {
        return secondsOf([this] { benchmark::DoNotOptimize(audit_->findings()); });
    }

private:
    MadeStore made_;
    std::optional<test::Audit> audit_;
};

void backOfficeAudit(benchmark::State& state)
{
    AuditedRun small{demo};
    AuditedRun large{yearsOfTrade};
    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    for (auto _ : state) {
        // In turns, so that a busy moment of the machine falls on both sides alike.
        smallTimes.push_back(small.secondsOfAudit());
        largeTimes.push_back(large.secondsOfAudit());
    }
    state.counters["back_office_audit_ms"] = median(smallTimes) * 1000;
    state.counters["back_office_audit_growth"] = median(largeTimes) / median(smallTimes);
}
BENCHMARK(backOfficeAudit)->Iterations(21);

} // namespace
} // namespace korvel::bench
