/*
 * Reads a note's order with its items and checks the note's own number. vnumped lets tablesFor
 * choose tables and branch by screen and kind of order, reads the header first and then finds the
 * items through that header's branch. The results stay in `Pedidos` and `ItensPed`, where vpedisai
 * and vpedent pick them up after a true result. vnota normalises a typed number and asks
 * isNumberedBySystem whether a blank one may pass.
 */
#include "noteentry/header/orders.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

// Where an order is looked up. The branch serves the header alone, as the items are searched by
// the branch of the header found.
struct OrderTables {
    QString header, items;
    std::optional<QString> branch; ///< none: any branch
};

// The order of the cases matters: sales management is tested before the kind, so there even a
// purchase order would be read from the customer tables, except on the billing note.
OrderTables tablesFor(const NoteScreen& note, const OrderField& field)
{
    const OrderTables customer{"PEDICLICAD", "ITEMCLICAD", note.mfilial};
    if (note.mgesven && field.salesManagement && !note.isScreen(screen::billingNote))
        return customer;
    // No branch is given, so the number is looked up across branches and the order found tells its
    // own.
    if (field.kind == OrderKind::Purchase)
        return {"PEDIFORCAD", "ITEMFORCAD", std::nullopt};
    // An exit type starting with '4' looks for the order at the branch that asked for the goods,
    // which is why vpedisai insists on that branch first.
    if (note.isScreen(screen::exitNote))
        return {"PEDICLICAD", "ITEMCLICAD", note.tiposaida.startsWith('4') ? note.mfilialcli : note.mfilial};
    return customer;
}

Cursor readOrder(Workstation& ws, const QString& table, const std::optional<QString>& branch, std::int64_t number)
{
    // The table name is joined into the text because SQL takes no parameter there; it comes from
    // tablesFor, while branch and number are bound as values.
    if (!branch)
        return query(ws, ws.nhEmpresa, {"select * from " + table + " where NUMPED = ?", number});
    return query(ws, ws.nhEmpresa,
                 {"select * from " + table + " where FILIAL = ? and NUMPED = ?", branch->trimmed(), number});
}

} // namespace

bool vnumped(Workstation& ws, NoteScreen& note, std::int64_t p_numped, OrderField field)
{
    const KeepSelection keep{ws.areas};
    note.mnumped = p_numped;
    // Nothing is read for 7: `Pedidos` and `ItensPed` keep their earlier content, so a true result
    // alone does not mean that they hold an order.
    if (p_numped == 7) {
        if (field.required)
            aviso(ws, "Pedido Invalido");
        return !field.required;
    }

    const OrderTables tables = tablesFor(note, field);
    note.Pedidos = readOrder(ws, tables.header, tables.branch, note.mnumped);
    if (note.Pedidos.isEmpty()) {
        aviso(ws, "Pedido nao cadastrado");
        note.mnumped = 0;
        return false;
    }
    // The column is looked for before its value is tested, so a header table without LIBERA counts
    // as released.
    if (note.mgescom && !field.salesManagement && !note.isScreen(screen::billingNote) && note.Pedidos.has("LIBERA") &&
        note.Pedidos.is("LIBERA", "N")) {
        aviso(ws, "Ordem de compra nao liberada");
        // Unlike the other refusals, this one leaves the order's own code in the field rather than
        // 0.
        note.mnumped = leadingInteger(note.Pedidos.text(field.kind == OrderKind::Purchase ? "CODORDC" : "CODPEDI"));
        return false;
    }
    // The branch comes from the header just read, not from the note: a purchase order was found
    // without one, and its number alone could bring in items of another branch.
    note.ItensPed = query(ws, ws.nhEmpresa,
                          {"select * from " + tables.items + " where FILIAL = ? and NUMPED = ?",
                           note.Pedidos.trimmed("FILIAL"), note.mnumped});
    if (note.ItensPed.isEmpty()) {
        aviso(ws, "Itens do pedido nao cadastrados");
        note.mnumped = 0;
        return false;
    }

    if (field.kind == OrderKind::Customer) {
        note.mcodclie = note.Pedidos.integer("CODCLIE");
        note.mcodvend = note.Pedidos.text("CODVEND");
        return true;
    }
    // A new entry need not match the supplier, because takeHeader then copies the order's supplier
    // into the note.
    const bool isNewEntry = note.isScreen(screen::entryNote) && note.opcao == "I";
    if (isNewEntry || note.Pedidos.integer("CODFOR") == note.mcodfor)
        return true;
    aviso(ws, "Pedido com fornecedor diferente do informado na nota !");
    Cursor& filiais = legacyTable(ws, "filiais.cad");
    filiais.locate(
        [branch = note.Pedidos.trimmed("FILIAL")](const Record& row) { return row.trimmed("FILIAL") == branch; });
    // Only "N" refuses; any other value, a blank one included, lets the order through after the
    // warning.
    return fObterValorParametro(ws, "ALTPEDNF", filiais.integer("OID")) != "N";
}

bool vnota(Workstation& ws, NoteScreen& note, const QString& pnota)
{
    // A number is digits. One typed with a letter is neither read as the digits before it nor taken for a blank one
    // that waits for its number: it stays as typed, to be corrected.
    const bool isNumber = pnota.count('/') <= 1 && std::ranges::all_of(pnota, [](QChar character) {
                              return character == ' ' || character == '/' || (character >= '0' && character <= '9');
                          });
    if (!isNumber) {
        aviso(ws, "Nota Fiscal invalida.");
        return false;
    }
    // Typed with its slash, or in the field's thirteen places.
    const qsizetype slash = pnota.indexOf('/');
    // Without a slash the parts are found by position: six places, one separator, six places.
    // "123456 000789" gives "123456/000789", whereas "12/3" is split at its slash and gives
    // "000012/000003".
    const QString padded = pnota.leftJustified(13);
    const QString first = slash >= 0 ? pnota.left(slash) : padded.left(6);
    const QString second = slash >= 0 ? pnota.mid(slash + 1) : padded.mid(7, 6);
    const std::int64_t number = leadingInteger(first.trimmed()), part = leadingInteger(second.trimmed());
    // One part other than zero is enough, and a second part of zero is left out: "12/0" gives
    // "000012".
    if (number != 0 || part != 0) {
        note.mnumnota = StrZero(Decimal{number}, 6);
        if (part > 0)
            note.mnumnota += "/" + StrZero(Decimal{part}, 6);
        return true;
    }
    // Zeros count as blank here, so "000000" is also replaced by spaces, as many as were typed.
    note.mnumnota = QString{pnota.size(), ' '};
    if (isNumberedBySystem(ws, note))
        return true;
    aviso(ws, "Nota Fiscal invalida.");
    return false;
}

bool isNumberedBySystem(const Workstation& ws, const NoteScreen& note)
{
    const QString& system = ws.program.sistema;
    // The test asks whether the system's name is part of "sis_kor", so "sis" and "kor" both match
    // and then need the invoicing module; "fat" needs no module.
    const bool invoices = (QString{"sis_kor"}.contains(system) && ws.modules.temfat) || system == "fat";
    // Entries and other notes follow separate settings of the branch, with different values for
    // yes.
    const bool numbersItself = note.isScreen(screen::entryNote)
                                   ? ws.branch.mNumAutNFE == "1" || ws.branch.mNumAutNFE == "2"
                                   : ws.branch.mNumAutNF == "S";
    return invoices && numbersItself;
}

} // namespace korvel
