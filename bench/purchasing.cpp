// The purchasing links of an entry note: what one more item of a purchase order costs in statements when the note
// takes the order's cost components.

#include "datalayer/sql/sql.h"
#include "noteentry/purchasing/cost_composition.h"
#include "shell/back_office/kvinic.h"
#include "standins/cost/plain_cost_agent.h"
#include "support/made_store.h"

#include <benchmark/benchmark.h>

namespace korvel::bench {
namespace {

const StoreOptions yearsOfTrade{.products = 100'000, .invoices = 200'000, .sync = false};

/// Purchase orders of some lines, each for an input of its own with a freight percentage and an ICMS rate, and entry
/// notes that receive them, one item for each line.
class Orders {
public:
    explicit Orders(test::Store& store) : store_{store}
    {
        store.run("insert into ITEM (OID, CID, NOME) values (92001, 0, 'Frete')");
        store.run("insert into TIPOPESQUISA (OID, RTIPO, RSINAL, RCALCULO) values (92001, 22235, 23645, 23045)");
    }

    /// A new order of that many lines, and a new note that receives it. Gives the note's number and the order's name.
    std::pair<std::int64_t, QString> make(int lines)
    {
        ++made_;
        // Far above the identifiers that the store hands out.
        const Oid order = 1'900'000'000 + made_ * 10'000;
        const std::int64_t numOrd = 1'900'000'000 + made_;
        const QString name = QString{"OC-%1"}.arg(made_);
        store_.run({"insert into ITEM (OID, CID, NOME) values (?, 0, ?)", order, name});
        store_.run({"insert into ORDEMDECOMPRA (OID) values (?)", order});
        for (int line = 1; line <= lines; ++line) {
            const Oid detail = order + line;
            store_.run(
                {"insert into DETALHESOLICITACAO (OID, RINSUMO, RUNIDADE) values (?, ?, 42101)", detail, detail});
            store_.run({"insert into DETALHEORDEM (OID, RORDEMDECOMPRA, RDETALHESOLICITACAO) values (?, ?, ?)", detail,
                        order, detail});
            store_.run({"insert into COMPOSICAO (OID, RDETALHEORDEM, RTIPOPESQUISA, RCALCULO, VALOR) values"
                        " (?, ?, 92001, 23045, 4), (?, ?, 42001, 23045, 18)",
                        order + 5000 + 2 * line, detail, order + 5001 + 2 * line, detail});
            store_.run({"insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, PRECO, QUANT) values (?, ?, '00011', 14.99, 3)",
                        numOrd, QString::number(line).rightJustified(5, '0')});
        }
        return {numOrd, name};
    }

private:
    test::Store& store_;
    int made_ = 0;
};

/// The statements that the desk sends while it takes the order's components.
std::size_t statementsToCompose(test::Desk& desk, Orders& orders, int lines)
{
    const auto [numOrd, name] = orders.make(lines);
    NoteComposition note;
    note.mNumOrd = numOrd;
    const std::size_t before = desk.wiretap.sent.size();
    fGerarComposicaoNFPelaOC(desk.ws, note, numOrd, name);
    return desk.wiretap.sent.size() - before;
}

void compositionQueries(benchmark::State& state)
{
    MadeStore large{yearsOfTrade};
    test::Desk desk{large.store};
    oAgCalculoCusto(desk.ws) = std::make_unique<PlainCostAgent>();
    Orders orders{large.store};
    double perItem = 0;
    for (auto _ : state) {
        const std::size_t few = statementsToCompose(desk, orders, 10);
        const std::size_t more = statementsToCompose(desk, orders, 30);
        perItem = static_cast<double>(more - few) / 20;
    }
    state.counters["cost_composition_queries_per_item"] = perItem;
}
BENCHMARK(compositionQueries)->Iterations(3);

} // namespace
} // namespace korvel::bench
