/*
 * Changes and traces the items of stored orders, working on the tables directly. One function
 * splits an item in two inside a transaction, one returns the items of an invoice to the state
 * before invoicing and restores their stock reservation, and one copies stock figures to a log
 * table. They share no data except the server's process number, which is kept per workstation
 * after it is first read.
 */
#include "sales/orders/order_items.h"

#include "datalayer/messages.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "stock/orders/order_history.h"

namespace korvel {
namespace {

// `PEDICLICAD.SITVEN`
constexpr auto awaitingInvoicing = "1", invoiced = "2";

// Empty until serverProcess has read the number successfully.
struct StockTrace {
    std::optional<std::int64_t> gnIDPROCESSO;
};

// "A" gives "B", and "Z" gives an empty load. Anything that is not a single capital letter, an
// empty load included, gives "A".
QString loadAfter(const QString& load)
{
    if (load.size() != 1 || load < "A" || load > "Z")
        return "A";
    return load == "Z" ? QString{} : QString{QChar{load.front().unicode() + 1}};
}

bool isTakenAtCounter(const Record& item)
{
    return item.trimmed("TIPOENTR").toUpper() == "C";
}

/// Reservations are kept in the product's first unit.
Decimal reservedQuantity(const Record& item)
{
    // With a factor of 12, 3 in the second unit count as 36; in any other unit, or with a factor
    // of 0, they stay 3.
    const bool isInSecondUnit = !item.number("FACONV").isZero() && item.is("UNID", item.text("UNID2"));
    return isInSecondUnit ? item.number("QUANT") * item.number("FACONV") : item.number("QUANT");
}

/// The number by which the server knows the company connection.
std::int64_t serverProcess(Workstation& ws)
{
    std::optional<std::int64_t>& known = ws.component<StockTrace>().gnIDPROCESSO;
    if (!known) {
        const Cursor process =
            query(ws, ws.nhEmpresa,
                  ws.server.isOracle() ? "select to_number(sys_context('USERENV', 'SID')) as ID from DUAL"
                                       : "select @@spid as ID");
        // A failed read is not remembered: this call returns 0 and the next one asks again.
        if (!process.failed())
            known = process.integer("ID");
    }
    return known.value_or(0);
}

} // namespace

bool fdesdobraritempedido(Workstation& ws, std::int64_t item, Decimal quantity)
{
    Cursor row = query(ws, ws.nhEmpresa, {"select * from ITEMCLICAD where ITEM = ?", item});
    if (row.failed())
        return false;
    const Decimal whole = row.number("QUANT");
    // Both parts must keep something: of 10, a quantity of 0 or of 10 is refused.
    if (quantity <= 0 || quantity >= whole) {
        aviso(ws, "A quantidade a desdobrar deve ser maior que zero e menor que a quantidade do item.");
        return false;
    }

    ColumnValues staying{{"QUANT", quantity}};
    // `row` changes in memory only and becomes the new item; the stored item gets just the values
    // in `staying`.
    row.set({{"QUANT", whole - quantity}, {"NUMCARGA", loadAfter(row.trimmed("NUMCARGA"))}});
    if (const Decimal downPayment = row.number("VALENTRADA"); downPayment > 0) {
        // Only one share is rounded and the other is the remainder, so no cent is lost: 100.00 on
        // 3 pieces with 1 staying gives 33.33 and 66.67.
        const Decimal share = (downPayment * quantity / whole).rounded(2);
        staying.push_back({"VALENTRADA", share});
        row.set("VALENTRADA", downPayment - share);
    }
    ColumnValues moving = row.values();
    // The new row must not carry the number of the item it was copied from.
    std::erase_if(moving, [](const ColumnValue& cell) { return cell.column.toUpper() == "ITEM"; });

    // Half a split would take goods off the order.
    Transaction split{ws, ws.nhEmpresa};
    if (update(ws, ws.nhEmpresa, "ITEMCLICAD", staying, {"ITEM = ?", item}))
        insert(ws, ws.nhEmpresa, "ITEMCLICAD", moving);
    return split.commit();
}

bool fatualizarpedidoparafaturamento(Workstation& ws, std::int64_t numPed, std::int64_t numOrd, const QString& branch)
{
    // Items that no invoice has taken have such a number too.
    if (!isSet(numOrd))
        return false;
    // Read before the reset, which clears the NUMORDFAT that this query searches by.
    const Cursor items = query(ws, ws.nhEmpresa,
                               {"select i.TIPOENTR, i.QUANT, i.CODPRO, i.UNID, p.UNID2, p.FACONV from ITEMCLICAD i"
                                " left join PRODUTOCAD p on p.CODPRO = i.CODPRO"
                                " where i.NUMPED = ? and i.NUMORDFAT = ? order by i.ITEM",
                                numPed, numOrd});
    if (items.isEmpty())
        return false;

    // Whoever resets the items gives their reservation back, so that it is given back once.
    const Written reset = update(ws, "ITEMCLICAD", {{"SITFAT", 0}, {"NUMORDFAT", 0}, {"QUANTENT", 0}},
                                 {"NUMPED = ? and NUMORDFAT = ?", numPed, numOrd});
    // No row changed although items were found: another caller may have reset them in between, and
    // the reservation must not be added again.
    if (reset.rows == 0)
        return false;
    // The first item, in the order of ITEM, decides for the whole order.
    if (isTakenAtCounter(items))
        update(ws, "PEDICLICAD", {{"SITVEN", awaitingInvoicing}}, {"NUMPED = ?", numPed});

    for (const Row& item : items) {
        // The sum is made in the database, so a reservation that another workstation changes
        // meanwhile is not overwritten.
        execute(ws, ws.nhEmpresa,
                {"update ITEMFILEST set QTDERESERV = QTDERESERV + ? where FILIAL = ? and CODPRO = ?",
                 reservedQuantity(item), branch, item["CODPRO"]});
        GravarHistoricoPedido(
            ws, branch, numPed, "", isTakenAtCounter(item) ? awaitingInvoicing : invoiced, 0,
            "Retorno do pedido para situação Aguardando Faturamento -  Produto: " + item.text("CODPRO") +
                " - Filial: " + branch + " - NumOrdFat: " + QString::number(numOrd) + ".");
    }
    return true;
}

void fGravar_Log_ItemFil(Workstation& ws, std::int64_t numPed, const QString& product, const QString& text)
{
    if (!isSet(numPed))
        return;

    const QString description = text + "{Id Processo: " + numberText(serverProcess(ws)) + "}";
    // The column aliases must be column names of LOGITEMFIL, since the rows are inserted there as
    // read. An item without a stock row at its branch leaves no trace, because the joins drop it.
    Statement select{"select p.FILIAL, p.NUMPED, i.CODPRO, i.QUANT as QUANTPEDIDO, e.QTDERESERV as QUANTRESERV,"
                     " e.QUANT as QUANTEST, p.SITVEN, p.SITCONF from ITEMCLICAD i"
                     " join PEDICLICAD p on p.NUMPED = i.NUMPED"
                     " join ITEMFILEST e on e.CODPRO = i.CODPRO and e.FILIAL = i.FILIAL where i.NUMPED = ?",
                     numPed};
    if (!isBlank(product))
        select += {" and i.CODPRO = ?", product};

    const Cursor items = query(ws, ws.nhEmpresa, select);
    // Read once, so that all rows of one call carry the same time.
    const DateTime now = fObterDataHora(ws);
    for (const Row& item : items) {
        ColumnValues trace = item.values();
        trace.insert(trace.end(), {{"DATAHORA", now}, {"DESCRICAO", description}});
        insert(ws, ws.nhEmpresa, "LOGITEMFIL", trace);
    }
}

} // namespace korvel
