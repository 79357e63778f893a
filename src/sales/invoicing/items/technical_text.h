#pragma once

// The technical text of a product is printed under its invoice item, in lines as wide as a description.

#include "datalayer/workstation.h"

namespace korvel {

struct TechnicalText {
    QString cTextoTec;
    /// The lines that the item takes on the form: 1 without a text, and also when the branch has set no width.
    int lines = 1;
};

/// A product as one order holds it.
struct OrderedProduct {
    QString product;
    QString filial;
    std::int64_t numPed = 0;
    /// The origin text also lists the codes of the units.
    bool lImprimeCodHexa = false;
};

/// The product's text, when it goes on invoices, followed by the origin of its coded units.
TechnicalText LinhasTextoTecnico(Workstation& ws, const OrderedProduct& ordered);
/// The text that an item of a commitment order (ITEMCLIEMPENHO) has of its own.
TechnicalText LinhasTextoTecnico(Workstation& ws, std::int64_t commitmentItem);

/// From whom, and on which invoices, the order's coded units of the product were bought. Empty when the company keeps
/// no such codes.
QString TextoTecHexa(Workstation& ws, const OrderedProduct& ordered);

/// Stores a text, line by line, under an invoice item; without a number, under the item that will be written next.
void GravarTextoTecnico(Workstation& ws, std::int64_t numOrd, const QString& text, QString item = {});

} // namespace korvel
