#include "framework/application.h"
#include "support/figures.h"

#include <QApplication>

#include <iostream>

namespace {

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // A benchmark that skips itself with an error has set no counter.
            if (run.counters.empty()) {
                std::cerr << run.benchmark_name() << " gave no figure.\n";
                hasFailed = true;
            }
            for (const auto& [name, counter] : run.counters)
                std::cout << name << ' ' << counter.value << std::endl;
        }
    }

    bool hasFailed = false;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication application{argc, argv};
    korvel::setUpApplication();

    // A failed statement or an unexpected message box of the fixtures spoils the figures.
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.hasFailed || testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}
