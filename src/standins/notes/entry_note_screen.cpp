/*
 * Runs the screen on which an entry note is typed, posted and taken back. The constructor binds
 * the fields to validators that work on one shared EntryNote, whose line is the item in hand;
 * adding an item copies that line into the lines cursor and clears it for the next. The validators
 * move the note's totals while fields are typed, and the note's value is summed again from those
 * totals before it is shown or checked. Recording first checks the note, then runs an ordered list
 * of steps that hand the origin document and the cost composition on through a Posting. Taking
 * back runs its own list of undoing steps. The screen counts a note as recorded, or as taken back,
 * only once runPosting has succeeded.
 */
#include "standins/notes/entry_note_screen.h"

#include "comum/branch_stock_form.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "noteentry/header/orders.h"
#include "noteentry/header/purchase_order.h"
#include "noteentry/lines/entry_code.h"
#include "noteentry/lines/product_code.h"
#include "noteentry/lines/sales_return.h"
#include "noteentry/lines/tax_codes.h"
#include "noteentry/payment/origin_document.h"
#include "noteentry/purchasing/requisitions.h"
#include "noteentry/release/sale_cancel.h"
#include "platform/value/text.h"
#include "sales/invoicing/items/item_taxes.h"
#include "shell/context/legacy_parameters.h"
#include "standins/host_fields.h"
#include "standins/notes/header_checks.h"
#include "standins/notes/note_effects.h"
#include "standins/notes/note_item.h"
#include "standins/notes/recorded_note.h"
#include "stock/movement/note_type.h"

#include <QScopedValueRollback>

