#pragma once

// Shows a note's recorded management allocation again, one value source and chart at a time, read-only in the
// allocation form, with Back and Next to page through them.

#include "management/allocation.h"

namespace korvel {

struct ViewerFlags {
    bool tlConsultarRateio = false;  ///< read-only; without it the form opens for entry, and nothing is recorded
    bool tlAvisar = false;           ///< say so when there is nothing to show (read-only only)
    bool tlTelaSemNavegacao = false; ///< no Back and Next, only the close button (read-only only)
};

/// Fills the three levels, which are empty and in the viewer's layout, from the recorded path rows of one chart
/// (`FILTRODERATEIO_R` with the account's `NOME` and `HIERARQUIAMASCARA` and the fact's value as `ValorRateio`),
/// in the order of their parents. Paths through the same accounts show as one row; a leaf carries its value and share,
/// and a second path to the same leaf account adds nothing.
void SepararRateioGerencialParaConsulta(AllocationTree& tree, const Cursor& recorded);

/// Shows the allocation recorded for the note of `NFSaida` ("S") or `NFEntra`. `plRetornaPagina` is the calling
/// screen's: true when the user went back from the first allocation shown, false when the last one was left by Next.
/// Returns how many allocations were shown.
int ConsultarRateioGerencial(Workstation& ws, const QString& tcEntradaSaida, ViewerFlags flags,
                             const AllocationForm& form, bool& plRetornaPagina);

} // namespace korvel
