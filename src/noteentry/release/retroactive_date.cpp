#include "noteentry/release/retroactive_date.h"

#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/services/server_clock.h"
#include "noteentry/release/release_dialog.h"

namespace korvel {
namespace {

constexpr int daysWithoutRelease = 3;

} // namespace

bool vLiberaNFRetroativa(Workstation& ws, Date pdata, NoteDateUse use)
{
    const Frame frame{ws, "vLiberaNFRetroativa"};
    const FailureWatch watch{ws};
    const Oid branch = ws.areas["filiais"].integer("OID");
    const Decimal dayLimit = numberParameter(ws, "NUM_DIAS_NAO_CALC_RENTABILIDADE", branch);
    const QString control = fObterValorParametro(ws, "PEDESENHA_DTNF_RETROATIVA", ws.company.m_rEmpresa);
    // What could not be read would otherwise let every date through.
    if (watch.sawFailure())
        return false;
    if (!control.startsWith('S', Qt::CaseInsensitive))
        return true;

    if (!dayLimit.isZero() && ws.program.mDataProc - pdata > dayLimit) {
        aviso(ws, "Data do movimento está fora do limite permitido!");
        return false;
    }
    if (use.pexclui_inclui_altera) {
        const Date today = fObterDataHora(ws).date();
        if (today.isEmpty())
            return false;
        if (pdata < today - daysWithoutRelease && !KorwSeDe(ws, RetroactiveRequest{pdata}).MAutoriz)
            return false;
    }
    if (use.pconfirmada && !pdata.isEmpty())
        lowerDateParameter(ws, pdata, "DTULTREN", branch);
    return true;
}

} // namespace korvel