namespace korvel {
namespace {

/// The operation type's attribute that says "S" when its notes give payables.
constexpr Oid givesPayables{16130};

/// Works out the figures of the item on that row from its price and quantity, as those of an item typed so, and
/// moves the note's totals by what they change. The line in hand stays as it is.
void priceItem(Workstation& ws, EntryNote& note, Cursor& items, int row)
{
    // vquanten works on note.line, so the item being typed is set aside and given back at the end.
    // The exchange leaves a blank line, so none of its figures enter this row's calculation.
    const EntryLine inHand = std::exchange(note.line, {});
    const Row item = items.row(row);
    EntryLine& line = note.line;
    line.mpreco = line.xpreco = item.number("PRECO");
    line.maliqipi = line.xaliqipi = item.number("ALIQIPI");
    // The line counted what the row shows until now.
    line.xpretot = item.number("PRECOTOTAL");
    line.xvaloripi = item.number("VALORIPI");
    // The new total is set against the one kept in xpretot. A row of price 10 without discount
    // that showed 50 and now has quantity 3 comes to 30, so the goods total moves by minus 20.
    vquanten(ws, note, item.number("QUANT"));
    items.setAt(row, "PRECOTOTAL", line.mpretot);
    items.setAt(row, "VALDESC", line.mdescunit);
    items.setAt(row, "VALORIPI", line.mvaloripi);
    note.line = inHand;
}

/// Goods that come in: a purchase, an expense, a transfer received, a sale returned or another entry. A new note
/// starts on a purchase.
const NoteTypes entryTypes{"14567", '1', "entrada"};

/// Takes the item in hand out of the note's totals, which its fields moved as they were typed, as an item of no
/// quantity.
void dropItem(Workstation& ws, EntryNote& note)
{
    // The note's totals follow the difference between what the line counted before and what it
    // counts now, so a line brought to zero gives back its share: an item of 50 in goods of 200
    // leaves 150.
    note.line.mquant = note.line.mpretot = 0;
    recalentr(ws, note, EntryField::Total);
}

} // namespace

// The order of the body matters. The note gets its starting values first, then the fields are
// bound to them and laid out, and takeType and startItem run last because they write to the note,
// the captions and the fields. Interrupted entry postings are finished once the screen is ready.
EntryNoteScreen::EntryNoteScreen(Workstation& ws)
    : NoteHost{ws, "Nota Fiscal de Entrada", "KorwEntr"}, service_{ws, ServiceFlow::OwnGoodsBack,
                                                                   screenSetting("TpoSaidaEmpresa", "815"),
                                                                   [this] { offerService(); }}
{
    note_.screen = screenSetting("TelaEntrada", screen::entryItem);
    // This number is a starting value that the user may type over. holdsOrdem checks it when the
    // field is left and again in mayPost.
    note_.mnumord = proposeOrdem();
    note_.mfilial = ws.branch.mFilUsua;
    // The stock flag is replaced by takeType at the end of the constructor when the starting type
    // is an entry type. takeType does not touch the invoice flag.
    note_.mfat = note_.mest = "S";
    // Without a module default the box starts unticked.
    note_.mimpnfent = ws.component<ModuleDefaults>().MImpNfEnt.value_or(false);
    note_.mdtemis = note_.mdtcheg = ws.program.mDataProc;
    note_.mtpo = startingType(ws, screenSetting("TpoEntrada", "101"), entryTypes);
    note_.mestadofil = note_.mufdestino = branchStateOf(ws, note_.mfilial);
    note_.ItNfEnt = emptyCursorOf(ws, ws.nhEmpresa, "ITNFENTCAD");
    lines_ = emptyCursorOf(ws, ws.nhEmpresa, "ITNFENTCAD");
    // The added column carries the product's description, which the grid shows and showStock hands
    // on.
    lines_.addColumns({Column::text("DESCR", 35)});

    // bind ties a field to its variable alone, while bindRule adds a check that answers whether
    // the typed value is accepted. The checks read and write the note itself, so one field's check
    // may change what other fields show.
    filial_.bind(note_.mfilial);
    bindRule(numOrd_, note_.mnumord, [this] { return holdsOrdem(note_); });
    tpo_.setLength(3);
    bindRule(tpo_, note_.mtpo, [this] { return takeType(); });
    // F3 offers the store's entry types.
    tpo_.onKey = [this](QKeyCombination key) {
        if (key != Qt::Key_F3)
            return false;
        offerTypes();
        return true;
    };
    bindRule(supplier_, note_.mcodfor, [this, &ws] { return takeSender(ws, note_); });
    // A date refused for coming after the other stays in the field that was left last.
    bindRule(issued_, note_.mdtemis, [this, &ws] { return checkIssueDate(ws, note_); });
    bindRule(arrived_, note_.mdtcheg, [this, &ws] { return checkArrivalDate(ws, note_); });
    bindRule(branchState_, note_.mestadofil, [this, &ws] { return checkStateCode(ws, note_.mestadofil); });
    bindRule(destinationState_, note_.mufdestino, [this, &ws] { return checkStateCode(ws, note_.mufdestino); });
    mfat_.bind(note_.mfat);
    mest_.bind(note_.mest);
    printed_.bind(note_.mimpnfent);
    bindRule(order_, note_.mnumped, [this, &ws] {
        // The header's order is the note screen's own field, not the item screen's.
        const QScopedValueRollback header{note_.screen, QString{screen::entryNote}};
        // A refused order ends here, so the open value and the purchasing name taken from an
        // earlier order stay as they were.
        if (!vpedent(ws, note_, note_.mnumped, OrderPlace::Header))
            return false;
        // This must be read before sumNote, which writes mvalcontab anew. With 1,000 open on the
        // order and plain goods of 300 already typed, openOrder_ keeps the 1,000 while mvalcontab
        // becomes 300.
        openOrder_ = note_.mvalcontab;
        // The order's type, whose flags the note takes, and its terms.
        takeType();
        sumNote();
        // The instalments are worked out from the value that sumNote has just put in mvalcontab,
        // so this call has to follow it.
        instalmentsOf(note_);
        // The order's name under purchasing, by which the note receives it.
        composition_.mNomeOC = note_.mnumped == 7 ? QString{} : note_.Pedidos.trimmed("CODORDC");
        return true;
    });
    noteNumber_.setLength(13);
    // A supplier's note is on file once.
    bindRule(noteNumber_, note_.mnumnota, [this, &ws] {
        // The search is limited to the supplier, so the same number from another supplier passes.
        // The supplier may be changed after the number is typed, which is one reason why mayPost
        // searches again.
        return vnota(ws, note_, note_.mnumnota) && isNewNoteNumber(note_, "NFENTRACAD", {"CODFOR = ?", note_.mcodfor});
    });

    // The fields are bound to this very object. A new item must therefore be assigned into
    // note_.line, as startItem and priceItem do, so that the fields keep showing the line that the
    // validators work on.
    EntryLine& line = note_.line;
    code_.setLength(16);
    bindRule(code_, note_.mcodpro, [this] { return takeCode(); });
    unit_.setLength(3);
    bindRule(unit_, line.munid, [this, &ws] { return vuniden(ws, note_, note_.line.munid); });
    bindRule(quantity_, line.mquant, [this, &ws] { return vquanten(ws, note_, note_.line.mquant); });
    bindRule(price_, line.mpreco, [this, &ws] { return vprecoen(ws, note_, note_.line.mpreco); });
    bindRule(discountRate_, line.maliqdesc, [this] { return recalculate(EntryField::DiscountRate); });
    bindRule(discount_, line.mdescunit, [this] { return recalculate(EntryField::DiscountAmount); });
    bindRule(ipiRate_, line.maliqipi, [this, &ws] { return valipien(ws, note_, note_.line.maliqipi); });
    bindRule(ipi_, line.mvaloripi, [this, &ws] { return vvalipien(ws, note_, note_.line.mvaloripi); });
    bindRule(reduction_, note_.mreducipi, [this, &ws] { return vreduc(ws, note_); });
    ipiMessage_.bind(note_.mcodmenstr);
    bindRule(itemOrder_, note_.mnumpedit, [this, &ws] {
        if (!vpedent(ws, note_, note_.mnumpedit, OrderPlace::Item))
            return false;
        // An item's row keeps only the order's number, so the purchasing name is remembered here
        // for ordersReceived to look up. The number 7 stands for no order and gets no entry.
        if (note_.mnumpedit != 7)
            itemOrders_[note_.mnumpedit] = note_.Pedidos.trimmed("CODORDC");
        return true;
    });
    bindRule(total_, line.mpretot, [this, &ws] { return vpretot(ws, note_, note_.line.mpretot); });
    // The fields listed can change the item's amounts and the note's totals, so besides its own
    // rule each is held to fits, which looks at all those amounts together.
    keepWithinTheNote(
        note_, {&quantity_, &price_, &discountRate_, &discount_, &ipiRate_, &ipi_, &total_}, [this] { refresh(); },
        [this] { return fits(); });
    icmsBase_.bind(note_.mbasicms);
    bindRule(cf_, note_.mcf, [this, &ws] { return vcfentr(ws, note_, note_.mcf); });
    bindRule(cm_, note_.mcm, [this, &ws] { return vcmentr(ws, note_, note_.mcm); });
    bindRule(ct_, note_.mct, [this, &ws] { return vct(ws, note_); });
    bindRule(noteDiscount_, note_.mdesconto, [this] {
        sumNote();
        return fits();
    });
    // The note's value follows every figure that makes it, the item in hand's included.
    noteValue_.onRefresh = [this, show = noteValue_.onRefresh] {
        // The total must be summed before it is drawn. The former refresh handler was copied into
        // show before being replaced; calling noteValue_.onRefresh here instead would call this
        // same handler without end.
        sumNote();
        show();
    };
    bindRule(returnedNoteBox_, returnedNote_, [this, &ws] {
        // The mask has six places for the number and three for the series. Padding to nine keeps
        // each part in its place: 123456 typed without a series becomes 123456 followed by three
        // blanks. The supplier and the product in hand are part of the check too.
        return testnfs(ws, note_, returnedNote_.leftJustified(9), note_.mfilial, note_.mcodfor, note_.mcodpro);
    });
    saleOrder_.onRefresh = [this] {
        // Zero means that no sale order is known, and shows as blank.
        saleOrder_.setText(note_.mnumorddev == 0 ? QString{} : QString::number(note_.mnumorddev));
    };
    // With its width hint ignored, a long description takes the room that is left and does not
    // widen the window.
    description_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    items_.setCursor(lines_, {{"ITEM", "Item"},
                              {"CODPRO", "Código"},
                              {"DESCR", "Descrição", {}, 24},
                              {"UNIDADE", "Unid."},
                              {"QUANT", "Qtde.", "999,999.999"},
                              {"PRECO", "Preço", "999,999,999.99"},
                              {"VALDESC", "Desconto", "999,999,999.99"},
                              {"VALORIPI", "IPI", "999,999,999.99"},
                              {"PRECOTOTAL", "Total", "999,999,999.99"}});
    addItem_.onClick = [this] { addItem(); };
    alterItem_.onClick = [this] { alterItem(); };
    onSite_.bind(deliveredOnSite_);
    requestBox_.bind(request_);
    components_.setCursor(composition_.Composicao, {{"item", "Item"},
                                                    {"nome", "Componente", {}, 12},
                                                    {"calculo", "Cálculo", {}, 8},
                                                    {"valor", "Valor", "999,999,999.99", 9}});
    components_.setLines(4);
    components_.setMinimumWidth(components_.sizeHint().width());
    components_.setObjectName("Composição do custo");
    components_.tabStop = false;
    record_.onClick = [this] { record(); };
    takeBack_.onClick = [this] { takeBack(); };
    stock_.onClick = [this] { showStock(); };

    const Layout header = table(
        {{"Filial", filial_, "Ordem", numOrd_, "Fornecedor", horizontal({supplier_, supplierName_}), printed_},
         {"Tipo de operação", tpo_, "", typeName_},
         {"Emissão", issued_, "Chegada", arrived_, "UF da filial", branchState_, "UF de destino", destinationState_},
         {"Fatura", mfat_, "Estoque", mest_, "Pedido", order_, "Nota", noteNumber_}});
    const Layout item = vertical(
        {horizontal({"Código", code_, growing(description_)}),
         table({{"Unidade", unit_, "Quantidade", quantity_, "Preço", price_, "Em primeiras unidades", firstUnits_},
                {"% Desconto", discountRate_, "Desconto", discount_, "% IPI", ipiRate_, "IPI", ipi_},
                {"Redução do IPI %", reduction_, "Mensagem do IPI", ipiMessage_, "Total", total_, "Com IPI", withIpi_},
                {"Base do ICMS %", icmsBase_, "Classificação", cf_, "Mensagem", cm_, "Situação", ct_},
                {"Pedido do item", itemOrder_, "Nota de venda", returnedNoteBox_, "Ordem da venda", saleOrder_,
                 "Vendedor", saleSeller_}})});
    const Layout totals = table({{"Mercadorias", goods_},
                                 {"IPI", ipiTotal_},
                                 {"Desconto da nota", noteDiscount_},
                                 {"Pedido em aberto", openOrderShown_},
                                 {"Frete", freight_},
                                 {"Despesas incluídas", expensesIn_},
                                 {"Despesas não incluídas", expensesOut_},
                                 {"Valor contábil", noteValue_}});
    const Layout body = table({{"Frete", bodyFreight_},
                               {"Despesas incluídas", bodyExpensesIn_},
                               {"Despesas não incluídas", bodyExpensesOut_},
                               {"ICMS s/ despesas", icmsOnExpenses_},
                               {"IPI s/ frete", ipiOnFreight_},
                               {"Substituição", substitution_}});
    const Layout purchasing = vertical({components_, body, horizontal({"Solicitação de compra", requestBox_, onSite_}),
                                        horizontal({stretch(), record_, takeBack_, stock_})});
    place(note_, vertical({header, horizontal({service_.layout(), state_, stretch()})}), item,
          horizontal({vertical({totals, stretch()}), growing(group("Compras", purchasing))}), Bills::Payable);
    // The host's handler is copied before it is replaced, so that keys not taken by this screen
    // still reach it.
    const auto hostKeys = onKey;
    onKey = [this, hostKeys](QKeyCombination key) {
        for (const auto& [pressed, button] :
             {std::pair{Qt::Key_F6, &record_}, {Qt::Key_F7, &takeBack_}, {Qt::Key_F8, &stock_}})
            if (key == pressed) {
                button->press();
                return true;
            }
        // The screen's own keys come first, then the service return's, then the host's. The first
        // that answers true ends the search, so a key claimed earlier is not seen by those after
        // it.
        return service_.takeKey(key) || hostKeys(key);
    };
    // An item in hand that has not been added does not count. After a note is taken back its items
    // are still listed, so it counts as typed again.
    holdsTypedNote = [this] { return !recorded_ && !lines_.isEmpty(); };
    takeType();
    startItem();
    // The header comes first: the first item's code may not be left blank.
    filial_.focus();
    finishInterruptedPostings(ws, NoteSide::Entry);
}

// The caption is set before the type is judged, so the name of an operation that is not an entry
// type still shows while the field refuses it. An accepted type overwrites the stock flag,
// including one typed by hand.
bool EntryNoteScreen::takeType()
{
    const QString code = note_.mtpo.trimmed();
    const Cursor& type = operationType(ws, code);
    typeCaption_ = type.atEnd() ? QString{} : type.trimmed("nome");
    if (!isNoteType(ws, code, entryTypes))
        return false;
    note_.mest = noteType(ws, code).rule.est ? "S" : "N";
    return true;
}

// An empty choice leaves the note as it was. A chosen code goes through takeType like a typed one,
// and the focus moves on to the issue date only if it is accepted.
void EntryNoteScreen::offerTypes()
{
    const QString chosen = pickNoteType(ws, entryTypes);
    if (chosen.isEmpty())
        return;
    note_.mtpo = chosen;
    refresh();
    if (takeType())
        issued_.focus();
}

// Goods of 1,000, IPI of 100, freight of 50 and included expenses of 20, less a discount of 70,
// give 1,100. Expenses not included stay out of the sum. With an order set and goods still at
// zero, valcontab keeps the value it already has.
void EntryNoteScreen::sumNote()
{
    // Until goods are typed, a note of a purchase order is worth what the order has open; then it is worth what it
    // brings, however much of the order that is.
    if (!note_.mtotmerc.isZero() || !isSet(note_.mnumped))
        note_.valcontab = note_.mtotmerc + note_.mtotipi + note_.mvalfrete + note_.mdespincl - note_.mdesconto;
    // The validators and the instalments know the note's value by this name.
    note_.mvalcontab = note_.valcontab;
}

bool EntryNoteScreen::fits()
{
    // The note's value is one of the amounts judged below, so it is brought up to date first.
    // Price times quantity is judged as well, because a discount can bring the line's total down
    // while the product before it is already too large.
    sumNote();
    const EntryLine& line = note_.line;
    return fitsTheNote(ws, {line.mpretot, line.mdescunit, line.mvaloripi, line.mprecoipi, line.mpreco * line.mquant,
                            note_.mtotmerc, note_.mtotipi, note_.valcontab});
}

// This runs at each refresh of the shown name, so the name is read again only when the supplier
// differs from the last one read. The pair starts at oid::none with an empty name, which shows as
// blank without a read.
QString EntryNoteScreen::supplierName()
{
    // The order received may name the supplier too.
    if (note_.mcodfor != namedSupplier_.first)
        namedSupplier_ = {note_.mcodfor, partyName(ws, note_.mcodfor)};
    return namedSupplier_.second;
}

bool EntryNoteScreen::takeCode()
{
    // The copy keeps the text as typed while vproden works on the note. The lines below read the
    // code from the note again, since that is where the validator leaves its result.
    const QString typed = note_.mcodpro;
    if (!vproden(ws, note_, typed))
        return false;
    // A product that the branch does not deal in stays out of its notes.
    if (!note_.mcodpro.trimmed().isEmpty() && !Verifica_Produto_Filial(ws, note_.mcodpro.trimmed(), note_.mfilial))
        return false;
    description_.setText(productCaption(note_));
    return true;
}

// There is nothing to refuse here, so the answer is true; the size of the resulting amounts is
// judged by the check that keepWithinTheNote adds.
bool EntryNoteScreen::recalculate(EntryField edited)
{
    recalentr(ws, note_, edited);
    return true;
}

// The totals are not touched here: they already moved while the item's fields were typed, and
// adding the row's amounts again would count them twice. With no product code there is no item,
// and the focus goes to the code.
void EntryNoteScreen::addItem()
{
    if (note_.mcodpro.trimmed().isEmpty())
        return code_.focus();
    const EntryLine& line = note_.line;
    lines_.goBottom();
    lines_.append(itemRow(note_, {{"UNIDADE", line.munid},
                                  {"QUANT", line.mquant},
                                  {"PRECO", line.mpreco},
                                  {"PRECOTOTAL", line.mpretot},
                                  {"VALDESC", line.mdescunit},
                                  {"ALIQIPI", line.maliqipi},
                                  {"VALORIPI", line.mvaloripi},
                                  {"BASEICMS", note_.mbasicms},
                                  {"NUMPED", note_.mnumpedit}}));
    // nitem is the number for the next item, so it goes up only after the row has been built from
    // the note.
    ++note_.nitem;
    startItem();
}

// Clearing the line does not take its amounts out of the totals. That is right after addItem,
// where the row now carries them; an item that is given up must first go through dropItem, as in
// offerService.
void EntryNoteScreen::startItem()
{
    note_.line = {};
    note_.mnumpedit = 7;
    clearItem(ws, note_);
    description_.clear();
    refresh();
    code_.focus();
}

void EntryNoteScreen::alterItem()
{
    if (lines_.isEmpty() || lines_.atEnd())
        return;
    // What is left of a source is counted with the note written under its number, which must still be its own.
    if (!recorded_ && service_.returns(lines_) && !isFreeOrdem(note_.mnumord))
        return numOrd_.focus();
    // A posted note's returns are what they are, and only a recorded note has components.
    std::optional<ServiceSource> source =
        recorded_ ? std::nullopt : service_.sourceOf(note_, lines_, NoteSide::Entry, note_.mcodfor);
    // Noted before the source is moved into the form. The row number is likewise taken before the
    // form runs, so that the row opened is the one priced afterwards.
    const bool returns = source.has_value();
    const int row = lines_.rowNumber();
    // The form gets a source only while the note is unrecorded, and a composition only once it is
    // recorded. Quantities brought back can thus change before posting, and component amounts
    // after it.
    NoteItemForm{
        ws,
        lines_,
        {.source = std::move(source), .composition = recorded_ ? &composition_ : nullptr, .branch = note_.mfilial}}
        .run();
    // The quantity brought back may have changed.
    if (returns)
        priceItem(ws, note_, lines_, row);
    // Amounts in place of percentages change the body's totals.
    if (recorded_)
        fTotalizarCorpoNF(ws, composition_);
    components_.refresh();
    refresh();
}

// The checks run in order and stop at the first that fails, with the focus put on the field
// concerned where there is one. The sum comes first because the size check and the instalments
// both depend on the note's value.
bool EntryNoteScreen::mayPost()
{
    sumNote();
    if (lines_.isEmpty()) {
        aviso(ws, "A nota não tem itens: inclua-os com F5.");
        code_.focus();
        return false;
    }
    // The number passed when it was typed, but time has gone by and it may have been taken since,
    // so it is asked for again. The same holds for the supplier's note number below.
    if (!holdsOrdem(note_)) {
        numOrd_.focus();
        return false;
    }
    if (!hasNoteNumber(note_) || !isNewNoteNumber(note_, "NFENTRACAD", {"CODFOR = ?", note_.mcodfor})) {
        noteNumber_.focus();
        return false;
    }
    return fits() && instalmentsAddUp(note_);
}

// The document is left unset here and filled in by writeNote. The fiscal code is worked out once
// from both states and the type, so that the header and its items carry the same one.
PostedHeader EntryNoteScreen::postedHeader() const
{
    const NoteType type = noteType(ws, note_.mtpo.trimmed());
    const QString cfo = entryCfo(note_.mestadofil, note_.mestado, type.cfo);
    return {.figures = {{"CFO", cfo},
                        {"EST", type.rule.stockFlag()},
                        {"ESPDOC", "NF"},
                        {"TIPONF", "13"},
                        {"MODELONF", "03"},
                        {"ESTADO", note_.mestado},
                        {"CONDPAG", static_cast<std::int64_t>(leadingInteger(note_.mcondpag))},
                        {"VALCONTAB", note_.valcontab},
                        {"DESCONTO", note_.mdesconto},
                        {"VALFRETE", note_.mvalfrete},
                        {"DESPINCL", note_.mdespincl},
                        {"DESPNINCL", note_.mdespnincl},
                        {"VALENTRAD", note_.mvalentrad},
                        {"VALIPI", note_.mtotipi},
                        {"LIF", type.goesToFiscalBooks ? 1 : 0},
                        {"CTB", type.goesToAccounting ? 1 : 0}},
            .itemFigures = {{"NUMNOTA", note_.mnumnota.trimmed()},
                            {"SERIE", note_.mserie},
                            {"DTCHEG", note_.mdtcheg},
                            {"CFO", cfo},
                            {"ATUAITEM", type.rule.itemFlag()}}};
}

void EntryNoteScreen::record()
{
    // A second F6 on a recorded note does nothing, so the note is not posted twice.
    if (recorded_)
        return;
    const bool checked = checksPass(ws, [this] {
        if (!mayPost())
            return false;
        // The items take the order's numbers, by which their components are found.
        if (!composition_.mNomeOC.isEmpty())
            followOrder();
        return true;
    });
    if (!checked)
        return;
    // The composition needs the order number to find the note's items, and the discount and goods
    // total to share that discount over them, so these are copied in before the Posting takes its
    // copy.
    composition_.mNumOrd = note_.mnumord;
    composition_.mDesconto = note_.mdesconto;
    composition_.mTotMerc = note_.mtotmerc;
    // The steps work on a copy of the composition. If one of them fails, the function returns and
    // the screen's own components are still as they were.
    Posting posting{.instalments = instalmentsOf(note_), .composition = composition_};
    const std::int64_t numOrd = note_.mnumord;
    const std::optional<HeldNumber> number = numberToClaim(note_, NoteSide::Entry);
    // The document is asked for through a function because it does not exist yet: writeTitles
    // fills it in while the steps run. posting is held by reference in the steps, so it must live
    // until runPosting returns.
    if (!runPosting(
            ws, NoteSide::Entry, numOrd, PostingWork::Post, postingSteps(posting, number),
            [&posting] { return posting.document; }, number))
        return;
    recorded_ = true;
    setPosted(true);
    // Kept for takeBack, which needs the document to delete the note's titles.
    note_.OIDDocdeOrigem = posting.document;
    // The result is assigned into the existing member because the shown body totals are bound to
    // its fields. The totals are then summed and the grid refreshed to match.
    composition_ = std::move(posting.composition);
    fTotalizarCorpoNF(ws, composition_);
    components_.refresh();
    state_.setText(QString{"Gravada na ordem %1."}.arg(numOrd));
    refresh();
    aviso(ws, postedMessage());
}

// The order is part of the result. The titles come first because the note's header records their
// document; the note is written before the steps that find it by its number alone, such as
// posting, stock and the purchase order; costs are composed once the items are stored. The service
// order is closed last.
std::vector<PostingStep> EntryNoteScreen::postingSteps(Posting& posting, const std::optional<HeldNumber>& number)
{
    const std::int64_t numOrd = note_.mnumord;
    return {claimNoteNumber(note_, NoteSide::Entry, "NFENTRACAD", {"CODFOR = ?", note_.mcodfor}, number),
            {"o financeiro da nota", [this, &posting] { return writeTitles(posting); }},
            {"a nota e os seus itens", [this, &posting] { return writeNote(posting); }},
            {"o retorno da ordem de serviço", [this] { return service_.fits(note_, lines_); }},
            {"o lançamento da nota", [this, numOrd] { return postNote(ws, numOrd, NoteSide::Entry); }},
            {"o estoque", [this, numOrd] { return moveStoredNoteStock(ws, NoteSide::Entry, numOrd); }},
            {"o recebimento do pedido de compra", [this, numOrd] { return receivePurchaseOrder(ws, numOrd); }},
            {"a composição do custo", [this, &posting] { return composeCosts(posting); }},
            {"as requisições de material", [this] { return openRequisitions(); }},
            {"a situação da ordem de serviço", [this] { return ranWhole(ws, [this] { service_.close(); }); }}};
}

// A type that gives no payables succeeds with the document left at oid::none, and takeBackSteps
// later skips the deletion for it. Where titles are due, a document that is not set fails the
// step.
bool EntryNoteScreen::writeTitles(Posting& posting)
{
    if (fObterValorTpo(ws, operationType(ws, note_.mtpo.trimmed()).integer("OID"), givesPayables) != "S")
        return true;
    posting.document = writeNoteTitles(ws, note_, NoteSide::Entry, posting.instalments);
    return isSet(posting.document);
}

bool EntryNoteScreen::writeNote(const Posting& posting)
{
    PostedHeader header = postedHeader();
    header.document = posting.document;
    return writeNoteToPost(ws, note_, lines_, NoteSide::Entry, header);
}

bool EntryNoteScreen::composeCosts(Posting& posting)
{
    NoteComposition& composed = posting.composition;
    // ranWhole turns work that returns nothing into the yes or no that a posting step has to give.
    return ranWhole(ws, [&] {
        if (!composed.mNomeOC.isEmpty())
            fGerarComposicaoNFPelaOC(ws, composed, composed.mNumOrd, composed.mNomeOC);
        if (request_ != 7)
            fGerarComposicaoNFPeloPedidoDeCompra(ws, composed, composed.mNumOrd, request_);
        // The discount is shared after the order and the request have both put in their
        // components, so that it covers them all, and the recording comes last so that the shares
        // are stored too.
        fRatearDescontoGeralNosItens(ws, composed);
        recordComposition(ws, composed);
    });
}

bool EntryNoteScreen::openRequisitions()
{
    return ranWhole(ws, [this] {
        // A requisition belongs to the branch that "filiais.cad" stands on: the note's.
        legacyTable(ws, "filiais.cad").locate("FILIAL", note_.mfilial);
        // The names come without repeats, so an order given both in the header and on items is
        // handled once.
        for (const QString& order : ordersReceived())
            fGerarRequisicao(ws, note_.mnumord, order, deliveredOnSite_);
    });
}

// The first entry is fixed, so the list is not empty; the others are added only when the note
// names an order or has products with lots. Entries are parted by semicolons because the product
// list uses commas.
QString EntryNoteScreen::postedMessage()
{
    QStringList left{"os livros fiscais da entrada, que nenhum procedimento escreve para esta nota"};
    if (isSet(note_.mnumped) || !itemOrders_.empty())
        left << "a quantidade pedida no estoque da filial, que nenhum procedimento baixa ao receber o pedido";
    if (const QStringList kept = productsWithLots(ws, lines_); !kept.isEmpty())
        left << "os lotes e números de série de " + kept.join(", ") + ", que esta tela não pede";
    return "Nota gravada.\rFicaram de fora " + left.join("; ") + ".";
}

// An order for A, B and C met by rows C, X and A gives A number 1, C number 3 and X number 4.
// Number 2 stays free for the missing B, and nitem becomes 5.
void EntryNoteScreen::followOrder()
{
    std::vector<int> left = lines_.visibleRows();
    std::vector<std::pair<int, int>> numbered; // each row in its new place, and its number
    int number = 0;
    // A product that this delivery does not bring keeps its number unused, so that no other item takes its components.
    for (const auto& [product, unit] : orderedProducts(ws, composition_.mNomeOC)) {
        ++number;
        // The first row left with the product and unit is taken; an order line without a unit
        // accepts any.
        const auto item = std::ranges::find_if(left, [&](int row) {
            const Row line = lines_.row(row);
            return line.trimmed("CODPRO") == product && (unit.isEmpty() || line.trimmed("UNIDADE") == unit);
        });
        if (item == left.end())
            continue;
        numbered.emplace_back(*item, number);
        // A row taken leaves the list, so a second order line for the same product needs a row of
        // its own. Further rows of that product are numbered after the order's last number.
        left.erase(item);
    }
    for (const int row : left)
        numbered.emplace_back(row, ++number);
    note_.nitem = number + 1;

    // The rows are copied into a new cursor in their new order, with the number padded to five
    // digits, as 00003 for 3. The old cursor must stay whole until then, since the numbers
    // gathered are positions in it.
    Cursor arranged{lines_.columns(), {}};
    for (const auto& [row, itemNumber] : numbered) {
        arranged.appendFrom(lines_.row(row));
        arranged.set("ITEM", StrZero(Decimal{itemNumber}, 5));
    }
    // The grid stays on the item that it stood on.
    const auto current = std::ranges::find(numbered, lines_.rowNumber(), &std::pair<int, int>::first);
    lines_.replaceRows(std::move(arranged));
    // Rows count from 1 and the list from 0, hence the added one. In the example above, a grid on
    // X in old row 2 goes to row 3. If the current row was not numbered, the grid goes to the
    // first.
    lines_.goTo(current == numbered.end() ? 1 : static_cast<int>(current - numbered.begin()) + 1);
    items_.refresh();
}

// The header's order comes first, and a name is listed once however many items carry it. Items
// with number 7 have no entry in itemOrders_ and are passed over.
QStringList EntryNoteScreen::ordersReceived() const
{
    QStringList orders;
    if (!composition_.mNomeOC.isEmpty())
        orders << composition_.mNomeOC;
    for (const Row& line : lines_) {
        const auto named = itemOrders_.find(line.integer("NUMPED"));
        if (named != itemOrders_.end() && !named->second.isEmpty() && !orders.contains(named->second))
            orders << named->second;
    }
    return orders;
}

void EntryNoteScreen::takeBack()
{
    if (!recorded_)
        return;
    const Oid document = note_.OIDDocdeOrigem;
    // A number whose entry cannot be read would stay registered to no note.
    const FailureWatch reading{ws};
    // The watch is set up before this read so that it sees a failure of it. The check comes before
    // any step runs, so at that point the posted note is still whole.
    const std::optional<HeldNumber> number = numberToRelease(note_, NoteSide::Entry);
    if (reading.sawFailure())
        return;
    if (!runPosting(
            ws, NoteSide::Entry, note_.mnumord, PostingWork::TakeBack, takeBackSteps(number),
            [document] { return document; }, number))
        return;
    // The items and the order's name stay on the screen, so the same note can be recorded again
    // with F6. Only the components are emptied, and the body totals are summed again from the
    // empty list; composeCosts builds them anew.
    setPosted(false);
    recorded_ = false;
    note_.OIDDocdeOrigem = oid::none;
    state_.setText("Nota estornada.");
    composition_.Composicao.clear();
    fTotalizarCorpoNF(ws, composition_);
    components_.refresh();
    refresh();
}

// The minus one makes the purchase order and stock steps undo what posting did. Both go by the
// stored note's number, so the note is erased only after them. The titles are deleted only if a
// document was written, and the note number is released last.
std::vector<PostingStep> EntryNoteScreen::takeBackSteps(const std::optional<HeldNumber>& number)
{
    const std::int64_t numOrd = note_.mnumord;
    const Oid document = note_.OIDDocdeOrigem;
    return {{"as requisições de material", [this, numOrd] { return fExcluirRequisicao(ws, numOrd); }},
            {"a situação da ordem de serviço", [this] { return ranWhole(ws, [this] { service_.reopen(); }); }},
            {"o recebimento do pedido de compra", [this, numOrd] { return receivePurchaseOrder(ws, numOrd, -1); }},
            {"o estoque", [this, numOrd] { return moveStoredNoteStock(ws, NoteSide::Entry, numOrd, -1); }},
            {"o financeiro da nota",
             [this, document] { return !isSet(document) || deleteNoteDocument(ws, document, true); }},
            {"a nota e os seus itens",
             [this, numOrd] { return ranWhole(ws, [this, numOrd] { eraseNote(ws, numOrd, NoteSide::Entry); }); }},
            releaseNoteNumber(note_, NoteSide::Entry, number)};
}

void EntryNoteScreen::showStock()
{
    if (lines_.isEmpty() || lines_.atEnd())
        return;
    // KorQuant is handed only the workstation, so the chosen product travels in the one-row area
    // CurProd, which must be open before the call.
    Cursor product{{Column::text("CodPro", 5), Column::text("CodInterno", 16), Column::text("Descr", 35)}, {}};
    product.append({{"CodPro", lines_.text("CODPRO")},
                    {"CodInterno", lines_.text("CODINTERNO")},
                    {"Descr", lines_.text("DESCR")}});
    ws.areas.open("CurProd", std::move(product));
    KorQuant(ws);
}

void EntryNoteScreen::offerService()
{
    const int added = service_.offer(note_.mcodfor, note_.mnumord, lines_, note_.nitem, note_.mcodpro.trimmed());
    note_.nitem += added;
    // The rows just listed are the last ones: with 5 rows of which 2 were added, it prices rows 4
    // and 5. With none added the start lies past the end and the loop does nothing.
    for (int row = lines_.rowCount() - added + 1; row <= lines_.rowCount(); ++row)
        priceItem(ws, note_, lines_, row);
    // The items listed for the product in hand take its place.
    if (added > 0 && !note_.mcodpro.trimmed().isEmpty()) {
        // The typed item's amounts must leave the totals before startItem clears the line;
        // otherwise they would stay counted along with the rows that replace it.
        dropItem(ws, note_);
        startItem();
    }
    refresh();
}

void KorwEntr(Workstation& ws, const OutsidePrograms::Arguments&)
{
    EntryNoteScreen{ws}.run();
}

} // namespace korvel
