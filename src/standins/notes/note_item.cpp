/*
 * Fills a form from the row that the item cursor stands on, and adds a group for the return or for
 * the cost when the parts given call for one. A return quantity stays in the form until OK writes
 * it back to the item. The cost group works on the note's own composition cursor, so its filter is
 * borrowed while the form lives and given back by the destructor.
 */
#include "standins/notes/note_item.h"

#include "datalayer/messages.h"
#include "standins/host_fields.h"

namespace korvel {

NoteItemForm::NoteItemForm(Workstation& ws, Cursor& items, NoteItemParts parts)
    : tformmov{ws, "Item da nota", "KorwItem"}, items_{items}, row_{items.rowNumber()},
      returns_{parts.source.has_value()}, source_{parts.source.value_or(ServiceSource{})}, composition_{
                                                                                               parts.composition}
{
    item_ = items.trimmed("ITEM");
    code_ = items.trimmed("CODPRO");
    description_ = items.has("DESCR") ? items.trimmed("DESCR") : QString{};
    unit_ = items.trimmed("UNIDADE");
    quantity_ = items.number("QUANT");
    price_ = items.number("PRECO");

    std::vector<Layout> layout{group(
        "Item",
        vertical(
            {horizontal({"Item", itemShown_, "Código", codeShown_, "Descrição", growing(descriptionShown_)}),
             horizontal({"Unidade", unitShown_, "Quantidade", quantityShown_, "Preço", priceShown_, stretch()})}))};
    if (returns_) {
        returning_ = quantity_;
        // The edited value starts at the item's present quantity, so OK without typing keeps it.
        // The rule refuses 0 and below: 0.001 passes, 0 brings the message.
        bindRule(returned_, returning_, [this] {
            if (returning_ > 0)
                return true;
            aviso(this->ws, "A quantidade a retornar deve ser maior que zero.");
            return false;
        });
        layout.push_back(group("Retorno de serviço",
                               vertical({horizontal({"Ordem de serviço", order_, "Nota de origem", sourceNote_,
                                                     "Item de origem", sourceItem_, stretch()}),
                                         horizontal({"Em aberto", open_, "Retornar", returned_, stretch()})})));
    }
    if (NoteComposition* composition = composition_) {
        Cursor& rows = composition->Composicao;
        // Saved before the next line replaces it, or the destructor would put back the form's own
        // filter and the note would keep showing one item's components.
        noteFilter_ = rows.filter();
        rows.setFilter([item = item_](const Record& row) { return row.trimmed("item") == item; });
        rows.goTop();
        // convert() passes on this same composition, so the price, product and branch of this item
        // must be in it before the button or F6 can be pressed.
        composition->nPrecoInicial = price_;
        composition->MCodPro = items.text("CODPRO");
        composition->mFilial = parts.branch;
        components_.setCursor(
            rows,
            {{"nome", "Componente", {}, 20}, {"calculo", "Cálculo", {}, 10}, {"valor", "Valor", "999,999,999.99", 12}});
        components_.setLines(5);
        components_.setObjectName("Composição do item");
        convert_.onClick = [this] { convert(); };
        onKey = [this](QKeyCombination key) {
            if (key != Qt::Key_F6)
                return false;
            convert_.press();
            return true;
        };
        layout.push_back(group("Composição do custo", vertical({components_, horizontal({stretch(), convert_})})));
    }
    Tbuttonok1.onClick = [this] {
        // Written by the row number taken at construction, whatever row the cursor stands on by
        // now. Without a source, OK only closes the form.
        if (returns_)
            items_.setAt(row_, "QUANT", returning_);
        release();
    };
    layout.push_back(buttons());
    arrange(*this, vertical(layout));
}

NoteItemForm::~NoteItemForm()
{
    if (composition_) {
        composition_->Composicao.setFilter(noteFilter_);
        composition_->Composicao.goTop();
    }
}

void NoteItemForm::convert()
{
    fTransformarPesquisaPercentualEmValor(ws, *composition_);
    refresh();
}

} // namespace korvel
