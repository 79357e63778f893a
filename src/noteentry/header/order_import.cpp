#include "noteentry/header/order_import.h"

#include "credit/objects.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/tax_totals.h"
#include "noteentry/header/counterpart.h"
#include "noteentry/header/general_checks.h"
#include "noteentry/header/orders.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

bool confirmsOtherBranch(Workstation& ws)
{
    return ws.prompts.ask({"Pedido pertence a outra filial, Confirma a saída?", ws.program.cNomeSistema,
                           MessageBox::Icon::Question, MessageBox::Buttons::YesNo, Answer::No}) == Answer::Yes;
}

/// What is left to deliver of an order item, and its value.
ItemToDeliver pendingOf(Workstation& ws, const NoteScreen& note, const Row& item)
{
    const Decimal ordered = note.mgesven ? item.number("QUANTAPRO") : item.number("QUANT");
    const Decimal quantity = ordered - item.number("QUANTENT");
    const Decimal value =
        quantity * item.number("PRECO") - TRUNCA(quantity * item.number("DESCUNIT"), amountDecimals(ws));
    return {item.rowNumber(), quantity, value};
}

/// Whether the items belong to the order typed, as its first item tells: an item that carries the order's number
/// at the branch that asked for the goods belongs by that number and branch.
std::function<bool(const Row&)> belongsToOrder(const NoteScreen& note)
{
    const std::int64_t numberAtBranch = note.ItensPed.row(1).integer("NUMPEDFIL");
    if (!isSet(numberAtBranch))
        return [branch = note.mfilial.trimmed(), number = note.mnumped](const Row& item) {
            return item.trimmed("FILIAL") == branch && item.integer("NUMPED") == number;
        };
    return [branch = note.mfilialcli.trimmed(), number = note.mnumped](const Row& item) {
        return item.integer("NUMPEDFIL") == number && item.trimmed("FILIALCLI") == branch;
    };
}

/// What is left to deliver of the whole order.
Decimal goodsToDeliver(Workstation& ws, const NoteScreen& note)
{
    Decimal goods;
    for (const Row& item : note.ItensPed)
        goods += pendingOf(ws, note, item).value;
    return goods;
}

/// The items to deliver, their IPI and, under sales management, the note's value.
void takeItems(Workstation& ws, NoteScreen& note)
{
    const int decimals = amountDecimals(ws);
    const auto belongs = belongsToOrder(note);
    for (const Row& item : note.ItensPed) {
        // The items of the order come first: the first one of another order ends them.
        if (!belongs(item))
            break;
        const ItemToDeliver pending = pendingOf(ws, note, item);
        if (pending.quantity <= 0)
            continue;
        note.toDeliver.push_back(pending);
        if (!note.mgesven) {
            note.mntotipi += item.number("VALORIPI");
            continue;
        }
        // Under sales management the item's IPI is a rate over what is left of it.
        const Decimal value = TRUNCA(pending.quantity * item.number("PRUNIT1PED"), decimals);
        const Decimal ipi = value * item.number("IPIPED") / 100;
        note.mvalcontab = TRUNCA(note.mvalcontab + value + ipi, decimals);
        note.mntotipi += ipi;
    }
    note.mtemitem = !note.toDeliver.empty();
}

void takeCustomer(Workstation& ws, NoteScreen& note)
{
    note.Cliente = query(ws, ws.nhHv, {"select * from CLIENTECAD where OID = ?", note.Pedidos.integer("CODCLIE")});
    takeIdentity(ws, note, note.Cliente);
    note.mnomeclie = note.Cliente.trimmed("NOME");
    note.mcodendent = 0;
    note.mpessoa = note.xpessoa = note.Cliente.integer("CID") == static_cast<int>(ObjectClass::Individual) ? "F" : "J";
}

void takeSalesManagementTerms(NoteScreen& note)
{
    const Cursor& order = note.Pedidos;
    note.mnumped = leadingInteger(order.trimmed("CODPEDI"));
    note.mcondpag = note.condant = QString::number(order.integer("CONDPAGPED"));
    note.mdesconto = note.mvalentrad = note.mvalfrete = note.mvalseguro = note.mpercdesc = 0;
}

void takeTerms(Workstation& ws, NoteScreen& note, Decimal goods)
{
    const Cursor& order = note.Pedidos;
    note.mcodendent = order.integer("CODENDENT");
    note.mcodtrans = order.text("CODTRAN");
    note.mcodtrans2 = order.text("CODTRAN2");
    note.mcodendcob = order.integer("CODENDCOB");
    note.mobsped = order.text("OBSERV");
    note.mtpo = order.trimmed("TPO");
    if (ws.company.mdescesp == "S") {
        note.mvalcontab = 0;
        note.mvalnfche = order.number("VALPED");
    } else
        note.mvalnfche = 0;
    // An ordinary order carries no number at the branch that asked for the goods: 7, or 0 in older rows.
    const std::int64_t numberAtBranch = order.integer("NUMPEDFIL");
    note.mnumped = isSet(numberAtBranch) ? numberAtBranch : order.integer("NUMPED");
    note.mvalentrad = order.number("VALENTRAD");
    note.mcondpag = note.condant = QString::number(order.integer("RFORMADEPAGAR"));
    note.mvalfrete = order.number("VALFRETE") + order.number("FRETEORC");
    note.mvalseguro = order.number("VALSEGURO");
    // The header takes the whole discount, also when part of the order was delivered before.
    note.mdesconto = order.number("DESCONTO");
    note.mpercdesc = perc(note.mdesconto, goods);
    if (!note.mcodvend.trimmed().isEmpty() && note.tiposaida.contains("12"))
        takeCommission(ws, note);
}

} // namespace

bool vpedisai(Workstation& ws, NoteScreen& note, std::int64_t pnumped)
{
    const KeepSelection keep{ws.areas};
    note.mnumped = pnumped;
    note.toDeliver.clear();
    if (note.tiposaida.startsWith('4') && note.mfilialcli.trimmed().isEmpty() && pnumped != 7) {
        aviso(ws, "Filial Solicitante está em Branco.");
        return false;
    }
    if (pnumped == 7)
        return true;
    if (!vnumped(ws, note, pnumped, {.kind = OrderKind::Customer, .salesManagement = true}))
        return false;

    note.mfildoped = note.Pedidos.text("FILIAL");
    if (note.mfilial.trimmed() != note.mfildoped.trimmed() && !confirmsOtherBranch(ws))
        return false;

    // The discount goes with the order: one refused below leaves the note with none, rather than the last one's.
    note.mtemitem = false;
    note.mdesconto = note.mntotipi = note.mvalcontab = 0;
    const Decimal goods = goodsToDeliver(ws, note);
    takeItems(ws, note);
    takeCustomer(ws, note);
    if (!note.mtemitem) {
        aviso(ws, "Pedido não possui item em aberto.");
        return false;
    }

    note.mcodclie = note.mclientea = note.Pedidos.integer("CODCLIE");
    note.mcodvend = note.Pedidos.text("CODVEND");
    if (note.mgesven)
        takeSalesManagementTerms(note);
    else
        takeTerms(ws, note, goods);
    return true;
}

} // namespace korvel
