// Generating price surveys, from the form's Ok to its closing message. No commit waits for the disk.

#include "gerarpesquisadepreco/survey_form.h"
#include "support/figures.h"
#include "support/floor.h"
#include "support/paths.h"

#include <QProcess>
#include <sys/resource.h>

namespace korvel::bench {
namespace {

/// A desk in a store with that many more products, and five survey types. Another process makes the store, so
/// that the memory of this one is the survey's.
class Catalogue {
    static QString made(const QString& folder, int products)
    {
        const QStringList arguments{folder, "--no-sync", "--no-pending", "--products", QString::number(products)};
        EXPECT_EQ(QProcess::execute(test::buildPath("bin/mkstore"), arguments), 0);
        return folder;
    }

public:
    explicit Catalogue(int products) : store_{made(folder_.path(), products)}
    {
        store_.run("insert into TIPOPESQUISA (OID, RCALCULO, VALOR) values (42004, 23045, 1.65)");
        connectDirectly(desk_.ws);
    }

    double secondsPerProduct()
    {
        desk_.prompts.expect("Confirma processamento?", Answer::Yes);
        desk_.prompts.expect("criada com sucesso");
        frmGerarPesquisaPreco form{desk_.ws};
        form.txtDataValidade.setValue(Date{2025, 12, 31});
        form.ChkCustoUltComp.setValue(true);
        form.open();
        const double seconds = secondsOf([&] { form.cmdOk.press(); });
        return seconds / form.Olecontrol1.maximum();
    }

    embedded::Sqlite& sqlite() { return embedded::sqliteOf(*desk_.ws.nhHv); }

private:
    QTemporaryDir folder_;
    test::Store store_;
    test::Desk desk_{store_};
};

/// The rows of a table, ready to be inserted into its twin by one plain prepared statement.
class Copier {
public:
    Copier(Catalogue& from, Catalogue& to, const QString& table)
        : rows_{from.sqlite().rows("select * from " + table + " order by OID")},
          insert_{to.sqlite(),
                  "insert into " + table + " values (?" + QString{",?"}.repeated(std::ssize(rows_.at(0)) - 1) + ")"}
    {
    }

    std::size_t size() const { return rows_.size(); }
    void copyNext()
    {
        for (int parameter = 0; const embedded::Datum& value : rows_.at(next_++))
            insert_.bind(++parameter, value);
        insert_.step();
    }

private:
    std::vector<std::vector<embedded::Datum>> rows_;
    embedded::Prepared insert_;
    std::size_t next_ = 0;
};

/// One transaction for each product, as in the program.
double bareSecondsPerProduct(Catalogue& surveyed, Catalogue& twin)
{
    Copier surveys{surveyed, twin, "PESQUISA"}, compositions{surveyed, twin, "COMPOSICAO"};
    embedded::Prepared begin{twin.sqlite(), "begin"}, commit{twin.sqlite(), "commit"};
    const double seconds = secondsOf([&] {
        for (std::size_t product = 0; product < surveys.size(); ++product) {
            begin.step();
            surveys.copyNext();
            for (std::size_t type = 0; type < compositions.size() / surveys.size(); ++type)
                compositions.copyNext();
            commit.step();
        }
    });
    return seconds / static_cast<double>(surveys.size());
}

// First, because the peak is that of the whole process.
void growth(benchmark::State& state)
{
    for (auto _ : state) {
        const double before = Catalogue{10'000}.secondsPerProduct();
        const double large = Catalogue{100'000}.secondsPerProduct();
        const double after = Catalogue{10'000}.secondsPerProduct();
        state.counters["survey_growth"] = large / ((before + after) / 2);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["survey_peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(growth)->Iterations(1);

void againstFloor(benchmark::State& state)
{
    std::vector<double> ours, bare;
    for (auto _ : state) {
        Catalogue surveyed{20'000}, twin{20'000};
        ours.push_back(surveyed.secondsPerProduct());
        bare.push_back(bareSecondsPerProduct(surveyed, twin));
    }
    state.counters["survey_us_per_product"] = median(ours) * 1e6;
    state.counters["survey_vs_floor"] = median(ours) / median(bare);
}
BENCHMARK(againstFloor)->Iterations(3);

} // namespace
} // namespace korvel::bench
