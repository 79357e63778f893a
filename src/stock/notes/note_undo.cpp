#include "stock/notes/note_undo.h"

#include "datalayer/sql/sql.h"
#include "stock/kits/kit_orders.h"
#include "stock/notes/kit_note.h"

namespace korvel {
namespace {

/// A note as it was found, before anything is changed.
struct StoredNote {
    Flow flow;
    std::int64_t numOrd;
    bool isCancelled;
    StockRule rule;
    Cursor lines;

    const NoteTables& tables() const { return noteTables(flow); }
};

/// The first of the notes that meet the condition, live ones first. Nothing when it could not be read whole: it must
/// not go without its stock going back.
std::optional<StoredNote> findNote(Workstation& ws, Flow flow, const Statement& condition)
{
    const FailureWatch watch{ws};
    const NoteTables& tables = noteTables(flow);
    Statement search{QString{"select NUMORD, TPO, DTCANCEL from %1 where "}.arg(tables.header)};
    search += condition;
    search += " order by NUMORD";
    Cursor headers = query(ws, ws.nhEmpresa, search);
    const bool isLive = headers.locate([](const Record& header) { return header["DTCANCEL"].isEmpty(); });
    if (!isLive && !headers.goTop())
        return {};

    const std::int64_t numOrd = headers.integer("NUMORD");
    StoredNote note{flow, numOrd, !isLive, noteType(ws, headers.text("TPO")).rule,
                    query(ws, ws.nhEmpresa, {QString{"select * from %1 where NUMORD = ?"}.arg(tables.lines), numOrd})};
    if (watch.sawFailure())
        return {};
    return note;
}

Statement linkedTo(Flow flow, std::int64_t madeFor)
{
    return {QString{"NUMORD in (select NUMORD from %1 where NUMORDNFVENDA = ?)"}.arg(noteTables(flow).links), madeFor};
}

Written deleteRows(Workstation& ws, const char* table, const StoredNote& note)
{
    return execute(ws, ws.nhEmpresa, {QString{"delete from %1 where NUMORD = ?"}.arg(table), note.numOrd});
}

// The header goes first, and only the desk whose statement changed it gives the stock back: so neither a second desk
// nor a second try after a failure does that twice. The deletion and the stock are one transaction.

bool deleteNote(Workstation& ws, const StoredNote& note)
{
    if (deleteRows(ws, note.tables().header, note).rows == 0)
        return false;
    deleteRows(ws, note.tables().lines, note);
    return true;
}

bool cancelNote(Workstation& ws, const StoredNote& note, const QString& kind, Date date)
{
    return update(ws, ws.nhEmpresa, note.tables().header,
                  {{"DTCANCEL", date.isEmpty() ? ws.program.mDataProc : date}, {"TIPONF", kind}},
                  {"NUMORD = ? and DTCANCEL is null", note.numOrd})
               .rows > 0;
}

using ReservationTest = std::function<bool(const QString& product)>;

void takeStockBack(Workstation& ws, const QString& branch, const StoredNote& note, ColumnName price,
                   const ReservationTest& movesReservation)
{
    // Cancelling a note has given its stock back already.
    if (!note.rule.est || note.isCancelled)
        return;
    for (const Row& line : note.lines) {
        const Decimal quantity = line.number("QUANT");
        const Decimal back = note.flow == Flow::Exit ? quantity : -quantity;
        StockMovement movement{branch, line.text("CODPRO")};
        movement.addStock(note.rule, back).addTotals(note.rule, back);
        // An RMA or adjustment line was booked as a purchase at its cost, whichever way it went.
        if (line.integer("MESCOMPRA") == 1)
            movement.addToMonth(note.rule, Flow::Entry, back, line.number("CUSTOMES"));
        else
            movement.addToMonth(note.rule, note.flow, -quantity, line.number(price));
        if (movesReservation(line.text("CODPRO")))
            movement.add(StockFigure::Reserved, back);
        moveStock(ws, movement);
    }
}

void undoAssemblyNote(Workstation& ws, Flow flow, const Statement& condition, const AssemblyUndo& undo,
                      const ReservationTest& movesReservation)
{
    const std::optional<StoredNote> note = findNote(ws, flow, condition);
    if (!note)
        return;

    const bool isExit = flow == Flow::Exit;
    const bool cancels = undo.tipoNF == (isExit ? cancelledExitNote : cancelledEntryNote);
    Transaction together{ws, ws.nhEmpresa};
    if (!(cancels ? cancelNote(ws, *note, *undo.tipoNF, undo.mDataCanc) : deleteNote(ws, *note)))
        return;
    if (!cancels)
        deleteRows(ws, note->tables().links, *note);
    // An exit fed the month's accumulators at the sale price, which its lines keep in PRECOTAB.
    takeStockBack(ws, undo.filial, *note, isExit ? "PRECOTAB" : "PRECO", movesReservation);
    together.commit();
}

/// The order that sold the product which came back on that return note.
std::int64_t orderOfReturned(Workstation& ws, std::int64_t returnNote, const QString& product)
{
    return query(ws, ws.nhEmpresa,
                 {"select n.NUMPED from ITNFENTCAD i join NFSAIDACAD n on n.NUMORD = i.NUMORDDEV"
                  " where i.NUMORD = ? and i.CODPRO = ? order by i.ITEM",
                  returnNote, product})
        .integer("NUMPED");
}

} // namespace

void ApagaNFOutrasSaidasMontagem(Workstation& ws, const AssemblyUndo& undo)
{
    const Frame frame{ws, "ApagaNFOutrasSaidasMontagem"};
    const Statement condition = undo.tipoNF ? linkedTo(Flow::Exit, undo.numOrdNFVenda)
                                            : Statement{"NUMNOTA = ? and SERIE = ? and FILIAL = ?", undo.numNota,
                                                        looseComponentsSeries, undo.filial};
    undoAssemblyNote(ws, Flow::Exit, condition, undo, [&](const QString& product) {
        return undo.naoResConjunto || !undo.tipoNF ||
               orderReservesKit(ws, undo.filial, orderOfReturned(ws, undo.numOrdNFVenda, product), product);
    });
}

void ApagaNFOutrasEntradasMontagem(Workstation& ws, const AssemblyUndo& undo)
{
    const Frame frame{ws, "ApagaNFOutrasEntradasMontagem"};
    undoAssemblyNote(ws, Flow::Entry, linkedTo(Flow::Entry, undo.numOrdNFVenda), undo, [&](const QString& product) {
        return undo.naoResConjunto || orderReservesKit(ws, undo.filial, undo.numPed, product);
    });
}

void fExcluirNotaFiscal(Workstation& ws, Flow flow, const QString& filial, std::int64_t numOrd, StockReversal reversal)
{
    const Frame frame{ws, "fExcluirNotaFiscal"};
    const std::optional<StoredNote> note = findNote(ws, flow, {"FILIAL = ? and NUMORD = ?", filial, numOrd});
    // The note goes with its stock, or both stay.
    Transaction together{ws, ws.nhEmpresa};
    if (note && deleteNote(ws, *note) && reversal == StockReversal::TakeBack)
        takeStockBack(ws, filial, *note, "PRECO", [](const QString&) { return false; });
    together.commit();
}

} // namespace korvel
