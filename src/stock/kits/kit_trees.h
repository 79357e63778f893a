#pragma once

// A kit (conjunto) is a product made of others, which may be kits too. Its tree is laid out as rows, depth first:
// `nivel` is 1 for the kit's own row, 2 for its components and so on, and `Alinhamento` is the indented product key.
// A tree takes the same few statements whatever its size.

#include "datalayer/workstation.h"

namespace korvel {

/// Opens and selects, under a free alias, the structures of the kits whose PRODCONEST rows meet the condition:
/// `{"CODPRO = ?", kit}`. Without a condition it lists all, each with its own row. Quantities are per unit of the
/// parent. A kit that holds itself ends at level 99. False after a programmer's message or a failed read.
///
/// Columns: codpro, codinterno, quant, percentual, NaoMonta, Especifica, Alinhamento, Conjunto, DESCR, Mostra, nivel,
/// and Arvore and RegConj for the kit dialog to fill.
bool GeraConjunto(Workstation& ws, const QString& alias, const Statement& condition = {}, bool plMostra = false);

struct ReservedTreeRequest {
    QString filial;
    std::int64_t numPed = 0;
    std::int64_t item = 0;      ///< 0 for every item, each with its own row
    bool plMostra = false;      ///< begin with the item's own row
    bool plSelQuantEst = false; ///< fill QuantEst with the branch's fiscal stock
};

/// The same for the structure that is reserved for an order, with that order's quantities.
///
/// Columns: Filial, numped, codpro, codinterno, DESCR, QuantConj, QuantReserv, QuantDisp, QuantPed, ITEM, NaoMonta,
/// Alinhamento, StatusP, unid, nivel, QuantEst.
bool GeraConjuntoReserva(Workstation& ws, const QString& alias, const ReservedTreeRequest& request);

/// Which parts of an order are checked.
enum class AssemblyFilter { All, Assembled, Loose };

/// Whether the branch has the stock for an order's product, reservations aside. For a kit, whatever the quantity, that
/// is the fiscal stock of each leaf of the item's reserved tree; item 0 stands for the first one with the product.
/// False also after a programmer's message or a failed read.
bool ConfirmaEstoqueDisponivel(Workstation& ws, const QString& filial, std::int64_t numPed, const QString& product,
                               Decimal quantity, AssemblyFilter filter = AssemblyFilter::All, std::int64_t item = 0);

} // namespace korvel
