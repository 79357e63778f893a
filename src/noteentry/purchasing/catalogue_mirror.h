#pragma once

// A station that works with the purchasing side mirrors the product register into the purchasing catalogue: each
// product class becomes a category of inputs, and each product an input with its units and their conversions.

#include "datalayer/workstation.h"

#include <optional>

namespace korvel {

/// Whether this station mirrors: the key `Usuario` of section `Pelmora` of vantrel.ini is there, even empty.
bool mirrorsPurchasingCatalogue(const Workstation& ws);

/// After a product class is saved: its category of inputs, under the category of its parent class or under the
/// inputs' own, with a row for each of its ancestors when it is new.
bool fGerarClasProdCategoria(Workstation& ws, const QString& classCode, const QString& description);

/// A product as it was before it was saved; all empty for a new one.
struct FormerProduct {
    QString unid1;
    QString unid2;
    QString unid3;
    /// The class it had, when the product register saved it; its purchasing rows then follow it to the new class.
    std::optional<QString> clasprod;
};

/// After a product is saved: its input, filed under its class's category, and a conversion for each further unit.
bool fGerarProdutoInsumo(Workstation& ws, const QString& product, const QString& description, const QString& classCode,
                         const FormerProduct& former = {});

} // namespace korvel
