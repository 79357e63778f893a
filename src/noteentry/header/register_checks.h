#pragma once

// Checks of codes that register and order screens of other modules type: a product class, a route and the product
// of an order's item; and the question asked before a report of special discounts.

#include "datalayer/services/code_structures.h"
#include "noteentry/lines/note_screen.h"

namespace korvel {

/// A product-class field and where its classes are found.
struct ClassField {
    /// "CLASSIF", the open table searched in place, or a table of the server whose matching rows are fetched into
    /// a cursor of that name.
    QString parquivo = "CLASSIF";
    Structure ptipoclas = Structure::PRO;
    bool pobrig = false; ///< a class is required
    bool panal = false;  ///< it must be analytic
    QString mclas_prod;  ///< the class that F3 stood on last
};

/// A blank class passes unless one is required. Otherwise the classes must have one that begins with the code cut
/// to its level, or, for an analytic one, the very code, marked analytic. F3 on "CLASSIF" offers the classes
/// first. The selected cursor stays.
bool vclasses(Workstation& ws, ClassField& field, const QString& pvalcampo);

/// A route field and the columns that its screen lists.
struct RouteField {
    QString mroteiro;
    QString xroteiro; ///< the code checked last
    QString mdescrot; ///< its name, 40 characters
    bool consrote = false;
    QStringList vcampos;
    QStringList vpictur;
    QStringList vcabeca;
};

/// A route of `tabrote`, zero-padded to two places. The same code again passes unchecked once, then is checked
/// again; "99" takes the first route and sets the screen's columns to the code and the name of the routes.
bool vRote(Workstation& ws, RouteField& field, const QString& proteiro);

/// The product of an order's item, and the items that the order has already.
struct OrderItemField {
    QString mfilial;
    std::int64_t mnumped = 0;
    QString mcodpro;
    QString mdv;
    QString mcodinterno;
    QString mdescr;
    Cursor produto;
    Cursor itensped; ///< filial, numped, codpro
};

/// A product by its code (with its check digit where codes carry one) or, where items are told by the internal
/// code, by that. A product that the order has already is refused. A blank code passes.
bool VProPedPC(Workstation& ws, OrderItemField& field, const QString& pcodpro);

/// In management mode, whether the report is to print the global data; also left in `mimpgere`.
bool vRelDescEsp(Workstation& ws);

} // namespace korvel
