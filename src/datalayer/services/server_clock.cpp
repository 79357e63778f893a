/*
 * Asks the database server for its time anew on each call; the other two functions cut their time
 * of day from that answer.
 */
#include "datalayer/services/server_clock.h"

#include "datalayer/sql/sql.h"

namespace korvel {

DateTime fObterDataHora(Workstation& ws)
{
    const Cursor now = ws.server.isOracle() ? query(ws, ws.nhHv, "select SYSDATE as dDataHora from DUAL")
                                            : query(ws, ws.nh, "select GETDATE() as dDataHora");
    return now.dateTime("dDataHora");
}

QString fObterHora(Workstation& ws)
{
    return fObterDataHora(ws).timeText();
}

DateTime processingMoment(Workstation& ws)
{
    // The two parts are independent: mDataProc may lie on another day than the server's.
    return {ws.program.mDataProc, fObterDataHora(ws).time()};
}

} // namespace korvel
