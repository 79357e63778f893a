/*
 * Carries a note's effects into the stock, the titles to pay or receive and the purchase orders.
 * The stock and order functions read the note back from its tables by NUMORD, so its rows must be
 * there when they run, also when the effects are being taken back. The titles are written from the
 * note in memory instead. Where a sign is passed, it multiplies the quantities: 1 applies them and
 * -1 reverses them. Each writing function stops at the first failure it sees, when earlier rows
 * may already be written, so a caller must treat the whole posting as failed.
 */
#include "standins/notes/note_effects.h"

#include "credit/titles/documents.h"
#include "datalayer/services/branches.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/sql.h"
#include "noteentry/payment/origin_document.h"
#include "platform/value/text.h"
#include "stock/movement/note_type.h"
#include "stock/products/prices.h"

namespace korvel {
namespace {

// The document type given to each instalment's title, on entries and exits alike.
constexpr Oid duplicata{11828};

// These names are put into the SQL text itself, not bound as parameters, so they must stay fixed
// constants.
struct Tables {
    const char* header;
    const char* items;
};

Tables tablesOf(NoteSide side)
{
    return side == NoteSide::Entry ? Tables{"NFENTRACAD", "ITNFENTCAD"} : Tables{"NFSAIDACAD", "ITNFSAICAD"};
}

/// The place of the note's stock: a branch, or a closed deposit of the user's branch.
StockMovement placeOf(const Workstation& ws, const QString& branch, const QString& product)
{
    if (isDepositCode(branch))
        return StockMovement::inDeposit(ws.branch.mFilUsua, branch.trimmed(), product);
    return StockMovement{branch.trimmed(), product};
}

} // namespace

// Moves the stock of each item of a stored note, in the place named by the header's FILIAL. The
// operation type's rule decides which balances are touched. A missing header returns false.
bool moveStoredNoteStock(Workstation& ws, NoteSide side, std::int64_t numOrd, int sign)
{
    const FailureWatch watch{ws};
    const Tables tables = tablesOf(side);
    const Cursor header =
        query(ws, ws.nhEmpresa, {QString{"select FILIAL, TPO from %1 where NUMORD = ?"}.arg(tables.header), numOrd});
    const NoteType type = noteType(ws, header.trimmed("TPO"));
    if (watch.sawFailure() || header.isEmpty())
        return false;
    // A type that does not move stock is a success with nothing to do, not a failure.
    if (!type.rule.est)
        return true;
    const Flow flow = side == NoteSide::Entry ? Flow::Entry : Flow::Exit;
    // An entry with sign 1 gives 1 and an exit with sign 1 gives -1; taking the exit back, with
    // sign -1, gives 1 and returns the goods.
    const int direction = sign * (side == NoteSide::Entry ? 1 : -1);
    const Cursor items =
        query(ws, ws.nhEmpresa,
              {QString{"select CODPRO, UNIDADE, QUANT, PRECO from %1 where NUMORD = ? order by ITEM"}.arg(tables.items),
               numOrd});
    for (const Row& item : items) {
        const QString code = item.trimmed("CODPRO");
        // Texts, services and the items described only by their lines hold no stock.
        if (code.startsWith('T') || code == "00000" || code == "99999")
            continue;
        const Cursor product = readProduct(ws, code);
        // How many first units one of the item's unit holds. The quantity is multiplied by it and
        // the price divided by it, which keeps the value: 2 boxes of 12 at 60.00 become 24 units
        // at 5.00, still 120.00.
        const Decimal factor = inFirstUnits(product, item.text("UNIDADE"), 1);
        const Decimal units = item.number("QUANT") * factor;
        StockMovement movement = placeOf(ws, header.text("FILIAL"), code);
        // Stock and totals take the signed direction, but the month takes only sign, since flow
        // already tells entries from exits. Recording an exit of 24 units passes -24 to the stock
        // and 24 to the month's exits; taking it back passes 24 and -24.
        movement.addStock(type.rule, direction * units)
            .addTotals(type.rule, direction * units)
            .addToMonth(type.rule, flow, sign * units, item.number("PRECO") / factor);
        if (!moveStock(ws, movement) || watch.sawFailure())
            return false;
    }
    return !watch.sawFailure();
}

// Gives the codes of the items' products that are controlled by lot or by serial number, each code
// once however many items carry it. The rows passed in must hold CODPRO and FILIAL.
QStringList productsWithLots(Workstation& ws, const Cursor& items)
{
    QStringList kept;
    for (const Row& item : items) {
        const QString code = item.trimmed("CODPRO");
        // Lot control is looked up for the item's own branch, whereas the serial numbers below are
        // counted for the product in whatever branch.
        const bool byLot =
            query(ws, ws.nhEmpresa,
                  {"select CONTROLELOTE from ITEMFILEST where CODPRO = ? and FILIAL = ?", code, item.trimmed("FILIAL")})
                .number("CONTROLELOTE") > 0;
        const bool bySerial =
            query(ws, ws.nhEmpresa, {"select count(*) as N from CONTROLANUMSERIE where CODPRO = ?", code})
                .integer("N") > 0;
        if ((byLot || bySerial) && !kept.contains(code))
            kept << code;
    }
    return kept;
}

// Writes the note's document first, then one title per instalment that points back to it, and
// returns the document's OID. With no instalments only the document is written; a failure returns
// oid::none.
Oid writeNoteTitles(Workstation& ws, const NoteScreen& note, NoteSide side,
                    const std::vector<NoteInstalment>& instalments)
{
    const FailureWatch watch{ws};
    const bool isEntry = side == NoteSide::Entry;
    const Oid document = writeNoteDocument(ws, note, isEntry);
    if (!isSet(document))
        return oid::none;
    const Oid branch = branchOid(ws, note.mfilial);
    const Oid type = operationType(ws, note.mtpo).integer("OID");
    // Only the number at the start of mcondpag is used, and a blank condition is stored as
    // oid::none.
    const Oid condition = note.mcondpag.trimmed().isEmpty() ? oid::none : Oid{leadingInteger(note.mcondpag)};
    for (const NoteInstalment& instalment : instalments) {
        const NewItem item{.cid = isEntry ? ObjectClass::Payable : ObjectClass::Receivable,
                           .codigo = instalment.number.trimmed(),
                           .nome = instalment.number.trimmed()};
        // The parties swap with the side: on an entry mcodfor issues the title to the branch, on
        // an exit the branch issues it to mcodclie. An exit takes its issue date as the arrival
        // date too.
        const OriginDocument title{.type = duplicata,
                                   .operationType = type,
                                   .situation = oid::titleOpen,
                                   .issuer = isEntry ? note.mcodfor : branch,
                                   .addressee = isEntry ? branch : note.mcodclie,
                                   .customer = isEntry ? branch : note.mcodclie,
                                   .paymentCondition = condition,
                                   .series = note.mserie,
                                   .value = instalment.value,
                                   .issued = note.mdtemis,
                                   .arrived = isEntry ? note.mdtcheg : note.mdtemis,
                                   .scheduled = instalment.due};
        if (isEntry) {
            const Oid payable = insertDocument(ws, item, title);
            // Checked before the next insert, because the CONTAAPAGAR row shares the OID of the
            // document just written.
            if (watch.sawFailure())
                return oid::none;
            insert(ws, ws.nhHv, "CONTAAPAGAR",
                   {{"OID", payable},
                    {"RDOCDEORIGEM", document},
                    {"VENCIMENTO", DateTime{instalment.due}},
                    {"RTIPODEVENCIMENTO", oid::dueOnTerm},
                    {"RPORTADOR", oid::none},
                    {"RGRUPODEBORDERO", oid::none},
                    {"SITUACAOPREVISAO", titleStage::effective},
                    {"SITUACAOPROTESTO", 0},
                    {"CREDITOACUMULADO", 0},
                    {"COTACAODAMOEDA2", 0}});
        } else {
            insertReceivable(ws, item, title,
                             {.origin = document, .due = DateTime{instalment.due}, .dueKind = oid::dueOnTerm});
        }
        if (watch.sawFailure())
            return oid::none;
    }
    return document;
}

// Adds the note's quantities to what the purchase orders count as received, or subtracts them when
// sign is -1.
bool receivePurchaseOrder(Workstation& ws, std::int64_t numOrd, int sign)
{
    const FailureWatch watch{ws};
    const Cursor header = query(ws, ws.nhEmpresa, {"select NUMPED from NFENTRACAD where NUMORD = ?", numOrd});
    const Cursor items =
        query(ws, ws.nhEmpresa,
              {"select CODPRO, UNIDADE, QUANT, NUMPED from ITNFENTCAD where NUMORD = ? order by ITEM", numOrd});
    if (watch.sawFailure())
        return false;
    for (const Row& item : items) {
        const std::int64_t ownOrder = item.integer("NUMPED");
        // The item's own order wins over the header's, so one note can deliver several orders:
        // with 500 in the header, an item naming 512 counts for 512 and an item naming none for
        // 500. With neither set, the item is skipped.
        const std::int64_t order = isSet(ownOrder) ? ownOrder : header.integer("NUMPED");
        if (!isSet(order))
            continue;
        const QString code = item.trimmed("CODPRO");
        // Counted in first units, as for the stock: 2 boxes of 12 change QUANTREC by 24.
        const Decimal units = item.number("QUANT") * inFirstUnits(readProduct(ws, code), item.text("UNIDADE"), 1);
        execute(ws, ws.nhEmpresa,
                {"update ITEMFORCAD set QUANTREC = QUANTREC + ? where NUMPED = ? and CODPRO = ?", sign * units, order,
                 code});
        if (watch.sawFailure())
            return false;
    }
    return true;
}

} // namespace korvel
