/*
 * Turns an operation code into its Portuguese name through a fixed table, and asks the database
 * only for "RE", whose name depends on the account.
 */
#include "management/asset_operations.h"

#include "datalayer/sql/sql.h"

namespace korvel {

QString Descricao_Operacao_AtF(Workstation& ws, const QString& tcCodOpe, Oid tnOidConta)
{
    static const std::map<QString, QString> names{
        {"IM", "Implantação"},
        {"CM", "Correção Monetária"},
        {"BA", "Baixa Normal do Item"},
        {"BR", "Baixa da Depreciação"},
        {"IN", "Incorporação"},
        {"TE", "Transferência de Entrada"},
        {"TS", "Transferência de Saída"},
        {"IR", "Incorporação de Reserva"},
        {"MR", "Incorporação de Reavaliação"},
    };
    const QString code = tcCodOpe.toUpper();
    // Codes outside the table give an empty text, without a query.
    if (code != "RE") {
        const auto found = names.find(code);
        return found == names.end() ? QString{} : found->second;
    }
    const Cursor account =
        query(ws, ws.nhHv, {"select TIPOREALIZACAO from CONTAATIVOFIXO where RCONTACONTABIL = ?", tnOidConta});
    // Any kind other than 1 or 3 falls to the default name.
    switch (account.integer("TIPOREALIZACAO")) {
    case 1: return "Amortização";
    case 3: return "Exaustão";
    default: return "Depreciação";
    }
}

} // namespace korvel
