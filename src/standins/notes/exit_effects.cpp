/*
 * Turns a typed exit note into column values for its header and items, and carries its effects to
 * the seller's titles, the destination's stock and the fiscal book. The figures come from
 * exitTotals, worked out afresh from the note at each call, while the receiving side works from
 * the rows stored under the note's order number. So the note must be stored before its goods are
 * received, and its reception taken back before those rows are erased. FailureWatch gathers failed
 * statements into the bool that a posting step returns.
 */
#include "standins/notes/exit_effects.h"

#include "datalayer/services/branches.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/fiscal_book.h"
#include "platform/value/text.h"
#include "sales/documents/document_run.h"
#include "sales/transfers/transfer_entry.h"
#include "standins/notes/exit_figures.h"
#include "stock/products/prices.h"

namespace korvel {

ColumnValues exitNoteHeader(Workstation& ws, const ExitNote& note, const ExitType& type)
{
    const TaxedExit exit = taxedExitOf(ws, note, type);
    TaxTotals taxes = exitTotals(ws, note).sums.taxes;
    // The slots as the screen shows them, where a value typed within ten cents of the computed one stays.
    const std::array rates{note.malqicm, note.malqicm2, note.malqicm3, note.malqicm4, note.malqicm5};
    for (std::size_t place = 0; place < rates.size(); ++place)
        taxes.icms.at(place) = {note.mbaseicm.at(place), note.mvalicm.at(place), rates.at(place)};
    // The IPI is the note's running total, which replaces the sum made from the items.
    taxes.valipi = note.mtotipi;

    // Passing the type's CFOP as both candidates keeps the header apart from the items' legal
    // messages, which can pick the substitution CFOP in itemCfo.
    ColumnValues header{
        {"TPO", type.code},
        {"SERIE", note.mserie},
        {"CFO", exitCfo(exit, type.cfo, type.cfo)},
        {"CODNATOP", type.nature},
        {"ESPDOC", "NF"},
        {"TIPONF", "23"},
        {"MODELONF", "01"},
        {"ESTADO", note.mestado},
        {"CODVEND", note.mcodvend},
        {"COMISSAO", note.mcomissao},
        {"CONDPAG", leadingInteger(note.mcondpag)},
        {"LOCALPORTA", ws.user.mLocUsua},
        {"EST", type.stock.stockFlag()},
        {"INTEGRADO", 1},
        {"FAT", int{note.mfat == "S"}},
        {"LIF", int{type.lif}},
        {"CTB", int{note.mctb == "S"}},
        {"CXA", int{note.mcxa == "S"}},
        {"REC", int{note.mcrec == "S"}},
        {"ICMSIPI", "N"},
        {"CODTRAN", note.mcodtrans},
        {"CODTRAN2", note.mcodtrans2},
        {"CODMETRA", note.mcodmetra},
        {"FILTRANSF", note.mfildest},
        {"VALCONTAB", note.mvalcontab},
        {"DESCONTO", note.mdesconto},
        {"VALFRETE", note.mvalfrete},
        {"VALSEGURO", note.mvalseguro},
        {"VALENTRAD", note.mvalentrad},
        {"VALNFCHE", note.mvalnfche},
    };
    const ColumnValues totals = columnValuesOf(taxes);
    header.insert(header.end(), totals.begin(), totals.end());
    return header;
}

ColumnValues exitItemFigures(const ExitNote& note, const ExitType& type)
{
    return {{"NUMNOTA", note.mnumnota},
            {"SERIE", note.mserie},
            {"DTEMIS", note.mdtemis},
            {"ATUAITEM", type.stock.itemFlag()}};
}

bool shareWithSeller(Workstation& ws, const ExitNote& note, Oid document)
{
    const FailureWatch watch{ws};
    // A note without a seller has nothing to share, which counts as success so that the posting
    // goes on.
    if (note.mcodvend.trimmed().isEmpty())
        return true;
    const Oid seller = sellerPerson(ws, note.mcodvend);
    // The titles are found by their document of origin, so they must be written before this runs.
    const Cursor titles = query(ws, ws.nhHv, {"select OID from CONTAARECEBER where RDOCDEORIGEM = ?", document});
    for (const Row& title : titles)
        writeSellerShare(ws, title.integer("OID"), seller, 0);
    return !watch.sawFailure();
}

bool goesToDeposit(const ExitNote& note, const ExitType& type)
{
    return type.isOtherExit() && isDepositCode(note.mfildest.trimmed());
}

bool hasReceivingDestination(const ExitNote& note, const ExitType& type)
{
    // An other exit that names a branch is not received: only a transfer may have a branch as its
    // destination.
    return (type.isTransfer() && !note.mfildest.trimmed().isEmpty()) || goesToDeposit(note, type);
}

bool receiveAtDestination(Workstation& ws, const ExitNote& note, const ExitType& type, int sign)
{
    const FailureWatch watch{ws};
    const QString destination = note.mfildest.trimmed();
    const bool toBranch = !isDepositCode(destination);
    // The parameter is read for the receiving branch, not the issuing one. A deposit never holds
    // goods in transit here.
    const bool inTransit =
        toBranch && fObterValorParametro(ws, "PRODUTO_EM_TRANSITO", branchOid(ws, destination)).startsWith('S');
    if (toBranch && sign > 0) {
        // The state of entry falls back in steps: the note's destination state, then its branch
        // state, then the workstation's branch.
        const QString branchState = note.mestadofil.trimmed().isEmpty() ? ws.branch.mestfil : note.mestadofil;
        GerarNotaEntrada(ws, note.mnumord,
                         {.mEstado = note.mufdestino.trimmed().isEmpty() ? branchState : note.mufdestino,
                          .mEstFil = branchState,
                          .inTransit = inTransit});
    } else if (toBranch) {
        // The entry note shares the exit's order number, so that number finds its rows in the
        // three tables; the header goes last.
        for (const char* table : {"ITNFENTCAD", "CFOENTRCAD", "NFENTRACAD"})
            execute(ws, ws.nhEmpresa, {QString{"delete from %1 where NUMORD = ?"}.arg(table), note.mnumord});
    }
    const Cursor items =
        query(ws, ws.nhEmpresa,
              {"select CODPRO, UNIDADE, QUANT from ITNFSAICAD where NUMORD = ? order by ITEM", note.mnumord});
    for (const Row& item : items) {
        const QString code = item.trimmed("CODPRO");
        // Generic codes and standard texts have no stock to move, the same codes that
        // isTaxedProduct leaves untaxed.
        if (code.startsWith('T') || code == "00000" || code == "99999")
            continue;
        // The quantity is brought to the product's first unit before the sign is applied: 10 first
        // units move +10 on posting and -10 on taking back.
        const Decimal units = sign * inFirstUnits(readProduct(ws, code), item.text("UNIDADE"), item.number("QUANT"));
        StockMovement entry = toBranch ? StockMovement{destination, code}
                                       : StockMovement::inDeposit(note.mfilial.trimmed(), destination, code);
        // Goods in transit count once, whichever stocks they will enter.
        moveStock(ws, inTransit ? entry.addInTransit(type.stock, units) : entry.addStock(type.stock, units));
        // The first failure ends the loop, so the remaining items are not moved and the posting
        // step learns of it.
        if (watch.sawFailure())
            return false;
    }
    return !watch.sawFailure();
}

void bookNote(Workstation& ws, const ExitNote& note)
{
    // The freight booking is recomputed so that the book follows the same decision on the freight
    // as the totals.
    gercfops(ws, note.mnumord, branchOid(ws, note.mfilial.trimmed()),
             {.msuframa = note.msuframa, .freight = exitTotals(ws, note).freight});
}

void unbookNote(Workstation& ws, std::int64_t numOrd)
{
    execute(ws, ws.nhEmpresa, {"delete from CFOSAIDCAD where NUMORD = ?", numOrd});
}

} // namespace korvel
