#pragma once

// One item of a note, chosen in the note's grid: what it is, what is left of the source of goods that it brings back
// from a service, and the components of its cost on an entry note.

#include "framework/framework.h"
#include "noteentry/purchasing/cost_composition.h"
#include "standins/notes/note_host.h"
#include "standins/notes/service_return.h"

namespace korvel {

/// What the item's form shows besides the item itself.
struct NoteItemParts {
    /// The item brings goods back and the note is not posted: the quantity can be changed, to more than 0.
    std::optional<ServiceSource> source;
    /// The entry note's components, which the form narrows to the item's while it is open; F6 turns the item's
    /// percentages into amounts at its price.
    NoteComposition* composition = nullptr;
    QString branch; ///< the note's
};

/// The item that `items` stands on. OK keeps the quantity typed.
class NoteItemForm : public tformmov {
public:
    NoteItemForm(Workstation& ws, Cursor& items, NoteItemParts parts);
    ~NoteItemForm() override;

private:
    void convert();

    Cursor& items_;
    const int row_;
    const bool returns_;
    ServiceSource source_;
    NoteComposition* composition_;
    RowPredicate noteFilter_; ///< the composition's filter before the form narrowed it

    QString item_, code_, description_, unit_;
    Decimal quantity_, price_;
    Decimal returning_; ///< the quantity typed
    ShownText itemShown_{item_, 5};
    ShownText codeShown_{code_, 6};
    ShownText descriptionShown_{description_, 35};
    ShownText unitShown_{unit_, 3};
    Shown quantityShown_{quantity_, "999,999.999"};
    Shown priceShown_{price_, "999,999,999.99"};

    ShownText order_{source_.order, 12};
    ShownText sourceNote_{source_.note, 13};
    ShownText sourceItem_{source_.item, 5};
    Shown open_{source_.open, "999,999.999"};
    Editor returned_{ws, 0, "999,999.999"};

    Grid components_{ws};
    tbutton convert_{ws, "\\<Converter percentuais em valores (F6)"};
};

} // namespace korvel
