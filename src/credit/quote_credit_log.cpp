/*
 * Writes one row to LOGORCAMENTO per call, copying the customer's data and the order number from
 * the header record; TIPO becomes ORC for a quote and CRE for a credit sale.
 */
#include "credit/quote_credit_log.h"

#include "datalayer/sql/sql.h"

namespace korvel {

void logOrcamentoCrediario(Workstation& ws, const Record& pedicli, OrderEvent event, const QString& description)
{
    insert(ws, ws.nh, "LOGORCAMENTO",
           {{"CODCLIE", pedicli["CODCLIE"]},
            {"RAZAOCLI", pedicli["RAZAOCLI"]},
            {"CGC", pedicli["CGCCLI"]},
            {"NUMPED", pedicli["NUMPED"]},
            {"TIPO", event == OrderEvent::Quote ? "ORC" : "CRE"},
            {"USUARIO", ws.user.m_rUsuario},
            {"DATA", ws.program.mDataProc},
            {"DESCRICAO", description}});
}

} // namespace korvel
