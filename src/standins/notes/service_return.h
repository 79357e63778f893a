#pragma once

// The part of a note screen that brings goods back from a service: the service order typed, the list of what is still
// out under it, and the check of the returns once the note is recorded.

#include "framework/framework.h"
#include "noteentry/release/service_orders.h"
#include "standins/notes/recorded_note.h"

namespace korvel {

/// The source of an item that brings goods back, and what is left to bring back of it besides the item itself.
struct ServiceSource {
    QString order; ///< the service order
    QString note;  ///< the source note's number, empty when nothing is left
    QString item;  ///< the source item
    Decimal open;
};

class ServiceReturn {
public:
    /// The source notes of the flow are of that operation type. F9 or the key runs `list`.
    ServiceReturn(Workstation& ws, ServiceFlow flow, const QString& operationType, std::function<void()> list);

    /// The flag, the order and the key that lists its items, in a row of the screen's layout.
    Layout layout();
    /// F9 lists the order's items.
    bool takeKey(QKeyCombination key);

    /// Offers the open items of the service order typed, from the partner's source note typed or else the first that
    /// holds the order, in a list where the quantity to bring back can be lowered; with a product in hand only those of
    /// the product. The items kept are
    /// added to `items` as returns of their source, from item number `nextItem` on. Gives how many were added.
    int offer(Oid partner, std::int64_t numOrd, Cursor& items, int nextItem, const QString& product);
    /// Whether the item that `items` stands on brings goods back while the flag is set.
    bool returns(const Cursor& items) const;
    /// The source of the item that `items` stands on, when it brings goods back while the flag is set. What the note's
    /// other items bring back of the same source is not offered again: they are counted from the note written as it
    /// stands, inside a transaction that is undone once they are, so that nothing of a note is kept before it is
    /// posted.
    std::optional<ServiceSource> sourceOf(const NoteScreen& note, const Cursor& items, NoteSide side, Oid partner);

    /// Whether each returning item of the note, which is written, fits in what is left of its source. Warns of the
    /// first that does not.
    bool fits(const NoteScreen& note, const Cursor& items);
    /// Once the note is posted: closes the source notes that have all come back.
    void close();
    /// Before the recorded note is taken back: opens its source notes again.
    void reopen();

    /// The note's operation brings service goods back.
    bool active = false;

private:
    void point(const Record& item);

    Workstation& ws_;
    ServiceOrderScreen screen_;
    tcheckbox flag_;
    Editor number_{ws_, "", "@!"};
    std::int64_t sourceNote_ = 0; ///< the internal number of the source note, 0 for the first
    Editor sourceNoteBox_{ws_, 0, "99999999"};
    tbutton list_{ws_, "\\<Ordem de serviço (F9)"};
};

} // namespace korvel
