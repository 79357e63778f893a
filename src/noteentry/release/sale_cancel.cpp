#include "noteentry/release/sale_cancel.h"

#include "datalayer/messages.h"
#include "datalayer/services/operation_log.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "shell/release/release.h"

namespace korvel {

bool fPermitirCancelarVenda(Workstation& ws, const CancelledSale& sale, bool logged)
{
    const QString setting = ws.company.gcliberacancelamentocheckoutecf;
    const bool fromPrinter = sale.module == "ECF";
    if (!(fromPrinter && setting.isEmpty()) && setting != "S")
        return true;

    CurSenha(ws).append({{"TModulo", sale.module},
                         {"TMensagem", fromPrinter ? "Cancelamento de Cupom em aberto" : "Cancelamento de venda"},
                         {"tCor", 2}});
    const QString supervisor = Zozezova(ws, ReleaseKind::TPLIBOPECF);
    if (supervisor.isEmpty())
        return false;
    if (!logged)
        return true;

    const Cursor password =
        query(ws, ws.nhEmpresa, {"select CODSEN, NOMEAUT from SENHVENCAD where CODSEN = ?", supervisor});
    GravaLog(ws, {.codOpera = "C",
                  .opcao = QString{fromPrinter ? "ECF" : "CHECKOUT"} + "/VENDA/CANCELAMENTO",
                  .filial = sale.filial,
                  .numDoc = QString::number(sale.numPed),
                  .referencia = "Venda cancelada autorizada por: " + password.text("CODSEN") + " - " +
                                password.trimmed("NOMEAUT") + " Valor da venda: R$" + sale.value.toString(2),
                  .codClie = sale.codClie,
                  .sistema = fromPrinter ? "ECF" : "CKO"});
    return true;
}

bool Verifica_Produto_Filial(Workstation& ws, const QString& product, const QString& branch, bool quiet)
{
    if (isBlank(product)) {
        programmerBox(ws, "Falta passar o código do produto ou o valor passado é inválido.");
        return false;
    }
    if (isBlank(branch)) {
        programmerBox(ws, "Falta passar a filial ou o valor passado é inválido.");
        return false;
    }
    const bool used =
        query(ws, ws.nhEmpresa,
              {"select CODPRO from ITEMFILEST where CODPRO = ? and FILIAL = ? and UTILIZADO = 0", product, branch})
            .isEmpty();
    if (!used && !quiet)
        aviso(ws, "Este produto não é utilizado nesta filial.");
    return used;
}

} // namespace korvel
