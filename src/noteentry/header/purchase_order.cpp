/*
 * Checks the purchase order typed on an entry note and takes its amounts and header from it.
 * vpedent first has vnumped load `Pedidos` and `ItensPed`, on which the other functions here rely.
 * An order typed for an item only has to hold the note's product with something still to receive.
 * One typed in the header is valued by its open items, refused if it has none, and gives its
 * header to a new note.
 */
#include "noteentry/header/purchase_order.h"

#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "noteentry/header/orders.h"

#include <QScopedValueRollback>

namespace korvel {
namespace {

// An item stays open while less was received than ordered: 4 of 10 is open, 10 of 10 or more is
// not.
bool isOpen(const Record& item)
{
    return item.number("QUANTREC") < item.number("QUANT");
}

bool hasOpenProduct(const NoteScreen& note)
{
    for (const Row& item : note.ItensPed)
        if (item.trimmed("CODPRO") == note.mcodpro.trimmed() && isOpen(item))
            return true;
    return false;
}

/// What the order's open items come to: goods net of their unit discount plus IPI, each item rounded to the currency.
void valueOpenItems(Workstation& ws, EntryNote& note)
{
    note.mvalcontab = 0;
    note.mvalnfche = 0;
    const int u = entryUnitPriceDecimals(ws);
    const bool ipiOnGross =
        fObterValorParametro(ws, "IPI_PRECO_BRUTO", note.Pedidos.integer("CODFOR")).trimmed() == "S";
    for (const Row& item : note.ItensPed) {
        if (!isOpen(item))
            continue;
        // Just the quantity still to be received is valued, so earlier deliveries do not count
        // again.
        const Decimal q = item.number("QUANT") - item.number("QUANTREC");
        const Decimal price = item.number("PRECO");
        // Here the gross value goes to mvalnfche without discount, IPI or rounding, and mvalcontab
        // stays 0.
        if (ws.company.mdescesp == "S") {
            note.mvalnfche += q * price;
            continue;
        }
        // DESCUNIT is a percentage of the price. For 10 units at 20.00 with 5, the net price is
        // 19.00 and the goods come to 190.00; IPI of 10% adds 19.00 on the net value or 20.00 on
        // the gross.
        const Decimal goods = q * (price - roundedThrough(price * item.number("DESCUNIT") / 100, u));
        const Decimal rate = item.number("ALIQIPI") / 100;
        const Decimal ipi = ipiOnGross ? q * price * rate : goods * rate;
        note.mvalcontab += roundedThrough(goods + ipi, amountDecimals(ws));
    }
}

void takeHeader(EntryNote& note)
{
    const Cursor& order = note.Pedidos;
    note.mfilial = order.trimmed("FILIAL");
    note.mtpo = order.trimmed("TPO");
    note.mvalfrete = order.number("VALFRETE");
    note.mdespincl = order.number("DESPINCL");
    note.mdespnincl = order.number("DESPNINCL");
    note.mcondpag = QString::number(order.integer("CONDPAG"));
    note.mcodfor = order.integer("CODFOR");
    note.mdtpedido = order.date("DTPEDIDO");
    note.mcodrep = order.text("CODREP");
    note.mdesconto = order.number("DESCONTO");
    // Needs mvalcontab from valueOpenItems, so that must run first. DESPNINCL is kept in the note
    // but not added to this total.
    note.valcontab = note.mvalcontab + note.mdespincl + note.mvalfrete - note.mdesconto;
    note.mvalentrad = 0;
}

} // namespace

bool vpedent(Workstation& ws, EntryNote& note, std::int64_t pnumped2, OrderPlace place)
{
    if (pnumped2 == 7)
        return true;

    if (place == OrderPlace::Item) {
        // vnumped overwrites mnumped, so the header's number is put back on every way out of this
        // block. `Pedidos` and `ItensPed` are not restored and stay with the item's order.
        const QScopedValueRollback headerOrder{note.mnumped};
        if (!vnumped(ws, note, pnumped2, {.kind = OrderKind::Purchase}))
            return false;
        if (hasOpenProduct(note))
            return true;
        aviso(ws,
              "O pedido " + QString::number(note.mnumpedit) + " nao possui o produto " + note.mcodpro + " em aberto");
        return false;
    }

    if (!vnumped(ws, note, pnumped2, {.kind = OrderKind::Purchase}))
        return false;
    // Both totals are reset before the test below, so an order without open items leaves them at
    // 0.
    valueOpenItems(ws, note);
    if (std::ranges::none_of(note.ItensPed, isOpen)) {
        aviso(ws, "Pedido nao possui item em aberto");
        return false;
    }
    // Outside a new entry the totals are recalculated, but the note keeps its own header.
    if (note.opcao == "I")
        takeHeader(note);
    return true;
}

} // namespace korvel
