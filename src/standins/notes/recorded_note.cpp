#include "standins/notes/recorded_note.h"

#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

struct Tables {
    const char* header;
    const char* items;
    const char* partner;
};

Tables tablesOf(NoteSide side)
{
    return side == NoteSide::Entry ? Tables{"NFENTRACAD", "ITNFENTCAD", "CODFOR"}
                                   : Tables{"NFSAIDACAD", "ITNFSAICAD", "CODCLIE"};
}

} // namespace

void recordNote(Workstation& ws, const NoteScreen& note, const Cursor& items, NoteSide side)
{
    const Tables tables = tablesOf(side);
    ColumnValues header{{"NUMORD", note.mnumord},
                        {"FILIAL", note.mfilial},
                        {"NUMNOTA", note.mnumnota},
                        {"TPO", side == NoteSide::Entry ? note.mtpo : note.tiposaida},
                        {tables.partner, side == NoteSide::Entry ? note.mcodfor : note.mcodclie},
                        {"DTEMIS", note.mdtemis},
                        {"EST", note.mest},
                        {"NUMPED", note.mnumped},
                        {"VALCONTAB", note.mvalcontab},
                        {"DESCONTO", note.mdesconto}};
    if (side == NoteSide::Entry)
        header.push_back({"DTCHEG", note.mdtcheg});
    insert(ws, ws.nhEmpresa, tables.header, header);

    const Cursor recorded = emptyCursorOf(ws, ws.nhEmpresa, tables.items);
    for (const Row& item : items) {
        ColumnValues values = item.values();
        // Only the table's own columns: the screen's grid may show more.
        std::erase_if(values, [&](const ColumnValue& value) { return !recorded.has(value.column); });
        insert(ws, ws.nhEmpresa, tables.items, values);
    }
}

void postNote(Workstation& ws, std::int64_t numOrd, NoteSide side)
{
    update(ws, ws.nhEmpresa, tablesOf(side).header, {{"ATUALIZ", 1}}, {"NUMORD = ?", numOrd});
}

void eraseNote(Workstation& ws, std::int64_t numOrd, NoteSide side)
{
    const Tables tables = tablesOf(side);
    if (side == NoteSide::Entry)
        execute(ws, ws.nhHv, {"delete from COMPOSICAO where KVNUMORD = ?", numOrd});
    execute(ws, ws.nhEmpresa, {QString{"delete from %1 where NUMORD = ?"}.arg(tables.items), numOrd});
    execute(ws, ws.nhEmpresa, {QString{"delete from %1 where NUMORD = ?"}.arg(tables.header), numOrd});
}

} // namespace korvel
