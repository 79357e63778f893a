#pragma once

// What the items of an invoice come to as a whole.

#include "fiscal/invoice/data/items.h"

namespace korvel::invoice {

/// `mitemmens`: the codes of the legal messages that the items and their classifications carry, as first met, and no
/// more than the body has lines. Only an invoicing operation that is issued at once has any.
QStringList messageCodes(const Invoice& invoice, const Items& items);
/// The message of the item's classification, which counts only under the new legislation.
QString classificationMessageOf(const Invoice& invoice, const Item& item);

/// `mqtdeitem`: the lines of items, of their texts and of the messages. Lot lines are not known yet.
int bodyLineCount(const Invoice& invoice, const Items& items, const QStringList& messages);

/// Whether the customer has the Suframa benefit and an item qualifies for it: imported goods do not.
bool getsSuframaTreatment(const Invoice& invoice, const Items& items);

/// `mcf`: in ascending order, the first twenty fiscal classifications of the items that are not pre-printed on the
/// form. Items refer to them by letter.
QStringList PreencheCF(const Invoice& invoice, const Items& items);

} // namespace korvel::invoice
