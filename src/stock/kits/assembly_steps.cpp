#include "stock/kits/assembly_steps.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "stock/movement/note_type.h"
#include "stock/notes/assembly_notes.h"
#include "stock/notes/note_writer.h"
#include "stock/orders/order_history.h"
#include "stock/orders/situations.h"

namespace korvel {
namespace {

/// Where the cycle's notes of one order are found: they bear its number in six digits.
QString noteNumber(std::int64_t numPed)
{
    return StrZero(numPed, 6);
}

Statement orderKey(const AssemblyOrder& order)
{
    return {"FILIAL = ? and NUMPED = ?", order.filial, order.numPed};
}

/// Moves the order from the situation that the step takes it in to the next, as the step's first write. False when it
/// is no longer in that one: another desk has done the step since the list was made, and this one writes nothing.
bool claim(Workstation& ws, const AssemblyOrder& order, const char* from, const char* to, ColumnValues more = {})
{
    more.emplace_back("SITMON", to);
    Statement where = orderKey(order);
    where += {" and SITMON = ?", from};
    const Written claimed = update(ws, ws.nhEmpresa, "PEDICLICAD", more, where);
    return !claimed || claimed.rows > 0;
}

/// With the situations that the order has once the step has written them.
void recordHistory(Workstation& ws, const AssemblyOrder& order, const QString& history)
{
    const Cursor situation =
        query(ws, ws.nhEmpresa,
              {"select SITVEN, SITCONF from PEDICLICAD where FILIAL = ? and NUMPED = ?", order.filial, order.numPed});
    GravarHistoricoPedido(ws, order.filial, order.numPed, {}, situation.text("SITVEN"), situation.integer("SITCONF"),
                          history);
}

AssemblyRequest noteRequest(const AssemblyRun& run, const AssemblyOrder& order, bool estorno = false)
{
    return {.filial = order.filial,
            .numPed = order.numPed,
            .produtosDaMontagem = true,
            .estorno = estorno,
            .opcao = run.opcao};
}

/// The latest note of a series of the order, as far as the undo needs it.
struct UndoneNote {
    std::int64_t numOrd = 0;
    QString branch; ///< where the note moved its stock, and where the undo gives it back
    StockRule rule;
};

enum class Search { Found, AtLimit, Missing };

/// The latest note of the prefix at the order's branch. An order that has none there may have been taken through the
/// step while the branch list stood on another branch, which then wrote the note and moved its stock: its latest note
/// of any branch is taken. Order numbers are drawn for the whole company, so the notes with its number are its own.
LatestInSeries latestOfOrder(Workstation& ws, const AssemblyOrder& order, Flow flow, const QString& prefix)
{
    const QString number = noteNumber(order.numPed);
    const LatestInSeries atBranch = latestInSeries(ws, flow, number, prefix, order.filial);
    return atBranch.count > 0 ? atBranch : latestInSeries(ws, flow, number, prefix);
}

/// Finds the latest note of the prefix, unless the ninth was written already; the user is told what keeps it.
Search findLatest(Workstation& ws, const AssemblyOrder& order, Flow flow, const QString& prefix, UndoneNote& found,
                  const QString& limit)
{
    const LatestInSeries latest = latestOfOrder(ws, order, flow, prefix);
    if (latest.count >= 9) {
        aviso(ws, limit + "\rFoi ultrapassado o valor máximo de 9 estornos !");
        return Search::AtLimit;
    }

    const Cursor note =
        latest.count > 0
            ? query(ws, ws.nhEmpresa,
                    {QString{"select NUMORD, TPO, FILIAL from %1 where NUMORD = ?"}.arg(noteTables(flow).header),
                     latest.numOrd})
            : Cursor{};
    if (note.isEmpty()) {
        aviso(ws, "Não foi possível encontrar a nota fiscal do orçamento " + QString::number(order.numPed));
        return Search::Missing;
    }
    found.numOrd = note.integer("NUMORD");
    found.branch = note.trimmed("FILIAL");
    found.rule = noteType(ws, note.trimmed("TPO")).rule;
    return Search::Found;
}

/// Whether the note that the undo found is still the order's latest of its series, once the order has been claimed:
/// another desk may have undone the step and done it again in between, with a note of its own.
bool isStillLatest(Workstation& ws, const AssemblyOrder& order, Flow flow, const QString& prefix,
                   const UndoneNote& note)
{
    return latestOfOrder(ws, order, flow, prefix).numOrd == note.numOrd;
}

Cursor linesOf(Workstation& ws, Flow flow, std::int64_t numOrd)
{
    return query(ws, ws.nhEmpresa,
                 {QString{"select CODPRO, QUANT, PRECO%1 from %2 where NUMORD = ?"}.arg(
                      flow == Flow::Exit ? ", PRECOTAB" : "", flow == Flow::Exit ? "ITNFSAICAD" : "ITNFENTCAD"),
                  numOrd});
}

/// The components that went into assembly come back to stock and to the order's reservation, at the branch that they
/// left. The month's exits are taken back at the price at which the exit counted them.
void returnComponents(Workstation& ws, const UndoneNote& note)
{
    for (const Row& line : linesOf(ws, Flow::Exit, note.numOrd)) {
        const Decimal q = line.number("QUANT");
        moveStock(ws, StockMovement{note.branch, line.trimmed("CODPRO")}
                          .add(StockFigure::Reserved, q)
                          .addStock(note.rule, q)
                          .addTotals(note.rule, q)
                          .addToMonth(note.rule, Flow::Exit, -q, line.number("PRECOTAB")));
    }
}

/// The finished kits leave stock again, at the branch where they came in. The part of a kit that the order had reserved
/// before it was assembled, when the quote module keeps it apart, stays in the branch's stock and reservation.
void takeKitsBack(Workstation& ws, const AssemblyRun& run, const AssemblyOrder& order, const UndoneNote& note)
{
    const Cursor header =
        query(ws, ws.nhEmpresa,
              {"select RESERVACONJUNTO from PEDICLICAD where FILIAL = ? and NUMPED = ?", order.filial, order.numPed});
    const bool kitsReserved = header.trimmed("RESERVACONJUNTO") == "S";
    const Cursor items =
        query(ws, ws.nhEmpresa,
              {"select distinct CODPRO from ITEMCLICAD where FILIAL = ? and NUMPED = ?", order.filial, order.numPed});
    const Cursor parts = run.lReservaParcialConj ? query(ws, ws.nhEmpresa,
                                                         {"select CODPROCONJ, QUANTRESERV from RESERVAITEMCONJUNTO"
                                                          " where FILIAL = ? and NUMPED = ?",
                                                          order.filial, order.numPed})
                                                 : Cursor{};

    for (const Row& line : linesOf(ws, Flow::Entry, note.numOrd)) {
        const QString product = line.trimmed("CODPRO");
        const Decimal q = line.number("QUANT");
        Decimal r;
        for (const Row& part : parts)
            if (part.trimmed("CODPROCONJ") == product) {
                r = part.number("QUANTRESERV");
                break;
            }

        StockMovement movement{note.branch, product};
        const bool isItem =
            std::ranges::any_of(items, [&](const Row& item) { return item.trimmed("CODPRO") == product; });
        if (isItem && kitsReserved) {
            movement.add(StockFigure::Reserved, r - q);
            update(ws, ws.nhEmpresa, "ITEMCLICAD", {{"RESERVA", "N"}},
                   {"FILIAL = ? and NUMPED = ? and CODPRO = ?", order.filial, order.numPed, product});
        }
        if (note.rule.flagestnor)
            movement.add(StockFigure::Fiscal, r - q);
        if (note.rule.flagestpro)
            movement.add(StockFigure::Real, r - q);
        moveStock(ws, movement.addTotals(note.rule, -q).addToMonth(note.rule, Flow::Entry, -q, line.number("PRECO")));
    }
}

/// Stands the branch list, when it is open, on the order's branch while the order's step runs.
class BranchListOn {
public:
    BranchListOn(Workstation& ws, const QString& branch) : list_{ws.areas.find("Filiais")}
    {
        if (list_ == nullptr)
            return;
        kept_.emplace(*list_);
        list_->locate([&](const Record& row) { return row.trimmed("Filial") == branch.trimmed(); });
    }
    Q_DISABLE_COPY_MOVE(BranchListOn)

private:
    Cursor* list_;
    std::optional<KeepRow> kept_;
};

bool enterAssembly(Workstation& ws, const AssemblyRun& run, const AssemblyOrder& order, const UndoneNote&)
{
    if (!claim(ws, order, SITEMLOTE, SITEMMONTAG))
        return false;
    insert(ws, ws.nhEmpresa, "CONJCABCAD",
           {{"FILIAL", order.filial},
            {"NUMPED", order.numPed},
            {"DTHORAINI", fObterDataHora(ws)},
            {"CODGER", order.codGer},
            {"CODVEND", order.codVend}});
    CalculaQtdeEmMontagem(ws, order.filial, order.numPed, +1, -1, +1);
    GeraNFOutrasSaidasMontagem(ws, noteRequest(run, order));
    recordHistory(ws, order, "Entrada do orçamento na montagem");
    return true;
}

bool confirmAssembly(Workstation& ws, const AssemblyRun& run, const AssemblyOrder& order, const UndoneNote&)
{
    // The entry note reads whether its kits go into the reservation from the order.
    if (!claim(ws, order, SITEMMONTAG, SITMONENCER,
               {{"RESERVACONJUNTO", run.nReservaAcabado == 1 ? "S" : "N"}, {"ORDPROD", QString{}}}))
        return false;
    update(ws, ws.nhEmpresa, "CONJCABCAD", {{"DTHORAFIM", fObterDataHora(ws)}, {"OIDFUNC", run.employee}},
           orderKey(order));
    CalculaQtdeEmMontagem(ws, order.filial, order.numPed, -1, 0, 0);
    GeraNFOutrasEntradasMontagem(ws, noteRequest(run, order));
    recordHistory(ws, order, "Confirmação da montagem do orçamento");
    return true;
}

Search findAssemblyExit(Workstation& ws, const AssemblyOrder& order, UndoneNote& note)
{
    return findLatest(ws, order, Flow::Exit, "OM", note, "Não é possível estornar esta montagem !");
}

bool undoEntry(Workstation& ws, const AssemblyRun& run, const AssemblyOrder& order, const UndoneNote& note)
{
    if (!claim(ws, order, SITEMMONTAG, SITEMLOTE) || !isStillLatest(ws, order, Flow::Exit, "OM", note))
        return false;
    execute(ws, ws.nhEmpresa, {"delete from CONJCABCAD where FILIAL = ? and NUMPED = ?", order.filial, order.numPed});
    CalculaQtdeEmMontagem(ws, order.filial, order.numPed, -1, +1, -1);
    recordHistory(ws, order, "Estorno da entrada do orçamento na montagem");
    if (note.rule.est)
        returnComponents(ws, note);
    GeraNFOutrasEntradasMontagem(ws, noteRequest(run, order, true));
    return true;
}

Search findAssemblyEntry(Workstation& ws, const AssemblyOrder& order, UndoneNote& note)
{
    return findLatest(ws, order, Flow::Entry, "OC", note, "Não é possível estornar a confirmação !");
}

bool undoConfirmation(Workstation& ws, const AssemblyRun& run, const AssemblyOrder& order, const UndoneNote& note)
{
    if (!claim(ws, order, SITMONENCER, SITEMMONTAG) || !isStillLatest(ws, order, Flow::Entry, "OC", note))
        return false;
    update(ws, ws.nhEmpresa, "CONJCABCAD", {{"DTHORAFIM", DateTime{}}, {"OIDFUNC", oid::none}}, orderKey(order));
    CalculaQtdeEmMontagem(ws, order.filial, order.numPed, +1, 0, 0);
    recordHistory(ws, order, "Estorno da confirmarção do orçamento na montagem");
    if (note.rule.est)
        takeKitsBack(ws, run, order, note);
    GeraNFOutrasSaidasMontagem(ws, noteRequest(run, order, true));
    return true;
}

/// One of the four steps, as it is done to each order.
struct OrderStep {
    /// What an undo undoes, found before anything is written and before any lock is taken, since the user may be
    /// told what keeps it. Nothing for a step that undoes nothing.
    Search (*find)(Workstation& ws, const AssemblyOrder& order, UndoneNote& note);
    /// False when another desk has done the step to the order first.
    bool (*write)(Workstation& ws, const AssemblyRun& run, const AssemblyOrder& order, const UndoneNote& note);
    /// What the user is told of an order whose step could not be written, with "%1" for its number.
    const char* unwritten;
};

enum class OrderOutcome { Whole, Nothing, ByAnother };

/// Writes the order's step in one transaction. A run-time error, such as a number that could not be drawn, undoes the
/// order's writes and is then shown as any other, so that no lock waits for the user.
OrderOutcome writeWhole(Workstation& ws, const AssemblyRun& run, const AssemblyOrder& order, const UndoneNote& note,
                        const OrderStep& step)
{
    std::optional<RuntimeError> error;
    {
        Transaction together{ws, ws.nhEmpresa};
        try {
            if (!step.write(ws, run, order, note))
                return OrderOutcome::ByAnother;
            return together.commit() ? OrderOutcome::Whole : OrderOutcome::Nothing;
        } catch (const RuntimeError& thrown) {
            error = thrown;
        }
    }
    raiseError(*error);
    return OrderOutcome::Nothing;
}

/// Runs the step for each order, until one says that the rest must wait. Each order's step is written whole or not at
/// all.
StepOutcome forEachOrder(Workstation& ws, const AssemblyRun& run, const OrderStep& step)
{
    StepOutcome outcome = StepOutcome::Done;
    for (const AssemblyOrder& order : run.orders) {
        const BranchListOn branchList{ws, order.filial};
        UndoneNote note;
        const Search search = step.find ? step.find(ws, order, note) : Search::Found;
        if (search == Search::AtLimit)
            return StepOutcome::Stopped;
        if (search == Search::Missing) {
            outcome = StepOutcome::Stopped;
            continue;
        }
        switch (writeWhole(ws, run, order, note, step)) {
        case OrderOutcome::Whole: break;
        case OrderOutcome::Nothing:
            aviso(ws, QString{step.unwritten}.arg(order.numPed) + "\rNada foi alterado nele.");
            outcome = StepOutcome::Stopped;
            break;
        case OrderOutcome::ByAnother:
            aviso(ws, "Outra estação já processou o orçamento " + QString::number(order.numPed) + ".");
            outcome = StepOutcome::Stopped;
            break;
        }
    }
    return outcome;
}

} // namespace

void CalculaQtdeEmMontagem(Workstation& ws, const QString& filial, std::int64_t numPed, int s1, int s2, int s3)
{
    const Cursor parts = query(ws, ws.nhEmpresa,
                               {"select CODPRO, CODPROCONJ, QUANTCONJ from RESERVAITEMCONJUNTO"
                                " where FILIAL = ? and NUMPED = ? and NAOMONTA = 0",
                                filial, numPed});
    const auto isKitHere = [&parts](const QString& product) {
        return std::ranges::any_of(parts, [&](const Row& part) {
            return part.trimmed("CODPRO") == product && part.trimmed("CODPROCONJ") != product;
        });
    };

    for (const Row& part : parts) {
        const QString kit = part.trimmed("CODPRO");
        const QString component = part.trimmed("CODPROCONJ");
        const Decimal q = part.number("QUANTCONJ");
        StockMovement movement{filial, component};
        if (s1 != 0)
            movement.add(StockFigure::InAssembly, q * s1);
        if (s2 != 0 && !isKitHere(component))
            movement.add(StockFigure::ToAssemble, q * s2);
        if (s3 != 0 && kit == component)
            movement.add(StockFigure::ToInvoice, q * s3);
        moveStock(ws, movement);
    }
}

StepOutcome ConfirmarMontagen(Workstation& ws, const AssemblyRun& run)
{
    const Frame frame{ws, "ConfirmarMontagen"};
    if (!SimNao(ws, "Confirma montagem?"))
        return StepOutcome::Declined;
    return forEachOrder(ws, run, {nullptr, enterAssembly, "A entrada do orçamento %1 na montagem não foi gravada."});
}

StepOutcome EfetivarMontagen(Workstation& ws, const AssemblyRun& run)
{
    const Frame frame{ws, "EfetivarMontagen"};
    return forEachOrder(ws, run,
                        {nullptr, confirmAssembly, "A confirmação da montagem do orçamento %1 não foi gravada."});
}

StepOutcome DesfazerMontagen(Workstation& ws, const AssemblyRun& run)
{
    const Frame frame{ws, "DesfazerMontagen"};
    return forEachOrder(
        ws, run, {findAssemblyExit, undoEntry, "O estorno da entrada do orçamento %1 na montagem não foi gravado."});
}

StepOutcome DesfazerConfirmacao(Workstation& ws, const AssemblyRun& run)
{
    const Frame frame{ws, "DesfazerConfirmacao"};
    return forEachOrder(
        ws, run,
        {findAssemblyEntry, undoConfirmation, "O estorno da confirmação do orçamento %1 na montagem não foi gravado."});
}

} // namespace korvel
