#pragma once

#include "datalayer/oid.h"

#include <QString>

namespace korvel {

/// How a control takes part in the searches and saves of a register form. The record navigator finds the controls
/// that have these with `dynamic_cast<QueryProperties*>` over `fieldsOf(form)`.
struct QueryProperties {
    QString sqlcoluna;     ///< its column; without one it is neither searched nor saved
    QString sqloperador;   ///< the comparison of its search; empty for the usual one of its type
    QString sqllabelordem; ///< its label in the sort-order dialog
    bool sqlpodepesquisar = true;
    bool sqlcampochave = false;       ///< the column identifies the record
    bool sqlaceitaordem = false;      ///< the sort-order dialog offers it
    bool SQLChaveUpdate = false;      ///< part of the key of an UPDATE
    bool SQLFiltrouCol = false;       ///< it took part in the last search or its order
    bool lCampoDeOutraTabela = false; ///< the column is a joined table's, with its own alias
    /// The reference chosen in a text box or a combo, searched and saved in place of the value when it is set.
    Oid oid = oid::none;
};

} // namespace korvel
