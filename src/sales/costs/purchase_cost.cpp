#include "sales/costs/purchase_cost.h"

#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// The sums over an invoice's items that have a quantity and a price.
struct InvoiceGoods {
    Decimal value;
    Decimal ipi;
    Decimal ipiWeight;
};

Decimal goodsValueOf(const Record& item)
{
    return item.number("PRECO") * item.number("QUANT");
}

/// An item's weight in the IPI on freight: its value with IPI, at its own rate.
Decimal ipiWeightOf(const Record& item)
{
    const Decimal value = goodsValueOf(item);
    return ratioOrZero((value + item.number("VALORIPI")) * item.number("VALORIPI"), value);
}

InvoiceGoods goodsOf(const Cursor& items)
{
    InvoiceGoods goods;
    for (const Row& item : items) {
        goods.value += goodsValueOf(item);
        goods.ipi += item.number("VALORIPI");
        goods.ipiWeight += ipiWeightOf(item);
    }
    return goods;
}

/// `entry` is the item beside the values of its invoice.
Decimal landedCost(const Record& entry, const InvoiceGoods& goods)
{
    const Decimal discount = entry.number("DESCONTO");
    Decimal cost = entry.number("PRECOTOTAL") + entry.number("VALORIPI");
    if (goods.value > 0)
        cost -= entry.number("PRECOTOTAL") * discount / goods.value;
    if (entry.number("IPIFRETE") > 0 && goods.ipiWeight > 0)
        cost += entry.number("IPIFRETE") * ipiWeightOf(entry) / goods.ipiWeight;

    const Decimal expenses =
        entry.number("VALFRETE") + entry.number("DESPINCL") + entry.number("DESPNINCL") + entry.number("VALSUBSTRI");
    const Decimal expenseBase = goods.value + goods.ipi - discount;
    return cost + expenses * cost / (expenseBase.isZero() ? 1 : expenseBase);
}

Decimal unitCostOf(Workstation& ws, const Record& entry, const QString& unit)
{
    if (!entry.number("CUSTVEN").isZero())
        return entry.number("CUSTVEN");

    const Cursor items =
        query(ws, ws.nhEmpresa,
              {"select PRECO, QUANT, VALORIPI from ITNFENTCAD where NUMORD = ? and QUANT > 0 and PRECO > 0",
               entry["NUMORD"]});
    const Decimal quantity = entry.number("QUANT") * (entry.is("UNIDADE", unit) ? 1 : entry.number("FACONV"));
    return items.failed() ? 0 : ratioOrZero(landedCost(entry, goodsOf(items)), quantity);
}

Statement entriesOf(const PurchaseSearch& search)
{
    const QStringList otherTypes = QString{search.otherTypes}.remove('\'').remove(' ').split(',', Qt::SkipEmptyParts);
    Statement select{"select n.NUMORD, n.DTCHEG, n.DESCONTO, n.VALFRETE, n.DESPINCL, n.DESPNINCL, n.VALSUBSTRI,"
                     " n.IPIFRETE, i.QUANT, i.UNIDADE, i.FACONV, i.PRECO, i.PRECOTOTAL, i.VALORIPI, i.CUSTVEN"
                     " from ITNFENTCAD i join NFENTRACAD n on n.NUMORD = i.NUMORD"
                     " where i.CODPRO = ? and i.ATUAITEM = 1 and n.DTCHEG < ? and (n.TPO like '1%' or n.TPO in (?))"
                     " and (n.FILTRANSF is null or n.FILTRANSF = ' ')",
                     search.product, search.until + 1, ValueList(otherTypes)};
    if (search.beforeNumOrd != 0)
        select += {" and n.NUMORD < ?", search.beforeNumOrd};
    if (!isBlank(search.branch))
        select += {" and n.FILIAL = ?", search.branch};
    return select += " order by n.DTCHEG desc, n.NUMORD desc";
}

} // namespace

std::vector<PurchaseCost> fObterPrecoCustoUltimaCompra(Workstation& ws, const PurchaseSearch& search)
{
    if (search.count <= 0)
        return {};

    const Cursor entries = query(ws, ws.nhEmpresa, firstRowsInOrder(ws, entriesOf(search), search.count));
    std::vector<PurchaseCost> costs;
    for (const Row& entry : entries)
        costs.push_back({unitCostOf(ws, entry, search.unit), entry.dateTime("DTCHEG"), entry.number("QUANT"),
                         entry.integer("NUMORD")});
    return costs;
}

} // namespace korvel
