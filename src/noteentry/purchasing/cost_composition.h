#pragma once

// The cost components of an entry note's items (freight, expenses, taxes, discounts), copied from the purchase order
// or request that the note receives, turned from percentages into amounts by the cost agent, and totalled for the
// note's body. The screen keeps them in `Composicao` and in the table COMPOSICAO.

#include "datalayer/workstation.h"

namespace korvel {

namespace oid {
inline constexpr Oid generalDiscountShare{23718}; ///< component type of an item's share of the note's discount
} // namespace oid

/// What the cost composition reads and writes of the entry note in hand.
struct NoteComposition {
    NoteComposition();

    std::int64_t mNumOrd = 0; ///< the note being edited
    QString mNomeOC;          ///< the purchase order it receives
    /// One row per component of an item: item, oidcomposicao, calculo ("Percentual" or "Valor"), oidtipopesquisa,
    /// oidcalculo, nome and valor.
    Cursor Composicao;

    Decimal mDesconto; ///< the note's general discount
    Decimal mTotMerc;  ///< its goods, price times quantity
    Cursor ItNFEnt;    ///< its recorded items, once the discount has been spread

    // The item being edited
    Decimal nPrecoInicial;
    QString MCodPro;
    QString mFilial;

    // The body's totals
    Decimal mValFrete;
    Decimal mDespIncl;  ///< expenses included in the note
    Decimal mDespNIncl; ///< and not included
    Decimal mICMSDespNI;
    Decimal mIPIFrete;
    Decimal ValSubsTri;
};

/// Copies the components of the order's lines to the note's items, one item for each input and unit in the order of
/// the two, and has the cost agent turn every cost component into an amount. The order line met first for an input and
/// unit gives its components; the others are passed over.
bool fGerarComposicaoNFPelaOC(Workstation& ws, NoteComposition& note, std::int64_t numOrd, const QString& orderName);
/// A product of a purchase order in one of its units.
struct OrderedProduct {
    QString product;
    QString unit; ///< its symbol, empty when the order names none
};
/// The products of the order in the note items that `fGerarComposicaoNFPelaOC` gives their components to: the first
/// to item 1, and so on. Only the order's lines with components count.
std::vector<OrderedProduct> orderedProducts(Workstation& ws, const QString& orderName);

/// Copies the components of a purchase request to each note item of the same product. The values stay as they are.
bool fGerarComposicaoNFPeloPedidoDeCompra(Workstation& ws, NoteComposition& note, std::int64_t numOrd,
                                          std::int64_t request);
/// Has the cost agent turn the percentages of the item being edited into amounts.
bool fTransformarPesquisaPercentualEmValor(Workstation& ws, NoteComposition& note);
/// Gives each item its share of the note's discount, so that the shares add up to it to the cent, and writes them to
/// the recorded components. A note without goods keeps the shares it has.
bool fRatearDescontoGeralNosItens(Workstation& ws, NoteComposition& note);
/// Totals the recorded components times the quantities of the note's items.
bool fTotalizarCorpoNF(Workstation& ws, NoteComposition& note);

/// Records the components that the screen holds and the table does not yet, such as an item's first share of the
/// note's discount.
void recordComposition(Workstation& ws, NoteComposition& note);

} // namespace korvel
