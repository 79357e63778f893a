// From the start of the real price-survey program, with the password on its command line, to its painted form.

#include "support/figures.h"
#include "support/paths.h"

#include <QProcess>

namespace korvel::bench {
namespace {

double secondsToPaint(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The preloaded library prints "painted" once the window with the caption below has been
    // painted. Both programs are measured through it, so its own cost is on both sides.
    environment.insert("LD_PRELOAD", test::buildPath("bench/libfirst_paint.so"));
    environment.insert("FIRST_PAINT_OF", "Gerar Pesquisa de Preço");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    const double seconds = secondsOf([&] {
        process.start(test::buildPath(program), arguments);
        // Returns at the first output, or after Qt's default of 30 seconds; the check of the text
        // below tells the two apart.
        process.waitForReadyRead();
    });
    EXPECT_EQ(process.readAll(), "painted\n") << program.toStdString();
    // The dialog would stay open for ever, and a `QProcess` should not be destroyed while its
    // program runs.
    process.kill();
    process.waitForFinished();
    return seconds;
}

void againstEmptyDialog(benchmark::State& state)
{
    std::vector<double> survey, empty;
    for (auto _ : state) {
        // A new store for each round, so no start finds what an earlier round left behind.
        const test::Store store;
        survey.push_back(secondsToPaint("bin/gerarpesquisadepreco", {"S", "demo"}, store.folder()));
        empty.push_back(secondsToPaint("bin/empty_dialog", {}, store.folder()));
    }
    state.counters["startup_ms"] = median(survey) * 1000;
    state.counters["startup_vs_empty"] = median(survey) / median(empty);
}
BENCHMARK(againstEmptyDialog)->Iterations(30);

} // namespace
} // namespace korvel::bench
