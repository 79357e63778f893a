#pragma once

#include "fiscal/invoice/data/parts.h"

#include <QHash>

namespace korvel::invoice {

enum class ItemKind {
    Catalogue,
    Text,    ///< its code begins with "T", and its product is in CADTEXTCAD
    Loose,   ///< "99999", described by its text lines
    Service, ///< "00000", likewise
};

/// One line of the invoice. Its rows read as empty where there is none.
struct Item {
    Row row;       ///< `ItNFSai`
    Row product;   ///< `Produto`
    Row firstText; ///< `ForaEst`
    ItemKind kind = ItemKind::Catalogue;
    /// Its text lines take the place of the product's description.
    bool showsText = false;
    /// A service of a branch that prints them in a block of their own.
    bool isServiceApart = false;

    bool isService() const;
};

/// The items of an invoice with their products and texts.
class Items {
public:
    /// Takes the parts' items, products, texts and lots over.
    Items(const Invoice& invoice, Parts& parts);
    Q_DISABLE_COPY_MOVE(Items)

    /// All of them, by item number.
    const std::vector<Item>& all() const { return all_; }
    /// Those of the goods block, in the company's print order; past the last one comes a blank item.
    int printedCount() const { return static_cast<int>(printed_.size()); }
    const Item& printed(int index) const { return index < printedCount() ? *printed_[index] : *blank_; }

    /// `llempenho`: quantities, units and prices are printed as a public body's commitment order has them.
    bool isCommitment() const { return isCommitment_; }
    /// The text lines of an item number, without their trailing blanks.
    QStringList textLines(const QString& itemNumber) const { return textLines_.value(itemNumber.trimmed()); }

    // Each of these is worked out, or read, for the whole invoice when a layout first asks for it.

    /// Two lines for each lot that the item took.
    QStringList lotLines(const Item& item);
    /// The customer's own reference of the product, or nothing.
    QString customerReference(const Item& item);
    /// `ComplementoProduto`
    Row complement(const Item& item);
    /// The item's product, with the sale's standard text as its description when it is a text product.
    Row productWithSaleText(const Item& item);

private:
    Item itemOf(const Row& row) const;
    void takeTexts();
    void arrangeForPrint();

    const Invoice& invoice_;
    const bool isCommitment_;
    Cursor rows_;
    Cursor products_;
    Cursor textProducts_;
    Cursor texts_;
    Cursor lotExits_;
    Cursor lots_;
    QHash<QString, int> productRows_;
    QHash<QString, int> firstTextRows_;
    QHash<QString, QStringList> textLines_;
    std::vector<Item> all_;
    std::vector<const Item*> printed_;
    std::optional<Item> blank_;

    std::optional<QHash<QString, QStringList>> lotLines_;
    std::optional<Cursor> references_;
    std::optional<Cursor> complements_;
    std::map<int, Cursor> saleTexts_;
};

} // namespace korvel::invoice
