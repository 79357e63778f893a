#pragma once

// Goods that travel for a service go out on one note and come back on another. A returning item points to the item
// of the source note that it brings back, and a source note is closed once all of it has come back.

#include "datalayer/workstation.h"

namespace korvel {

enum class ServiceFlow {
    OthersGoodsBack, ///< an exit note returns what the store received for service on an entry note
    OwnGoodsBack,    ///< an entry note brings back what the store sent out for service on an exit note
};

/// What the service-order procedures read of the note screen.
struct ServiceOrderScreen {
    ServiceFlow flow = ServiceFlow::OthersGoodsBack;
    std::int64_t mNumOrd = 0; ///< the returning note, whose header is recorded
    Oid partner = 0;          ///< `MCodClie` on the exit screen, `MCodFor` on the entry screen
    QString operationType;    ///< of the source notes: `gcTpo_Entrada_Terceiros` or `gcTpo_Saida_Empresa`
    QString mNumOS;
    QString MCodPro;
    // The current row of the screen's items: the source it points to, and its own number.
    std::int64_t sourceNumOrd = 0;
    QString sourceItem;
    QString item;

    /// The open items that `SelecionaOS` found.
    Cursor CurOrdemServico;
};

enum class ServiceSelection {
    Items,       ///< the service order's items on the source note
    Item,        ///< those of the product in hand
    AlteredItem, ///< the source item of the item being altered, which does not count against itself
};

/// Lists the open source items of the service order, each with what is left to return. With no source note, the
/// first note that holds the service order is taken.
bool SelecionaOS(Workstation& ws, ServiceOrderScreen& screen, ServiceSelection selection, std::int64_t sourceNote);

enum class OpenCheck {
    Item, ///< the returns of the current item's source item, pending ones included, fit in it
    Note, ///< the source note still has something that posted returns have not brought back
};
bool Verifica_OS_Em_Aberto(Workstation& ws, const ServiceOrderScreen& screen, OpenCheck check);

/// After the returning note is saved, marks each of its source notes as all returned or open. Without `check`, every
/// source note is open again.
bool Mudar_Situacao_OS(Workstation& ws, ServiceOrderScreen& screen, bool check);

} // namespace korvel
