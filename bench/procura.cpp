/*
 * Measures how much longer the search dialog takes to open over 100,000 products than the query
 * that fetches them. The products are stored once; each iteration then queries them into a new
 * cursor and opens the dialog on it. The figure is the ratio of the two medians, so much of the
 * machine's own speed cancels out.
 */
#include "framework/framework.h"
#include "support/figures.h"

#include <random>

namespace korvel::bench {
namespace {

constexpr int productCount = 100'000;

/// Five-character codes, and names in no order that share their first words, as a catalogue's do.
void addProducts(Workstation& ws)
{
    const QStringList kinds{"PARAFUSO", "TINTA", "CIMENTO", "TORNEIRA", "PISO", "LÂMPADA", "CABO", "TUBO", "PORTA"};
    const QStringList finishes{"BRANCO", "AÇO INOX", "GALVANIZADO", "FOSCO", "REFORÇADO", "LEVE", "PRETO"};
    // A fixed seed gives the same sequence of numbers on each run.
    std::mt19937 random{1};

    Transaction transaction{ws, ws.nhEmpresa};
    for (int number = 0; number < productCount; ++number) {
        const QString name = kinds[random() % kinds.size()] + ' ' + finishes[random() % finishes.size()] + ' ' +
                             QString::number(random() % 100'000);
        // Four base-36 digits allow 1,679,616 codes, so each product gets its own: number 99,999
        // is "X255R".
        insert(ws, ws.nhEmpresa, "PRODUTOCAD",
               {{"CODPRO", 'X' + padLeft(QString::number(number, 36).toUpper(), 4, '0')},
                {"DESCR", name},
                {"UNID1", "UN"},
                {"PRECOCOMP", Decimal::fromScaled(random() % 100'000, 2)}});
    }
    transaction.commit();
}

/// From the caller's index tags, whose sorting is part of the wait, until the dialog has been drawn.
double secondsToOpen(Workstation& ws, Cursor& products)
{
    return secondsOf([&] {
        products.addIndex("CODPRO", {"CODPRO"});
        products.addIndex("DESCR", {"DESCR"});
        // Queued before the call to Procura, which holds the control until the dialog closes. The
        // timer fires in the dialog's event loop, where grab() forces the drawing and release()
        // lets Procura return.
        QTimer::singleShot(0, [&ws] {
            tform& dialog = *ws.component<FormStack>().activeForm();
            dialog.grab();
            dialog.release();
        });
        Procura(ws, products, "Produtos",
                {{"CODPRO", "\\<Código", true},
                 {"DESCR", "\\<Descrição", true},
                 {"UNID1", "Unidade"},
                 {"PRECOCOMP", "Custo", false, "999,999.99"}});
    });
}

void openProcura(benchmark::State& state)
{
    test::Store store;
    test::Desk desk{store};
    Workstation& ws = desk.ws;
    addProducts(ws);

    std::vector<double> querying;
    std::vector<double> opening;
    for (auto _ : state) {
        // A new cursor each time, so that no index tag is left from the iteration before.
        Cursor products;
        querying.push_back(secondsOf(
            [&] { products = query(ws, ws.nhEmpresa, "select CODPRO, DESCR, UNID1, PRECOCOMP from PRODUTOCAD"); }));
        if (products.rowCount() < productCount)
            return state.SkipWithError("The products were not stored.");
        opening.push_back(secondsToOpen(ws, products));
    }
    state.counters["procura_vs_query"] = median(opening) / median(querying);
}
BENCHMARK(openProcura)->Iterations(7);

} // namespace
} // namespace korvel::bench
