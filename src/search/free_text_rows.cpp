/*
 * Cuts a text into fixed-width pieces and stores them as an invoice's free-text rows, after
 * counting those it already has.
 */
#include "search/free_text_rows.h"

#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "sales/invoicing/closing/free_text.h"

namespace korvel {

void fInserirTextoLivre(Workstation& ws, const QString& text, std::int64_t numord, int lines, int width)
{
    const Cursor count = query(ws, ws.nhEmpresa, {"select count(*) as N from TEXLIVRFAT where NUMORD = ?", numord});
    const std::int64_t freeLines = lines - count.current().integer("N");
    const QString trimmed = text.trimmed();
    // With 4 lines, 2 of them taken, and width 10, a text of 25 characters loses its last 5.
    for (qsizetype start = 0, line = 0; width > 0 && line < freeLines && start < trimmed.size(); start += width, ++line)
        if (const QString piece = trimmed.mid(start, width); !isBlank(piece))
            insertFreeTextLine(ws, numord, piece);
}

} // namespace korvel
