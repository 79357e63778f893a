/*
 * Follows pairs of similar products outward from the given codes, round by round, until a round
 * brings no new code. Each pair is split into two products with the same column names, which are
 * gathered by code and finally written to one cursor under the alias.
 */
#include "stock/products/similar_products.h"

#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// The columns that describe a product, on the first and on the second side of a pair.
constexpr std::pair<const char*, const char*> sides[]{
    {"CODPRO", "CODPROSIM"},       {"DV", "DVSIM"},
    {"CODINTERNO", "CODINTSIM"},   {"DESCR", "DESCRSIM"},
    {"UNID1", "UNID1SIM"},         {"PRECOVEN", "PRECOVENSIM"},
    {"PRECOCOMP", "PRECOCOMPSIM"}, {"DESCFABRICANTE", "DESCFABRSIM"},
};

Cursor pairsWith(Workstation& ws, const QStringList& products)
{
    const ValueList codes(products);
    return query(ws, ws.nhEmpresa,
                 {"select s.*, a.DESCR, a.UNID1, a.PRECOVEN, a.PRECOCOMP, ca.DESCFABRICANTE,"
                  " b.DESCR as DESCRSIM, b.UNID1 as UNID1SIM, b.PRECOVEN as PRECOVENSIM, b.PRECOCOMP as PRECOCOMPSIM,"
                  " cb.DESCFABRICANTE as DESCFABRSIM from SIMILARCAD s"
                  " join PRODUTOCAD a on a.CODPRO = s.CODPRO join COMPLEMENTOPRODUTO ca on ca.CODPRO = s.CODPRO"
                  " join PRODUTOCAD b on b.CODPRO = s.CODPROSIM join COMPLEMENTOPRODUTO cb on cb.CODPRO = s.CODPROSIM"
                  " where s.CODPRO in (?) or s.CODPROSIM in (?)",
                  codes, codes});
}

// Both halves take the first side's column names, so that either product of a pair fits the same
// result columns. CODPRO must stay first in `sides`, as the caller reads the code from the front.
std::array<ColumnValues, 2> productsOf(const Record& pair)
{
    std::array<ColumnValues, 2> products;
    for (const auto& [first, second] : sides) {
        products[0].push_back({first, pair[first]});
        products[1].push_back({first, pair[second]});
    }
    return products;
}

} // namespace

bool fBuscarSimilares(Workstation& ws, const QStringList& products, const QString& alias)
{
    std::map<QString, ColumnValues> found;
    // Codes already queried or queued. Without it, two products paired with each other would be
    // asked for without end.
    std::set<QString> asked(products.begin(), products.end());
    Cursor pairs;
    QStringList pass = products;
    do {
        // With pairs A-B and B-C and a search for A, the first round queues B, the second C, and
        // the third nothing, which ends the loop.
        pairs = pairsWith(ws, std::exchange(pass, {}));
        for (const Row& pair : pairs)
            for (ColumnValues& product : productsOf(pair)) {
                const QString code = product.front().value.text();
                found.try_emplace(code, std::move(product));
                if (asked.insert(code).second)
                    pass << code;
            }
    } while (!pass.isEmpty());

    if (pairs.failed()) {
        ws.areas.open(alias, {});
        return false;
    }
    Cursor result{pairs.columns()};
    result.addColumns({Column::text("CODPROFABRICANTE", 25)});
    // The map is sorted by its key, which puts the products in order of code.
    for (const auto& [code, product] : found)
        result.append(product);
    ws.areas.open(alias, std::move(result)).goTop();
    return true;
}

} // namespace korvel
