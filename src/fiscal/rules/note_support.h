#pragma once

// Small services of the programs that enter, change and delete notes.

#include "datalayer/workstation.h"
#include "platform/sql/statement.h"

namespace korvel {

/// Refuses, with a warning, a date that the branch's last average-cost update has closed. `operation` ends the
/// warning: "incluída", "cancelada".
bool ValidarDataCustoMedio(Workstation& ws, Oid branch, Date date, const QString& operation);

/// What the management movements of a note point to: its origin document and, where that document is the sale's,
/// which several invoices share, the note's number as well.
struct AllocationOrigin {
    Oid document = oid::none;
    QString number; ///< empty when every movement of the document belongs to the note

    bool exists() const { return isSet(document); }
    /// "RORIGEM = ?", and "DOCUMENTO = ?" with a number, over the movements of `alias`.
    Statement condition(const QString& alias) const;
};

/// The origin of a note from its header row (`OIDDOCDEORIGEM`, `NUMNOTA` and, on an exit note, `NORDVEN`). A note
/// of the checkout has no origin document of its own: it has its sale's.
AllocationOrigin allocationOrigin(Workstation& ws, const Record& header);
/// The same for the recorded note of that kind ("E" entry, "S" exit) and internal number; none when it is not on
/// file.
AllocationOrigin allocationOrigin(Workstation& ws, std::int64_t numOrd, const QString& kind);

/// How many management movements are recorded for the note.
int allocatedMovements(Workstation& ws, const AllocationOrigin& origin);

/// Deletes the management movements of an entry ("E") or exit ("S") note, and counts them; -1 for any other kind.
int ExcluirRateioGerencial(Workstation& ws, std::int64_t numOrd, const QString& kind);

/// What a note's operation type says of goods that travel for service.
struct ServiceGoodsFlags {
    bool gltpo_saida_produtos_terceiros = false;
    bool gltpo_saida_produtos_empresa = false;
    bool gltpo_entrada_produtos_empresa = false;
    bool gltpo_entrada_produtos_terceiros = false;
};

enum class StandardText {
    Stored,     ///< from VENDATEXTOPADRAO
    BeingEdited ///< from the screen's work area `CurTextoPadrao`
};

/// On a note with any of those flags, gives the current row of `items`, if it is a text item, the five description
/// lines of its standard text.
void Buscar_Texto_Padrao_Venda(Workstation& ws, std::int64_t numOrd, const QString& item, Cursor& items,
                               StandardText source, const ServiceGoodsFlags& flags);

/// Whether a document type is the sought one or lies below it. The tree is read once in a run.
bool fProcura_Doc_Descendencia(Workstation& ws, Oid type, Oid sought);

/// Of an order of the working branch: what is paid at the sale under a cash plan, otherwise what is due later.
Decimal GetValFinanciado(Workstation& ws, std::int64_t order);

} // namespace korvel
