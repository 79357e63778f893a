/*
 * Gives a sale the two records its invoices hang on: a row in VENDASSCAD through `ws.nhEmpresa`,
 * and an origin document with its classification through `ws.nhHv`. The document's OID and the
 * sale number are drawn first, because the sales record stores both. The two writes go over
 * different connections and share no transaction, so when the second fails the first is taken back
 * by a delete. A sale number taken over from an advance receipt skips both the insert and that
 * delete.
 */
#include "checkout/confirmation/sales_record.h"

#include "checkout/start/preparation.h"
#include "credit/objects.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

constexpr Oid invoiceDocumentType{16178};
constexpr Oid exitNoteCategory{2473};
constexpr int issued = 3;

/// The sales record under which the budget was paid in advance, unless that sale was cancelled.
std::optional<std::int64_t> advanceReceipt(Workstation& ws, const Customer& customer)
{
    // The column test comes before the query, which names RECEBIDO: `PrevCliVen` holds all columns
    // of PREVCLICAD for a budget, so it shows whether the table has it.
    if (customer.cTemOrcamento != Operation::Budget || customer.glRecebimento_Antecipado ||
        ws.program.cNomeSistema != checkoutName || !ws.areas["PrevCliVen"].has("RECEBIDO"))
        return std::nullopt;

    // One cancelled invoice rules a sale out. If sales 120 and 135 belong to the budget and 120
    // has a cancelled invoice, 135 is taken; with neither cancelled it is 120, the lowest.
    const Cursor sales =
        query(ws, ws.nhEmpresa,
              {"select v.NUMORD from VENDASSCAD v where v.NUMPED = ?"
               " and exists (select 1 from PREVCLICAD p where p.NUMPED = v.NUMPED and p.RECEBIDO is not null)"
               " and not exists (select 1 from NFSAIDACAD n"
               "                 where n.NUMPED = v.NUMPED and n.NORDVEN = v.NUMORD and n.DTCANCEL is not null)"
               " order by v.NUMORD",
               customer.nNumPed});
    return sales.isEmpty() ? std::nullopt : std::optional{sales.integer("NUMORD")};
}

std::int64_t newSaleNumber(Workstation& ws)
{
    // A number that is already in VENDASSCAD, at whatever branch, is passed over and the next one
    // drawn.
    std::int64_t number = 0;
    do
        number = fObterNovoNumOrd(ws);
    while (!query(ws, ws.nhEmpresa, {"select NUMORD from VENDASSCAD where NUMORD = ?", number}).isEmpty());
    return number;
}

bool insertSalesRecord(Workstation& ws, const Customer& customer, const Record& order)
{
    const bool isResale = order.is("TIPOVENDA", "R");
    // TOTVEN already contains the freight that FRETEORC repeats: goods of 100, a discount of 10
    // and freight of 5 give 95 and 5. OIDDOCDEORIGEM points to a document that is inserted only
    // afterwards.
    return insert(ws, ws.nhEmpresa, "VENDASSCAD",
                  {{"NUMORD", customer.sale.nNordVen},
                   {"FILIAL", ws.branch.mFilUsua},
                   {"LOCALPORTA", ws.user.mLocUsua},
                   {"DTVEN", processingMoment(ws)},
                   {"USUVEN", ws.user.sUsuario.left(8)},
                   {"NUMPED", order["NUMPED"]},
                   {"TOTVEN", customer.total()},
                   {"FRETEORC", customer.nvalfrete},
                   {"NUMFRETE", order["NUMFRETE"]},
                   {"RECEBER", customer.sale.cTipoVenda},
                   {"TAXANF", isResale ? order.number("TXREVENDA") : 0},
                   {"OIDDOCDEORIGEM", customer.sale.nOIDDocVenda}})
        .ok;
}

void writeLaterCondition(Workstation& ws, const Sale& sale, const Record& order)
{
    // Apart from the insert because the column is optional. It also reaches a sales record kept
    // from an advance receipt, which is not inserted here.
    if (ws.company.gncondpagto_troca_posterior > oid::none && order.has("CONDPAGPOSTERIOR"))
        update(ws, ws.nhEmpresa, "VENDASSCAD", {{"CONDPAGPOSTERIOR", order["CONDPAGPOSTERIOR"]}},
               {"NUMORD = ?", sale.nNordVen});
}

/// Its three rows are written together or not at all.
bool insertOriginDocument(Workstation& ws, const Customer& customer, const Record& order)
{
    const Cursor& registered = ws.areas["Cliente"];
    // A counter sale has no customer row, so its document names `oid::none` as customer and
    // recipient.
    const Oid recipient = registered.isEmpty() ? oid::none : registered.integer("OID");
    const Oid branch = ws.areas["filiais"].integer("OID");
    const Oid document = customer.sale.nOIDDocVenda;
    const Oid classification = fObterNovoOID(ws);

    std::vector<Statement> rows =
        objectInserts(ws, {.cid = ObjectClass::OriginDocument, .oid = document}, "DOCDEORIGEM",
                      {{"RTIPO", invoiceDocumentType},
                       {"RCLIENTE", recipient},
                       {"RDESTINATARIO", recipient},
                       {"RFORNECEDOR", branch},
                       {"REMITENTE", branch},
                       {"RFORMADEPAGAR", order["RFORMADEPAGAR"]},
                       {"RSITUACAO", oid::none},
                       {"RREPRESENTANTE", oid::none},
                       {"RENDERECO", oid::none},
                       {"RMOEDA1", ws.masks.mMoedaAtiv},
                       {"RMOEDA2", oid::none},
                       {"SERIE", ws.branch.mserie},
                       {"VALORNAMOEDA1", customer.total()},
                       {"VALORNAMOEDA2", 0},
                       {"EMISSAO", ws.program.mDataProc},
                       {"DIRETO", 0},
                       {"RTPO", ws.areas["tipoper"]["oid"]},
                       {"STATUSEMISSAO", issued}});
    rows.push_back(insertStatement("CLASSIFICACAO",
                                   {{"OID", classification}, {"RITEM", document}, {"RCATEGORIA", exitNoteCategory}}));

    // Both OIDs are drawn by now, so the transaction spans nothing but the inserts.
    Transaction together{ws, ws.nhHv};
    executeAll(ws, ws.nhHv, rows);
    return together.commit();
}

} // namespace

bool registerSale(Workstation& ws, Customer& customer, Confirmation kind)
{
    const FailureWatch watch{ws};
    const Cursor& order = ws.areas["PediCliVen"];
    Sale& sale = customer.sale;

    sale.nOIDDocVenda = fObterNovoOID(ws);
    const auto receipt = kind == Confirmation::Standard ? advanceReceipt(ws, customer) : std::nullopt;
    sale.nNordVen = receipt ? *receipt : newSaleNumber(ws);
    // With a receipt the row exists already, and inserting it again would double the sale.
    if (watch.sawFailure() || (!receipt && !insertSalesRecord(ws, customer, order)))
        return false;

    writeLaterCondition(ws, sale, order);
    // The watch is asked again because `writeLaterCondition` returns nothing, and its failure
    // would otherwise go unnoticed.
    if (!watch.sawFailure() && insertOriginDocument(ws, customer, order))
        return true;

    // Only a row inserted by this call is removed; that of an advance receipt records an earlier
    // payment and has to stay.
    if (!receipt)
        execute(ws, ws.nhEmpresa, {"delete from VENDASSCAD where NUMORD = ?", sale.nNordVen});
    return false;
}

} // namespace korvel
