#include "lookups/persons/document_box.h"

#include "lookups/persons/person_queries.h"

#include <QKeyEvent>

namespace korvel {

DocumentBox::DocumentBox(Workstation& ws) : tedittext{ws}
{
    setLength(20);
}

Verdict DocumentBox::check()
{
    setValue(maskedDocument(trimmed()));
    return tedittext::check();
}

/// A picture of digits would refuse every correction of a text that has its punctuation already.
void DocumentBox::typeKey(QKeyEvent& event)
{
    const QString typed = event.text();
    if (typed.isEmpty() || !typed.front().isPrint() || typed.front().isDigit())
        tedittext::typeKey(event);
}

} // namespace korvel
