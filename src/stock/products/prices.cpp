/*
 * Works out purchase and sale prices, either from the registered columns of a product or from its
 * replacement cost, index rate and margin. A margin first becomes a markup, which `fobterprecovb`
 * applies; `priceOverReplacementCost` rounds the result to two decimals. `linePrices` and
 * `salePrice` each choose between the two sources, so a change to that choice in one must be made
 * in the other.
 */
#include "stock/products/prices.h"

#include "datalayer/services/branches.h"
#include "datalayer/services/currency.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

Decimal indexRateOf(Workstation& ws, const Record& product)
{
    return valmoeda(ws, product.integer("INDEXADOR"), ws.program.mDataProc);
}

Decimal priceOverReplacementCost(Workstation& ws, const Record& product, Decimal markup, Decimal indexRate)
{
    return fobterprecovb(ws, product.text("CODPRO"), product.number("CUSTOREPOSICAO"), markup, indexRate).rounded(2);
}

LinePrices pricesFromReplacementCost(Workstation& ws, const Record& product)
{
    const Decimal indexRate = indexRateOf(ws, product);
    const std::optional<Decimal> markup = markupForMargin(product.number("MARGEMLUC"));
    // A margin of 100 has no markup, so the sale price falls back to the registered PRECOVEN while
    // the purchase price still follows the cost.
    return {priceOverReplacementCost(ws, product, 0, indexRate),
            markup ? priceOverReplacementCost(ws, product, *markup, indexRate) : product.number("PRECOVEN")};
}

bool keepsOwnCost(Workstation& ws, const QString& branch)
{
    return fObterValorParametro(ws, "CUSTO_ULTIMA_COMPRA_POR_FILIAL", branchOid(ws, branch)).toUpper() == "S";
}

} // namespace

Decimal fobterprecovb(Workstation& ws, const QString& product, Decimal cost, Decimal markup, Decimal indexRate)
{
    const Cursor kit = queryOnce(ws, ws.nhEmpresa,
                                 {"select p.CUSTOREPOSICAOCONJ from PRODCONEST e"
                                  " left join PRODUTOCAD p on p.CODPRO = e.CODPRO where e.CODPRO = ?",
                                  product});
    // A row in PRODCONEST makes the product a kit. A kit cost of zero or less is returned without
    // markup; otherwise a cost of 80 at rate 1 and markup 25 gives 100.
    const Decimal indexed = (kit.isEmpty() ? cost : kit.number("CUSTOREPOSICAOCONJ")) * indexRate;
    return kit.isEmpty() || indexed > 0 ? indexed * (1 + markup / 100) : indexed;
}

std::optional<Decimal> markupForMargin(Decimal margin)
{
    // Guards the division below, where 100 - margin would be zero. Margin 20 gives 20 / 80 * 100 =
    // 25.
    if (margin == 100)
        return {};
    return (margin / (100 - margin) * 100).rounded(3);
}

LinePrices linePrices(Workstation& ws, const QString& branch, const Record& product, Pricing pricing)
{
    if (pricing == Pricing::Current && ws.company.glPrecoVendaDinamico)
        return pricesFromReplacementCost(ws, product);

    LinePrices prices{product.number("PRECOCOMP"), product.number("PRECOVEN")};
    // Replaces the purchase price only; the sale price stays that of PRODUTOCAD.
    if (keepsOwnCost(ws, branch))
        prices.purchase =
            query(ws, ws.nhEmpresa,
                  {"select PRECOCOMP from ITEMFILEST where CODPRO = ? and FILIAL = ?", product.text("CODPRO"), branch})
                .number("PRECOCOMP");
    return prices;
}

Decimal salePrice(Workstation& ws, const Record& product)
{
    const std::optional<Decimal> markup = markupForMargin(product.number("MARGEMLUC"));
    if (!ws.company.glPrecoVendaDinamico || !markup)
        return product.number("PRECOVEN");
    return priceOverReplacementCost(ws, product, *markup, indexRateOf(ws, product));
}

Cursor readProduct(Workstation& ws, const QString& product)
{
    return query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where CODPRO = ?", product});
}

} // namespace korvel
