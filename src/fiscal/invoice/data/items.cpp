/*
 * Joins the item rows of an invoice to their products and texts, and answers what a layout asks of
 * one item. The constructor links the rows once, through hashes from trimmed codes and item
 * numbers to row numbers; the texts are taken before the items are built, and the print order
 * comes last. Lot lines, customer references, complements and sale texts are fetched on the first
 * request and kept for later ones.
 */
#include "fiscal/invoice/data/items.h"

#include "datalayer/sql/sql.h"
#include "fiscal/invoice/data/lot_lines.h"
#include "platform/value/text.h"

#include <set>

namespace korvel::invoice {
namespace {

ItemKind kindOf(const QString& code)
{
    if (code == "00000")
        return ItemKind::Service;
    if (code == "99999")
        return ItemKind::Loose;
    // The test is case-sensitive: "T10" is a text product, "t10" a catalogue one.
    return code.startsWith('T') ? ItemKind::Text : ItemKind::Catalogue;
}

Row rowOrBlank(const Cursor& cursor, int rowNumber)
{
    // Row numbers count from 1. The hashes give 0 for an unknown key, and the number past the last
    // row then stands for a blank row.
    return cursor.row(rowNumber > 0 ? rowNumber : cursor.rowCount() + 1);
}

bool hasOwnItemOrder(const Workstation& ws)
{
    return sameText(ws.company.gcOrdenacaoItemNF, "L") || sameText(ws.company.gcOrdenacaoItemNF, "CL");
}

Cursor readTextProducts(Workstation& ws, const Cursor& items)
{
    std::set<QString> codes;
    for (const Row& item : items)
        if (kindOf(item.trimmed("CODPRO")) == ItemKind::Text)
            codes.insert(item.text("CODPRO"));
    if (codes.empty())
        return {};
    return query(ws, handleOf(ws, "cadtextcad"), {"select * from CADTEXTCAD where CODPRO in (?)", ValueList{codes}});
}

/// The product's own flag, unless the caller has chosen the items.
bool hasTextFlag(const Invoice& invoice, const Item& item)
{
    // The caller's list counts only when the option is set. Once found it decides alone, so an
    // item missing from it gets false here even if its product has TEXTONF = "S".
    const Cursor* chosen = invoice.options.glImpTextoTexnico ? invoice.ws.areas.find("curItensSelTexto") : nullptr;
    if (!chosen)
        return item.kind == ItemKind::Catalogue && item.product.is("TEXTONF", "S");
    return std::ranges::any_of(*chosen, [&](const Row& row) {
        return row.integer("NUMORD") == invoice.numOrd && row.is("ITEM", item.row.text("ITEM")) &&
               row.is("CODPRO", item.row.text("CODPRO"));
    });
}

} // namespace

bool Item::isService() const
{
    return kind == ItemKind::Service || (kind == ItemKind::Text && !product.number("TAXISS").isZero());
}

Items::Items(const Invoice& invoice, Parts& parts)
    : invoice_{invoice}, isCommitment_{parts.isCommitment}, rows_{std::move(parts.items)},
      products_{std::move(parts.products)}, textProducts_{readTextProducts(invoice.ws, rows_)},
      texts_{std::move(parts.texts)}, lotExits_{std::move(parts.lotExits)}, lots_{std::move(parts.lots)}
{
    for (const Row& product : products_)
        productRows_.insert(product.trimmed("CODPRO"), product.rowNumber());
    // These go in second, and an insert replaces an earlier entry, so a code found in both tables
    // ends with its row in textProducts_, where itemOf looks for it.
    for (const Row& product : textProducts_)
        productRows_.insert(product.trimmed("CODPRO"), product.rowNumber());
    takeTexts();

    for (const Row& row : rows_)
        all_.push_back(itemOf(row));
    // Numbers are compared as text, and rows with the same number keep the order of the query.
    std::ranges::stable_sort(all_, {}, [](const Item& item) { return item.row.text("ITEM"); });
    blank_ = Item{rowOrBlank(rows_, 0), rowOrBlank(products_, 0), rowOrBlank(texts_, 0)};
    // printed_ points into all_, so this has to follow the last push and the sort; a later change
    // to all_ would spoil the pointers.
    arrangeForPrint();
}

void Items::takeTexts()
{
    // The texts were read in OID order, so the first row met for an item is its first text, and
    // its lines stay in that order.
    for (const Row& line : texts_) {
        const QString item = line.trimmed("ITEM");
        if (!firstTextRows_.contains(item))
            firstTextRows_.insert(item, line.rowNumber());
        textLines_[item] << trimRight(line.text("DESCR"));
    }
}

Item Items::itemOf(const Row& row) const
{
    const QString code = row.trimmed("CODPRO");
    const ItemKind kind = kindOf(code);
    const bool hasProduct = kind == ItemKind::Catalogue || kind == ItemKind::Text;
    Item item{row,
              rowOrBlank(kind == ItemKind::Text ? textProducts_ : products_, hasProduct ? productRows_.value(code) : 0),
              rowOrBlank(texts_, firstTextRows_.value(row.trimmed("ITEM"))), kind};
    item.isServiceApart = invoice_.form.mservdife && item.isService();
    // Uses isServiceApart, set just above. A service set apart shows its text only if the caller's
    // list names it, since the product's own flag counts for catalogue items alone.
    item.showsText = (kind != ItemKind::Catalogue && !item.isServiceApart) || hasTextFlag(invoice_, item);
    return item;
}

void Items::arrangeForPrint()
{
    // COTACAOPERDIDA is selected for commitments only, so it must not be tested for other
    // invoices. With a company order of "L" or "CL" a commitment prints all its items.
    const bool leavesOutLostQuotes = isCommitment_ && !hasOwnItemOrder(invoice_.ws);
    for (const Item& item : all_)
        if (!leavesOutLostQuotes || item.row.integer("COTACAOPERDIDA") == 0)
            printed_.push_back(&item);
    // Row numbers bring back the order of the query. If row 1 is item 003 and row 2 item 001, all_
    // begins with 001 and printed_ with 003.
    std::ranges::sort(printed_, {}, [](const Item* item) { return item->row.rowNumber(); });
}

QStringList Items::lotLines(const Item& item)
{
    if (!lotLines_)
        lotLines_ = readLotLines(invoice_, rows_, lotExits_, lots_);
    return lotLines_->value(item.row.trimmed("ITEM"));
}

QString Items::customerReference(const Item& item)
{
    if (!references_) {
        Statement search = ofProducts("PRODCLICAD", invoice_.numOrd);
        references_ = query(invoice_.ws, invoice_.ws.nhEmpresa, search += {" and CODCLIE = ?", invoice_.customer()});
    }
    references_->locate("CODPRO", item.row["CODPRO"]);
    return trimRight(references_->text("REFERENCIA"));
}

Row Items::complement(const Item& item)
{
    if (!complements_)
        complements_ = query(invoice_.ws, invoice_.ws.nhEmpresa, ofProducts("COMPLEMENTOPRODUTO", invoice_.numOrd));
    complements_->locate("CODPRO", item.row["CODPRO"]);
    return complements_->current();
}

Row Items::productWithSaleText(const Item& item)
{
    if (item.kind != ItemKind::Text || textProducts_.failed())
        return item.product;

    // The text is written into a one-row copy for this item, because other items may share the
    // same row of textProducts_. A repeated call finds the copy and does not search again.
    const auto [entry, isNew] = saleTexts_.try_emplace(item.row.rowNumber(), textProducts_.columns());
    Cursor& product = entry->second;
    if (isNew) {
        product.appendFrom(item.product);
        Buscar_Texto_Padrao_Venda(invoice_.ws, invoice_.numOrd, item.row.text("ITEM"), product, StandardText::Stored,
                                  invoice_.options.serviceGoods);
    }
    return product.current();
}

} // namespace korvel::invoice
