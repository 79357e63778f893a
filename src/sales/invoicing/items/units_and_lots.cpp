/*
 * Takes the coded units and the reserved lots of an invoiced item out of the branch and, on a
 * transfer, enters them at the destination. Units get the invoice's number in ITEMHEXCAD and a
 * history in HISTORICOHEXA; lots give movements in SAIDALOTE, negative where they leave and
 * positive where they arrive. Both take what to move from the order's records and not from the
 * quantity of the line. Units are moved for a whole product at once, which a set in the InvoiceRun
 * remembers, while lots are moved item by item.
 */
#include "sales/invoicing/items/units_and_lots.h"

#include "datalayer/services/server_clock.h"
#include "platform/system/runtime_error.h"
#include "platform/value/text.h"
#include "stock/lots/internal_numbers.h"
#include "stock/lots/lot_reservations.h"

namespace korvel {
namespace {

/// TIPODOCUMENTO of a unit's history.
enum class UnitStep { Exit = 1, TransferEntry = 4 };

// A transfer whose destination is empty is treated as a plain exit.
bool reachesAnotherBranch(const InvoiceRun& run)
{
    return run.isTransferToBranch() && !run.destination().isEmpty();
}

void recordStep(Workstation& ws, const Record& unit, const Invoice& invoice, UnitStep step, DateTime moment)
{
    // The number behind the step is what the table stores, so renumbering UnitStep would change
    // what existing rows say.
    insert(ws, ws.nhEmpresa, "HISTORICOHEXA",
           {{"HEXA", unit["CODHEXA"]},
            {"NUMDOC", invoice.numOrd},
            {"USUARIO", ws.user.m_rUsuario},
            {"TIPODOCUMENTO", static_cast<int>(step)},
            {"DATA", moment}});
}

// The caller gives the sign: a reservation of 5 is written as -5 for the selling branch and as 5
// for the destination.
void writeLotMovement(Workstation& ws, const InvoiceLine& line, const QString& branch, const QString& lot,
                      Decimal quantity)
{
    insert(ws, ws.nhEmpresa, "SAIDALOTE",
           {{"FILIAL", branch},
            {"NUMORD", line.invoice.numOrd},
            {"CODPRO", line.code()},
            {"LOTEINTERNO", lot},
            {"QUANT", quantity},
            {"RITEM", line.number},
            {"ATUALIZADO", 1}});
}

bool destinationKeepsLots(const InvoiceRun& run, const InvoiceLine& line)
{
    const Statement select{"select CONTROLELOTE from ITEMFILEST where CODPRO = ? and FILIAL = ?", line.code(),
                           run.destination()};
    // The statement above is only built; it is sent only when there is another branch to ask
    // about. Anything but a CONTROLELOTE of 1 means that no lot is opened there.
    return reachesAnotherBranch(run) && query(run.ws, run.ws.nhEmpresa, select).integer("CONTROLELOTE") == 1;
}

// Takes the row of the lot that leaves as a pattern, so the columns not set below carry over to
// the new lot, which gets a number of its own.
void openLotAtDestination(const InvoiceRun& run, const InvoiceLine& line, const Record& reservation)
{
    Workstation& ws = run.ws;
    // Must exist before the two reads. After a failed read the lot could look as if it did not
    // exist and would be opened without its data.
    const FailureWatch reading{ws};
    Cursor lot =
        query(ws, ws.nhEmpresa,
              {"select * from LOTE where CODPRO = ? and LOTEINTERNO = ?", line.code(), reservation["LOTEINTERNO"]});
    const QString number = fObterNovoLoteInterno(ws, line.code());
    if (reading.sawFailure())
        return;
    // Asked only after the failure test, so that an empty number here means that none is free and
    // not that reading failed.
    if (number.isEmpty())
        throw RuntimeError{ErrorCode::InvalidArgument,
                           "Não há número de lote livre para o produto " + line.code() + "."};

    // CODPRO is not among the columns set below, so a lot that was not found needs it here.
    if (lot.isEmpty())
        lot.append({{"CODPRO", line.code()}});
    lot.set({{"FILIAL", run.destination()},
             {"LOTEINTERNO", number},
             {"NUMORD", line.invoice.numOrd},
             {"USUARIO", ws.user.m_rUsuario},
             {"QUANTIDADE", reservation["QUANT"]},
             {"DATA", fObterDataHora(ws)}});
    insert(ws, ws.nhEmpresa, "LOTE", lot.values());
    writeLotMovement(ws, line, run.destination(), number, reservation.number("QUANT"));
}

} // namespace

void moveCodedUnits(InvoiceRun& run, const InvoiceLine& line)
{
    Workstation& ws = run.ws;
    const Record& item = line.item;
    // The units that no order holds bear the order number 7.
    if (!isSet(item.integer("NUMPED")) || run.companySwitch("TRATAR_CODIGO_HEXA") != "S" ||
        run.productsWithUnitsMoved.contains(line.code()))
        return;
    // The query below takes all of the order's units of the product, whichever item they belong
    // to. When the product stands on two items, the first moves them all and the second must find
    // it marked.
    run.productsWithUnitsMoved << line.code();

    const Cursor units = query(ws, ws.nhEmpresa,
                               {"select CODHEXA from ITEMHEXCAD where FILIAL = ? and NUMPED = ? and CODPRO = ?",
                                item["FILIAL"], item["NUMPED"], line.code()});
    // The clock is read once, and only when there are units, so the exit and the entry of a
    // transfer bear the same moment.
    const DateTime now = units.isEmpty() ? DateTime{} : fObterDataHora(ws);
    const Invoice& invoice = line.invoice;
    for (const Row& unit : units) {
        update(ws, ws.nhEmpresa, "ITEMHEXCAD", {{"NOTASAI", invoice.number}, {"SERIESAI", invoice.series}},
               {"FILIALENT = ? and CODHEXA = ?", item["FILIAL"], unit["CODHEXA"]});
        recordStep(ws, unit, invoice, UnitStep::Exit, now);
        if (!reachesAnotherBranch(run))
            continue;

        // The unit keeps its code but gets a second row under the destination's FILIALENT, with
        // this invoice as the one it came in on. The update above is limited to the item's own
        // branch.
        insert(ws, ws.nhEmpresa, "ITEMHEXCAD",
               {{"FILIALENT", run.destination()},
                {"NOTAENT", invoice.number},
                {"SERIEENT", invoice.series},
                {"FORNENT", run.order["CODCLIE"]},
                {"CODPRO", line.code()},
                {"CODHEXA", unit["CODHEXA"]}});
        recordStep(ws, unit, invoice, UnitStep::TransferEntry, now);
    }
}

void moveReservedLots(const InvoiceRun& run, const InvoiceLine& line)
{
    Workstation& ws = run.ws;
    if (!run.hasOrder() || !sameText(ws.company.gcControleLoteTonalidade, "S"))
        return;

    // The same key serves the query and the release at the end, so both concern the same
    // reservations.
    const LotReservations held{run.pfilial, run.pnumped, line.code(), line.item.integer("ITEM")};
    const Cursor reservations = query(
        ws, ws.nhEmpresa,
        {"select LOTEINTERNO, QUANT from RESERVALOTE where FILIAL = ? and NUMPED = ? and CODPRO = ? and RITEM = ?",
         held.filial, held.numPed, held.product, held.item});
    if (reservations.isEmpty())
        return;

    // Depends on the product and the destination alone, so one question serves all the
    // reservations.
    const bool arrivesAsLot = destinationKeepsLots(run, line);
    for (const Row& reservation : reservations) {
        writeLotMovement(ws, line, run.pfilial, reservation.text("LOTEINTERNO"), -reservation.number("QUANT"));
        if (arrivesAsLot)
            openLotAtDestination(run, line, reservation);
    }
    // Comes last, because the movements above are made from these reservations.
    Estorna_Reserva_Lote_Pedido(ws, held);
}

} // namespace korvel
