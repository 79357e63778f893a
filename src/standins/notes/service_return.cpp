/*
 * Brings the open items of a service order into a note as returning items, and later measures
 * those items against their source. One screen record carries the state: each method sets the
 * fields that it answers for, and the service order procedures read them and leave their rows in
 * its cursor. An item is known as a return by its link columns, which are filled when it is added
 * and read by every later check. Closing and reopening the order work with the record as the
 * earlier calls left it.
 */
#include "standins/notes/service_return.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "noteentry/lines/product_code.h"

namespace korvel {
namespace {

/// The columns by which a returning item points to its source.
struct Link {
    const char* note;
    const char* item;
};

// The flow decides which pair of columns holds the link. Writing and reading both go through here,
// so an item added under one flow does not count as a return under the other.
Link linkOf(ServiceFlow flow)
{
    return flow == ServiceFlow::OthersGoodsBack ? Link{"NUMORDENTRADA", "ITEMENTRADA"}
                                                : Link{"NUMORDSAIDA", "ITEMSAIDA"};
}

/// The open items of a service order; lowering a quantity brings back less, and 0 leaves the item out.
class ServiceOrderList : public tformmov {
public:
    ServiceOrderList(Workstation& ws, Cursor& items) : tformmov{ws, "Ordem de Serviço", "KorwSeOS"}
    {
        // The grid edits the cursor it is given, so the quantities typed are already in the rows
        // when the caller walks them. Only the quantity can be changed.
        grid_.setCursor(items, {{"NUMNOTA", "Nota"},
                                {"ITEM", "Item"},
                                {"CODPRO", "Código"},
                                {"DESCR", "Descrição", {}, 24},
                                {"RETORNO", "Retorno"},
                                {.field = "QTDE", .title = "Retornar", .picture = "999,999.999", .editable = true}});
        Tbuttonok1.onClick = [this] {
            chosen = true;
            release();
        };
        arrange(*this, vertical({growing(grid_), buttons()}));
    }

