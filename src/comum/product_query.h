#pragma once

// What the product query lists: the products that a filter names, each with the price that the sale would show, its
// offer mark and its free stock. The dialog is KorCsEst (product_query_form.h).

#include "datalayer/workstation.h"

namespace korvel {

/// What the program that opens the product query knows of the sale, for the prices by destination state.
struct SalePricing {
    QString cEstadoFil;  ///< state of the selling branch
    QString cEstadoClie; ///< state of the customer; without it the prices stay
    bool lContrib = false;
    Decimal nAliqICMS; ///< the rate when neither the product nor a rule gives one
    QString mTPOOrc;   ///< operation type of the quote
    /// Whether the state rule applies, in place of the company's switch.
    std::optional<bool> lPrecoPorEstado;
};

/// How a program opens the product query. Every member may stay as it is.
struct ProductQuery {
    /// "COMPRAS": a purchase from the supplier `cCodFor`, which the dialog starts with.
    QString cFormCall;
    Oid cCodFor = 0;
    /// The sales area whose prices apply; 0 for none.
    int piAreaVenda = 0;
    /// Only the products that are available for sale.
    bool pProdutoVenda = false;
    /// The caller issues a transfer or another exit: no sales-area prices.
    bool pTransfOutras = false;
    /// Several products can be marked and are returned together in `ProdSelecionados`.
    bool tlSelecaoMultipla = false;
    /// Given, even empty, the list shows each product's free stock at that branch.
    std::optional<QString> tcFilial;
    /// The form the dialog opens over, by name, with its kind of access ("TRA" transfer, "OUT" other exits).
    QString callingForm;
    QString cAcesso;
    /// The calling screen's kind of exit; "4" and "5" are transfers and other exits.
    std::optional<QString> TipoSaida;
    SalePricing pricing;
};

/// What the product query leaves to the program, one per workstation.
struct ProductQueryState {
    /// The branch whose stock the last opening showed; empty for none.
    QString gcFilial;
};

/// What the user asks for; empty members do not restrict.
struct ProductFilter {
    QString code; ///< already padded with zeros
    QString reference;
    Oid supplier = 0;
    QString productClass;
    QString description;

    bool isEmpty() const;
};

/// The order options of the dialog, whose numbers are also those of the list's index tags.
enum class ProductOrder { Alphabetical = 1, Code, Supplier, Class };

/// Whether the front store names products by their code rather than by their reference.
bool isKeyedByCode(const Workstation& ws);
/// `CodPro` or `CodInterno`, whichever names products.
QString productKeyOf(const Workstation& ws);

/// The structure of `CurProd`, without rows.
Cursor emptyProductList();
/// Gives the list its four index tags, `CurProd1` to `CurProd4`, unless it has them, and sets the one of the order.
void indexProductList(const Workstation& ws, Cursor& list, ProductOrder order);

/// The products that the filter names, in that order, with no limit on their number. With a `branch`, each has its
/// free stock there as QUANTIDADE (0 without a stock row). Where the company restricts quotes to their sales area,
/// only the area's products are listed, at the area's price.
Cursor findProducts(Workstation& ws, const ProductQuery& query, const ProductFilter& filter, ProductOrder order,
                    const QString& branch);

/// Gives every row of the list the price that the caller shows and its offer mark: the area's price, then the
/// purchase price of a transfer or the price by destination state, and over all of them the offer price in offer
/// mode "S". The number of statements does not grow with the list.
void priceProducts(Workstation& ws, const ProductQuery& query, const QString& offerMode, Cursor& list);

/// The standard texts under which goods out of stock are sold, in the order (by description unless it is by code).
Cursor findStandardTexts(Workstation& ws, const ProductFilter& filter, ProductOrder order);

/// `GridCons`: the products that the SIMILARCAD pairs of the product name as its similar ones (not those that name
/// it), with `Produto` (its code or reference, as the front store names products), `Descr`, `CodPro`, `Und` and
/// its list price `Preco`.
Cursor similarProducts(Workstation& ws, const QString& product);
/// Makes the product the list's current row, adding it at its list price when the list lacks it.
void goToProduct(Workstation& ws, Cursor& list, const QString& product);

/// The product's technical text: its filled pieces as they are stored, or blanks when it has none.
QString storedTechnicalText(Workstation& ws, const QString& product);
/// The lines that show a technical text in lines of that width: as many as the widest text takes, at most 15, and
/// none beyond it. Each is as wide as the line, or as the rest of the widest text in the last one.
QStringList technicalTextLines(const QString& text, int width);

} // namespace korvel
