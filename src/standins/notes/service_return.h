#pragma once

// The part of a note screen that brings goods back from a service: the service order typed, the list of what is still
// out under it, and the check of the returns once the note is recorded.

#include "framework/framework.h"
#include "noteentry/release/service_orders.h"

namespace korvel {

class ServiceReturn {
public:
    /// The source notes of the flow are of that operation type. F9 or the key runs `list`.
    ServiceReturn(Workstation& ws, ServiceFlow flow, const QString& operationType, std::function<void()> list);

    /// The flag, the order and the key that lists its items, in a row of the screen's layout.
    Layout layout();
    /// F9 lists the order's items.
    bool takeKey(QKeyCombination key);

    /// Offers the open items of the service order typed, from the partner's source notes, in a list where the
    /// quantity to bring back can be lowered; the items kept are added to `items` as returns of their source, from
    /// item number `nextItem` on. Gives how many were added.
    int offer(Oid partner, std::int64_t numOrd, Cursor& items, int nextItem);

    /// Once the note is recorded, unposted: whether each returning item fits in what is left of its source. A false
    /// answer has warned.
    bool fits(const Cursor& items);
    /// Once the note is posted: closes the source notes that have all come back.
    void close();
    /// Before the recorded note is taken back: opens its source notes again.
    void reopen();

    /// The note's operation brings service goods back.
    bool active = false;

private:
    void point(const Row& item);

    Workstation& ws_;
    ServiceOrderScreen screen_;
    tcheckbox flag_;
    Editor number_{ws_, "", "@!"};
    tbutton list_{ws_, "\\<Ordem de serviço (F9)"};
};

} // namespace korvel
