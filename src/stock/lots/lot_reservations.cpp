/*
 * Cancels lot reservations in the database and keeps the quote screen's cursor in step with them.
 * One LotReservations value drives both sides: it becomes the condition of the SQL statement and
 * picks the matching screen rows. For a saved quote, the quantities stay on the screen as flagged
 * rows after the stored reservations are deleted, which is what allows them to be made again. The
 * check on a note's lots is separate and only reads.
 */
#include "stock/lots/lot_reservations.h"

#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr auto reservedByQuoteScreen = "1";

// The action is the start of the statement, "delete" or "select *", so reading and deleting meet
// the same rows. A member left blank or zero widens the match instead of matching nothing.
Statement forReservations(const char* action, const LotReservations& which)
{
    Statement statement{QString{action} + " from RESERVALOTE where FILIAL = ? and NUMPED = ?", which.filial,
                        which.numPed};
    if (!isBlank(which.product))
        statement += {" and CODPRO = ?", which.product};
    if (which.item != 0)
        statement += {" and RITEM = ?", which.item};
    if (!isBlank(which.reservedBy))
        statement += {" and RESERVADOPOR = ?", which.reservedBy};
    if (!isBlank(which.internalLot))
        statement += {" and LOTEINTERNO = ?", which.internalLot};
    return statement;
}

/// The code of the item's product when its branch keeps it by lot; otherwise empty.
QString lotControlledProduct(Workstation& ws, const DeletedQuoteItem& deleted, const Cursor& screen)
{
    Statement search{"select p.CODPRO from PRODUTOCAD p join ITEMFILEST s on s.CODPRO = p.CODPRO"
                     " where s.FILIAL = ? and s.CONTROLELOTE = 1 and ",
                     deleted.filial};
    // Under "R" the screen's code is an internal one. Otherwise it is filled with zeros to the
    // length of the cursor's CODPRO: at length 5, "123" is searched as "00123".
    if (ws.company.mChaveMovimFl == "R")
        search += {"p.CODINTERNO = ?", deleted.product};
    else
        search += {"p.CODPRO = ?", deleted.product.trimmed().rightJustified(screen.text("CODPRO").size(), '0')};
    return query(ws, ws.nhEmpresa, search).trimmed("CODPRO");
}

// Row numbers are collected before anything changes, because the callers then move the cursor and
// mark rows as deleted.
std::vector<int> screenRowsOf(const Cursor& screen, const LotReservations& item)
{
    std::vector<int> rows;
    for (const Row& row : screen)
        if (row.is("FILIAL", item.filial) && row.integer("NUMPED") == item.numPed && row.is("CODPRO", item.product) &&
            row.integer("RITEM") == item.item)
            rows.push_back(row.rowNumber());
    return rows;
}

void dropReservations(Workstation& ws, Cursor& screen, const LotReservations& item)
{
    Estorna_Reserva_Lote_Pedido(ws, item);
    for (const int row : screenRowsOf(screen, item)) {
        screen.goTo(row);
        screen.markDeleted();
    }
}

/// The screen has not seen these yet, and must, to make them again if the user gives up the change.
void moveStoredToScreen(Workstation& ws, Cursor& screen, const LotReservations& item)
{
    // The copy comes before the deletion: a stored QUANT of 5 becomes a screen row with
    // QTDERESERVADA 5. If the read fails nothing is deleted, since the screen would hold no record
    // of it.
    const Cursor stored = query(ws, ws.nhEmpresa, forReservations("select *", item));
    for (const Row& reservation : stored) {
        screen.appendFrom(reservation);
        screen.set({{"QTDERESERVADA", reservation["QUANT"]}, {"REFAZERRESERVA", true}});
    }
    if (!stored.failed())
        Estorna_Reserva_Lote_Pedido(ws, item);
}

// Expects the screen to stand on the row. `lot` is a copy, so narrowing it to this row's lot
// leaves the caller's item as it was. With QUANT 3 and QTDERESERVADA 0 the row is marked deleted;
// with QTDERESERVADA 5 it stays, flagged. The stored reservation is deleted in both cases.
void suspendScreenRow(Workstation& ws, Cursor& screen, LotReservations lot)
{
    lot.internalLot = screen.text("LOTEINTERNO");
    if (screen.number("QUANT") > 0 || screen.number("QTDERESERVADA") > 0)
        Estorna_Reserva_Lote_Pedido(ws, lot);
    if (screen.number("QTDERESERVADA").isZero())
        screen.markDeleted();
    else
        screen.set("REFAZERRESERVA", true);
}

void suspendReservations(Workstation& ws, Cursor& screen, const LotReservations& item)
{
    const std::vector<int> rows = screenRowsOf(screen, item);
    if (rows.empty())
        moveStoredToScreen(ws, screen, item);
    for (const int row : rows) {
        screen.goTo(row);
        suspendScreenRow(ws, screen, item);
    }
    if (!screen.indexes().empty())
        screen.setOrder(1);
}

} // namespace

bool Estorna_Reserva_Lote_Pedido(Workstation& ws, const LotReservations& which)
{
    return !isBlank(which.filial) && which.numPed != 0 && execute(ws, ws.nhEmpresa, forReservations("delete", which));
}

void Del_Reserva_Lote_Item(Workstation& ws, const DeletedQuoteItem& deleted)
{
    Cursor* screen = ws.areas.find("CurReservaLote");
    // Item 0 would drop the RITEM condition and cancel the reservations of the product's other
    // items in the order too.
    if (!screen || deleted.item <= 0)
        return;
    const QString product = lotControlledProduct(ws, deleted, *screen);
    if (product.isEmpty())
        return;

    // The internal lot stays empty, so the value covers every lot of the item, but in the database
    // only what the quote screen reserved.
    const LotReservations item{deleted.filial, deleted.numPed, product, deleted.item, reservedByQuoteScreen};
    if (deleted.isNew)
        dropReservations(ws, *screen, item);
    else
        suspendReservations(ws, *screen, item);
}

bool Lote_Tem_Quantidade_Disponivel(Workstation& ws, const QString& filial, std::int64_t numOrd)
{
    if (isBlank(filial) || numOrd == 0)
        return false;
    const Cursor lots =
        query(ws, ws.nhEmpresa,
              {"select m.MOVED,"
               " (select sum(a.QUANT) from SAIDALOTE a"
               "  where a.FILIAL = m.FILIAL and a.CODPRO = m.CODPRO and a.LOTEINTERNO = m.LOTEINTERNO) as BALANCE,"
               " (select sum(r.QUANT) from RESERVALOTE r"
               "  where r.FILIAL = m.FILIAL and r.CODPRO = m.CODPRO and r.LOTEINTERNO = m.LOTEINTERNO) as RESERVED"
               " from (select FILIAL, CODPRO, LOTEINTERNO, sum(QUANT) as MOVED from SAIDALOTE"
               "  where FILIAL = ? and NUMORD = ? and ATUALIZADO = 1 group by FILIAL, CODPRO, LOTEINTERNO) m",
               filial, numOrd});
    // The balance counts the note's own movements. With 10 moved, a balance of 12 and 3 reserved,
    // 9 are free and the answer is false; with 2 reserved it is true. A note without posted lot
    // movements gives no rows and passes.
    return !lots.failed() && std::ranges::all_of(lots, [](const Row& lot) {
        return lot.number("MOVED") <= lot.number("BALANCE") - lot.number("RESERVED");
    });
}

} // namespace korvel