    // Stays false unless OK is pressed, which is how the caller tells a choice from a form closed
    // in another way.
    bool chosen = false;

private:
    Grid grid_{ws};
};

/// The unit that the product is kept in, as typing its code brings it.
QString unitOf(Workstation& ws, const QString& code)
{
    // Codes that begin with T are looked up among the standard texts and not among the products. A
    // code that is not found gives an empty unit, and the item is still added.
    const Cursor product = code.startsWith('T') ? standardText(ws, code) : productByCode(ws, code);
    return product.isEmpty() ? QString{} : product.text("UNID1");
}

} // namespace

ServiceReturn::ServiceReturn(Workstation& ws, ServiceFlow flow, const QString& operationType,
                             std::function<void()> list)
    : ws_{ws}, flag_{ws, flow == ServiceFlow::OthersGoodsBack ? "Retorno de produtos de terceiros"
                                                              : "Retorno de produtos da empresa"}
{
    screen_.flow = flow;
    screen_.operationType = operationType;
    flag_.bind(active);
    number_.setLength(20);
    number_.bind(screen_.mNumOS);
    sourceNoteBox_.bind(sourceNote_);
    // Beside the flag, the boxes would otherwise be squeezed below what they hold.
    for (Editor* box : {&number_, &sourceNoteBox_})
        box->setMinimumWidth(sourceNoteBox_.sizeHint().width());
    list_.onClick = std::move(list);
}

bool ServiceReturn::takeKey(QKeyCombination key)
{
    // F9 goes through the button, so key and click run the same list action. Any other key is
    // reported as not taken.
    if (key != Qt::Key_F9)
        return false;
    list_.press();
    return true;
}

Layout ServiceReturn::layout()
{
    return horizontal({flag_, "Ordem de serviço", number_, "Origem", sourceNoteBox_, list_});
}

int ServiceReturn::offer(Oid partner, std::int64_t numOrd, Cursor& items, int nextItem, const QString& product)
{
    screen_.partner = partner;
    screen_.mNumOrd = numOrd;
    screen_.MCodPro = product;
    // With no product typed the whole order is offered; with one, the selection is narrowed to it.
    const ServiceSelection selection = product.isEmpty() ? ServiceSelection::Items : ServiceSelection::Item;
    // An inactive return ends here too, with the same message, and the selection is not run.
    if (!active || !SelecionaOS(ws_, screen_, selection, sourceNote_)) {
        aviso(ws_, "Ordem de serviço sem itens em aberto.");
        return 0;
    }
    ServiceOrderList list{ws_, screen_.CurOrdemServico};
    list.run();
    if (!list.chosen)
        return 0;
    const Link link = linkOf(screen_.flow);
    int added = 0;
    for (const Row& source : screen_.CurOrdemServico) {
        // A row lowered to 0 is skipped before anything is appended, so it uses up no item number.
        if (source.number("QTDE") <= 0)
            continue;
        items.goBottom();
        items.append({{"NUMORD", numOrd},
                      {"ITEM", QString::number(nextItem + added).rightJustified(5, '0')},
                      {"CODPRO", source.text("CODPRO")},
                      {"DESCR", source.text("DESCR")},
                      {"UNIDADE", unitOf(ws_, source.trimmed("CODPRO"))},
                      {"QUANT", source.number("QTDE")},
                      {"PRECO", source.number("PRECO")},
                      {"NUMOS", source.text("NUMOS")},
                      {link.note, source.integer("NUMORD")},
                      {link.item, source.text("ITEM")}});
        ++added;
    }
    return added;
}

bool ServiceReturn::returns(const Cursor& items) const
{
    // The end is tested before the link is read, since there is no item to read there. A link of 0
    // marks an item that was not brought from a source.
    return active && !items.atEnd() && items.integer(linkOf(screen_.flow).note) != 0;
}

std::optional<ServiceSource> ServiceReturn::sourceOf(const NoteScreen& note, const Cursor& items, NoteSide side,
                                                     Oid partner)
{
    if (!returns(items))
        return std::nullopt;
    const Link link = linkOf(screen_.flow);
    screen_.partner = partner;
    screen_.mNumOrd = note.mnumord;
    // The selection for an altered item looks for the source that the record points to, so the
    // pointing must come before it.
    point(items);
    const Cursor& left = screen_.CurOrdemServico;
    bool found = false;
    {
        // Never committed: a desk that dies meanwhile leaves nothing of the note behind.
        const Transaction trial{ws_, ws_.nhEmpresa};
        // The selection has to find the note's items in the database, so they are written inside
        // the trial transaction first. If a write or the selection fails, found stays false and
        // the result keeps the order and item, with an empty note and 0 open.
        const FailureWatch watch{ws_};
        recordNote(ws_, note, items, side);
        found = !watch.sawFailure() && SelecionaOS(ws_, screen_, ServiceSelection::AlteredItem, 0);
    }
    return ServiceSource{.order = items.trimmed("NUMOS"),
                         .note = found ? left.trimmed("NUMNOTA") : QString{},
                         .item = items.trimmed(link.item),
                         .open = found ? left.number("QTDE") : Decimal{}};
}

// Aims the shared record at one item and its source. Partner and note number are not touched here;
// the callers set what they need of them.
void ServiceReturn::point(const Record& item)
{
    const Link link = linkOf(screen_.flow);
    screen_.sourceNumOrd = item.integer(link.note);
    screen_.sourceItem = item.text(link.item);
    screen_.item = item.text("ITEM");
    screen_.MCodPro = item.text("CODPRO");
}

bool ServiceReturn::fits(const NoteScreen& note, const Cursor& items)
{
    if (!active)
        return true;
    screen_.mNumOrd = note.mnumord;
    // Stops at the first item that does not pass and names it in the message. Items with no link
    // are passed over, so a note may mix returns with ordinary items.
    for (const Row& item : items) {
        if (item.integer(linkOf(screen_.flow).note) == 0)
            continue;
        point(item);
        if (!Verifica_OS_Em_Aberto(ws_, screen_, OpenCheck::Item)) {
            aviso(ws_, "O item " + item.trimmed("ITEM") + " passa do que falta retornar da ordem de serviço.");
            return false;
        }
    }
    return true;
}

void ServiceReturn::close()
{
    // Does nothing for a note without a return. The order concerned is the one that the record
    // holds at this moment, so the record must have been filled before.
    if (active)
        Mudar_Situacao_OS(ws_, screen_, true);
}

void ServiceReturn::reopen()
{
    // The counterpart of close(), with the same condition and the same record; only the flag
    // passed differs.
    if (active)
        Mudar_Situacao_OS(ws_, screen_, false);
}

} // namespace korvel
