#pragma once

// What the notes of kits need to know of the orders and sales that hold them.

#include "datalayer/workstation.h"

namespace korvel {

/// A row of the structure that is reserved for an order item.
struct ReservedPart {
    QString branch;
    std::int64_t item = 0;
    QString kit;
    QString component;
    Decimal quantity;          ///< for the whole item
    Decimal reserved;          ///< the part of it that is reserved already
    std::int64_t naoMonta = 0; ///< 0 assembled, 1 delivered loose
    bool kitIsPreAssembled = false;

    /// It stands for a product that takes part in the assembly as itself.
    bool isOwnProduct() const { return kit == component; }
};

/// The rows of that order number at every branch, by item, kit and component.
std::vector<ReservedPart> reservedParts(Workstation& ws, std::int64_t numPed);

/// A kit on a sale note of an order with kits.
struct SoldKit {
    struct Component {
        QString product;
        Decimal perKit;
    };

    QString item;
    QString kit;
    Decimal quantity;
    std::int64_t numPed = 0;
    bool isComponentOfAnother = false;
    std::vector<Component> components; ///< the direct ones, by code
};

/// In the order of the note's items.
std::vector<SoldKit> soldKits(Workstation& ws, std::int64_t saleNote);

/// Whether the product is an item of the order, and the order keeps its finished kits in reserve.
bool orderReservesKit(Workstation& ws, const QString& branch, std::int64_t numPed, const QString& product);

} // namespace korvel
