#pragma once

#include "stock/movement/stock_movement.h"

namespace korvel {

/// What a note takes from its operation type. All is empty for a type that does not exist.
struct NoteType {
    QString tpo;
    QString cfo;
    StockRule rule;
    bool goesToAccounting = false;
    bool goesToFiscalBooks = false;
};

enum class TypeReading { AsListed, Afresh };

// These look through any filter on `tipoper`, and leave its filter and its row as they were.
NoteType noteType(Workstation& ws, Oid type, TypeReading reading = TypeReading::AsListed);
NoteType noteType(Workstation& ws, const QString& code);

} // namespace korvel
