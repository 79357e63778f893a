#include "datalayer/services/operation_log.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {

void GravaLog(Workstation& ws, const LoggedOperation& operation)
{
    const QString& module = isBlank(operation.sistema) ? ws.program.sistema : operation.sistema;
    insert(ws, "LOGOPERCAD",
           {{"OID", fObterNovoOID(ws)},
            {"NUMORD", operation.numOrd},
            {"ARQUIVO", operation.arquivo.toUpper()},
            {"DATA", fObterDataHora(ws)},
            {"USUARIO", ws.user.m_rUsuario},
            {"CODOPERA", operation.codOpera},
            {"OPCAO", operation.opcao.toUpper()},
            {"FILIAL", operation.filial},
            {"NUMDOC", operation.numDoc},
            {"REFERENCIA", operation.referencia},
            {"CODCLIE", operation.codClie},
            {"CODPRO", operation.codPro},
            {"SIST", module.toUpper()}});
}

} // namespace korvel
