/*
 * Writes the two extra invoices of a sale: one for the services that belong to the goods sold, one
 * for the gifts that promotions add. Both prepare the shared areas PediCliVen (header) and
 * ItemCliVen (items) and then hand over to gravnotare. geraNFServico turns the goods rows already
 * in those areas into service rows and finds the services through the sale's stored invoices, so
 * the goods invoices come first. GeraNotaBrinde loads both areas anew from the order, prices the
 * gifts and, without a fiscal printer, logs the result.
 */
#include "datalayer/services/branches.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/fiscal_printer_log.h"
#include "sales/invoicing/invoicing.h"
#include "sales/invoicing/items/item_prices.h"

#include <QScopedValueRollback>

namespace korvel {
namespace {

constexpr Oid giftPromotion{21043};
constexpr Oid userCashDesk{16139};

Decimal valueOf(const Cursor& items)
{
    Decimal value;
    for (const Row& item : items)
        value += item.number("PRECO") * item.number("QUANT");
    return value;
}

/// The services of the products that the sale's invoices hold.
Cursor servicesSoldWith(Workstation& ws, const Sale& sale)
{
    // GOODS keeps the product's code apart from CODPRO, which here is the code of the service that
    // TEXTOPADRAO points to.
    return query(ws, ws.nhEmpresa,
                 {"select p.CODPRO as GOODS, p.PERCSERVICO, t.CODPRO, t.UNID1 from NFSAIDACAD n"
                  " join ITNFSAICAD i on i.NUMORD = n.NUMORD join PRODUTOCAD p on p.CODPRO = i.CODPRO"
                  " join " +
                      ws.server.ckvsqldbo +
                      "CADTEXTCAD t on t.CODPRO = p.TEXTOPADRAO"
                      " where n.NORDVEN = ? and p.PERCSERVICO > 0",
                  sale.nNordVen});
}

// Copies the goods rows that have a service and turns each copy into a service row; goods without
// one are dropped. Columns not set here, such as QUANT, stay as they were on the goods row.
Cursor serviceItems(const Cursor& goods, Cursor services, Decimal issRate)
{
    Cursor items{goods.columns()};
    for (const Row& item : goods) {
        // Several invoices of the sale may hold the same product and repeat it in `services`; one
        // match is enough.
        if (!services.locate("GOODS", item["CODPRO"]))
            continue;
        items.appendFrom(item);
        // The ISS rate travels in the column of the IPI rate, while the IPI amount is zeroed
        // below.
        items.set({{"CODPRO", services["CODPRO"]},
                   {"DV", ""},
                   {"UNID", services["UNID1"]},
                   {"PRECO", serviceShare(item.number("PRECO"), services.number("PERCSERVICO"))},
                   {"ALIQIPI", issRate}});
        for (const char* column : {"VALDESC", "DESCUNIT", "VALORIPI", "PERDESC"})
            items.set(column, 0);
    }
    items.goTop();
    return items;
}

/// A gift names the item that it goes with, and that item the promotion under which it was sold.
Cursor readGifts(Workstation& ws, std::int64_t order, const QStringList& deliveryTypes, const Statement& condition)
{
    Statement select{QString{"select ITEMCLICAD.*, p.PRECOCOMP as PRECOCUSTO, terms.PRECO2 from ITEMCLICAD"
                             " join ITEMCLICAD bought on bought.ITEM = ITEMCLICAD.ITEMRELACIONADO"
                             " join ITEMCLIPROMO sold on sold.RITEMCLI = bought.ITEM"
                             " join %1PROMOCAO promotion on promotion.OID = sold.RPROMOCAO"
                             " join %1PRODUTOPROMOCAO terms"
                             " on terms.RPROMOCAO = promotion.OID and terms.CODIGOEXTERNO1 = bought.CODPRO"
                             " join PRODUTOCAD p on p.CODPRO = ITEMCLICAD.CODPRO"
                             " where ITEMCLICAD.NUMPED = ? and ITEMCLICAD.ITEMRELACIONADO not in (0, 7)"
                             " and ITEMCLICAD.TIPOENTR in (?) and promotion.RTIPOPROMOCAO = ? and terms.EMITENF = 1 "}
                         .arg(ws.server.rorozurirovu),
                     order, ValueList(deliveryTypes), giftPromotion};
    // The condition lands inside the where clause, so it must be empty or begin with its own
    // "and". The sort has to follow it, and brings the rows of one gift together for the
    // comparison below.
    select += condition;
    select += " order by ITEMCLICAD.ITEM";
    Cursor found = query(ws, ws.nhEmpresa, select);
    if (found.failed())
        return found;

    // Two promotions of the same item still give the gift once.
    Cursor gifts{found.columns()};
    // Compares with the last row kept, which works because equal ITEM numbers are adjacent: of 5,
    // 5, 8 the first 5 and the 8 remain. If the promotions differ in PRECO2, the first row read
    // decides the price.
    for (const Row& gift : found)
        if (gifts.isEmpty() || gifts["ITEM"] != gift["ITEM"])
            gifts.appendFrom(gift);
    gifts.goTop();
    return gifts;
}

void priceGifts(Workstation& ws, Cursor& gifts, const QString& branch)
{
    const bool goesByBranchCost =
        fObterValorParametro(ws, "CUSTO_ULTIMA_COMPRA_POR_FILIAL", branchOid(ws, branch)).toUpper() == "S";
    for (gifts.goTop(); !gifts.atEnd(); gifts.skip()) {
        const bool hasGiftPrice = !gifts.number("PRECO2").isZero();
        if (goesByBranchCost && !hasGiftPrice) {
            const Statement cost{"select PRECOCOMP from ITEMFILEST where CODPRO = ? and FILIAL = ?", gifts["CODPRO"],
                                 branch};
            gifts.set("PRECOCUSTO", query(ws, ws.nhEmpresa, cost).number("PRECOCOMP"));
        }
        gifts.set({{"PRECO", gifts[hasGiftPrice ? "PRECO2" : "PRECOCUSTO"]}, {"ITEMRELACIONADO", 0}});
        // On a fiscal printer the recorder goes by the note price alone.
        if (ws.ecf.glECF)
            gifts.set("PRECONF", gifts.number("PRECO"));
    }
    gifts.goTop();
}

QString giftOperationType(Workstation& ws)
{
    legacyTable(ws, "tipoper.cad").setFilter({});
    const Oid type = numberParameter(ws, "TPO_NF_BRINDE", ws.branch.m_rFilialDefault).toInteger();
    return operationType(ws, type).trimmed("tpo");
}

/// The log of fiscal operations takes the invoice as one without a printer and without a coupon.
void logGiftInvoice(Workstation& ws, const Sale& sale, Decimal total)
{
    // The highest NUMORD is the sale's latest invoice, so this has to run after gravnotare has
    // stored the one for the gifts.
    const Cursor latest = query(ws, ws.nhEmpresa,
                                {"select NUMNOTA from NFSAIDACAD"
                                 " where NUMORD = (select max(NUMORD) from NFSAIDACAD where NORDVEN = ?)",
                                 sale.nNordVen});
    const QScopedValueRollback cashDesk{ws.user.mLocUsua};
    if (ws.program.sistema == "sis")
        ws.user.mLocUsua = fObterValorDadoAdicional(ws, ws.user.m_rUsuario, userCashDesk, DatumType::Number).integer();

    // These two reach the log through shared state, not as arguments, so they are emptied again
    // once the entry is written.
    ws.ecf.gcNumSerieECF = ws.ecf.cNumCupom = "0";
    GravaLogECF(ws, {oid::ecfGiftInvoice, total, sale.nNordVen, latest.trimmed("NUMNOTA")});
    ws.ecf.gcNumSerieECF = ws.ecf.cNumCupom = QString{};
}

} // namespace

// Needs both areas open with the sale's header and goods, and overwrites them. A failure while
// reading returns before either is touched.
bool geraNFServico(Workstation& ws, Sale& sale, std::int64_t order)
{
    const Frame frame{ws, "geraNFServico"};
    const FailureWatch watch{ws};
    Cursor& header = ws.areas["PediCliVen"];
    Cursor& items = ws.areas["ItemCliVen"];

    const Decimal issRate = numberParameter(ws, "PERCENTUAL_ISS", branchOid(ws, header.text("FILIAL")));
    Cursor services = servicesSoldWith(ws, sale);
    if (watch.sawFailure())
        return false;
    items.replaceRows(serviceItems(items, std::move(services), issRate));

    // Discount, freight and insurance are on the goods invoices.
    for (const char* column : {"DESCONTO", "FRETEORC", "PERFRETE", "VALFRETE", "PERSEGURO", "VALSEGURO"})
        header.set(column, 0);
    // Taken after the rows were replaced, so it is the value of the services alone.
    header.set("VALPED", valueOf(items));
    return gravnotare(ws, sale, {.pnumped = order, .pfilial = ws.branch.mFilUsua, .ptiponota = "S"});
}

bool GeraNotaBrinde(Workstation& ws, Sale& sale, const QString& branch, std::int64_t order,
                    const QString& deliveryTypes, const Statement& condition)
{
    const Frame frame{ws, "GeraNotaBrinde"};
    const FailureWatch watch{ws};
    const KeepSelection keep{ws.areas};

    // "'C', 'F'" becomes the list C, F, which readGifts binds as separate values and gravnotare
    // gets joined as "CF".
    const QStringList letters = QString{deliveryTypes}.remove('\'').remove(' ').split(',', Qt::SkipEmptyParts);
    Cursor& gifts = ws.areas.open("ItemCliVen", readGifts(ws, order, letters, condition));
    // An order without gifts is a success with nothing written, unless the reading itself failed.
    if (gifts.isEmpty())
        return !watch.sawFailure();

    Cursor& header =
        ws.areas.open("PediCliVen", query(ws, ws.nhEmpresa, {"select * from PEDICLICAD where NUMPED = ?", order}));
    ws.areas.open("PrevCliVen", emptyCursorOf(ws, ws.nhEmpresa, "PREVCLICAD"));
    priceGifts(ws, gifts, branch);
    const Decimal total = valueOf(gifts);
    header.set({{"VALPED", total}, {"DESCONTO", 0}, {"TPO", giftOperationType(ws)}});
    // On a fiscal printer the freight is not shared out: the goods have borne all of it.
    if (ws.ecf.glECF)
        header.set("FRETEORC", 0);
    // Last exit before the invoice is written; it covers the header, the costs and the operation
    // type read above.
    if (watch.sawFailure())
        return false;

    if (!ws.ecf.glECF)
        ws.prompts.ask({"Pressione OK quando estiver pronto para imprimir a NF de Brinde!", ws.program.cNomeSistema,
                        MessageBox::Icon::Exclamation});
    {
        // Whatever gravnotare does to `sistema` is undone here, so logGiftInvoice tests the value
        // from before the call.
        const QScopedValueRollback module{ws.program.sistema};
        gravnotare(ws, sale, {.pnumped = order, .pfilial = branch, .ptipocarga = letters.join(""), .ptipofat = "FAT"});
    }
    if (!ws.ecf.glECF)
        logGiftInvoice(ws, sale, total);
    return !watch.sawFailure();
}

} // namespace korvel
