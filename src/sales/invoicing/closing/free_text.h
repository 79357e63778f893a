#pragma once

// The free-text area of an invoice: one row of TEXLIVRFAT for each printed line.

#include "sales/invoicing/run.h"

namespace korvel {

/// One row of the area. The cutting of a text into rows is the caller's.
void insertFreeTextLine(Workstation& ws, std::int64_t numOrd, const QString& line);

/// Stores the carry and the line, up to their first line break, as one row, and leaves what follows the break in the
/// carry for the next call. When both are blank nothing happens.
void fGravar_Texto_Livre(Workstation& ws, std::int64_t numOrd, const QString& line, QString& lcTextNextLine);

enum class WhenNothingTyped { LeaveEmpty, UseOrderObservation };

/// Stores the lines typed for the sale or, for a coupon, the line that names it.
void writeFreeText(const InvoiceRun& run, const Invoice& invoice, WhenNothingTyped fallback);

/// Stores the texts of the legal messages of the stored items, where the branch prints them in this area.
void writeLegalMessages(const InvoiceRun& run, const Invoice& invoice, const Cursor& items);

/// The legal messages of an item: its own, and that of its fiscal classification. Either may be empty.
struct ItemMessages {
    QString own;
    QString ofClass;
};

/// Each code once, and at most that many, in the order in which invoices have always listed them: each place goes to
/// the last code met that has none yet.
QStringList listMessages(const std::vector<ItemMessages>& items, int places);

/// "000456/001", from a row of `Requisicao`.
QString couponName(const Record& coupon);

} // namespace korvel
