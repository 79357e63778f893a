#include "sales/hand_off.h"

#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"

#include <array>

namespace korvel {

namespace {

constexpr std::array orderTables{"ITEMCLICAD", "PEDICLICAD", "PREVCLICAD"};

} // namespace

void readHandOffColumnsAhead(Workstation& ws, Reads& reads)
{
    for (const char* table : orderTables)
        reads.addAhead(SqlSintaxeNRegistros(ws, QString{table}, 0));
}

bool createHandOffCursors(Workstation& ws)
{
    const FailureWatch watch{ws};
    ws.areas.open("ItemCliVen", emptyCursorOf(ws, ws.nhEmpresa, orderTables[0]));
    ws.areas.open("PediCliVen", emptyCursorOf(ws, ws.nhEmpresa, orderTables[1])).append();
    ws.areas.open("PrevCliVen", emptyCursorOf(ws, ws.nhEmpresa, orderTables[2]));
    return !watch.sawFailure();
}

void createTransportCursors(Workstation& ws)
{
    const auto text = Column::text;
    const auto measure = [](const char* name) { return Column::number(name, 9, 3); };
    ws.areas.open("itcarvolu", Cursor{{text("marca", 12), text("numero", 12), measure("quantidade"), text("espec", 6),
                                       measure("pesobruto"), measure("pesoliq")}});
    ws.areas.open("tmptransp", Cursor{{text("codmetra", 2), text("codrote", 2), text("codtran", 3), text("codtran2", 3),
                                       text("pedimpo", 8), text("tiponota", 2), Column::integer("codnatop")}});
}

} // namespace korvel
