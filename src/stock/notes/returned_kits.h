#pragma once

// A returned kit is taken apart on paper: an exit note (series OM) takes it out of stock again, and an entry note
// (series OC) brings its direct components in. Both are linked to the return, through which they can be undone.
// A kit that is also a component of another stays whole, and is on neither.

#include "fiscal/rules/tax_situation.h"

namespace korvel {

struct KitReturn {
    QString filial;
    QString numNota;         ///< the number to give the notes
    std::int64_t numOrd = 0; ///< the entry note of the return

    // What the returns screen knows of the taxation.
    QString TipoEntra;
    ItemSubstitution substitution;
};

// Each gives the NUMORD of its note, or 0 when no kit was returned.
std::int64_t GeraNFOutrasSaidasMontagemDevolvida(Workstation& ws, const KitReturn& kitReturn);
std::int64_t GeraNFOutrasEntradasMontagemDevolvida(Workstation& ws, const KitReturn& kitReturn);

} // namespace korvel
