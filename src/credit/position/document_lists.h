#pragma once

// The lists of a customer's paid and open receivables, in the cursor `arqinteg`. However long a list is, it is read
// with a few statements.

#include "datalayer/workstation.h"

namespace korvel {

/// Opens `arqinteg` anew, empty, and selects it.
Cursor& Criar_Cursor_ArqInteg(Workstation& ws);

/// Whether a row of `arqinteg` is still to be paid.
bool isOpenDocument(const Record& row);

// The two texts of `situacaoprotesto`.
inline constexpr auto atNotaryText = "Em Cartório";
inline constexpr auto protestedText = "Em Protesto";

/// The usual condition of the lists and of the credit position. Any other may use the columns that `CONTAARECEBER_R`
/// and `DOCDEORIGEM_R` share, without a prefix.
Statement addressedTo(Oid customer);

/// Appends the paid receivables in order of payment, with the charges, discounts and credits paid with them.
/// Returns the total paid.
Decimal Buscar_Documentos_Quitados(Workstation& ws, const Statement& condition);

struct OpenTotals {
    Decimal mValDupl;  ///< the open balance
    Decimal mJurosRec; ///< the charges on it
};

/// Whether open rows get their sale, seller and collection data at once, or later from `completeOpenDocuments`.
enum class DocumentDetails { Now, Later };

/// Appends the open receivables in order of due date, with their charges and discounts at the processing date.
OpenTotals Buscar_Documentos_Em_aberto(Workstation& ws, const Statement& condition, DocumentDetails details);

/// Gives the open rows their details, and leaves the cursor filtered to them.
OpenTotals completeOpenDocuments(Workstation& ws);

} // namespace korvel
