/*
 * Adds rows to the history of lots and turns the situation code of an entry note into the text
 * shown for it.
 */
#include "stock/lots/lot_history.h"

#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"

namespace korvel {

void GravarHistoricoLote(Workstation& ws, const QString& product, const QString& lot, const QString& history)
{
    insert(ws, ws.nhEmpresa, "HISTORICOLOTE",
           {{"CODPRO", product},
            {"LOTEINTERNO", lot},
            {"HISTORICO", history},
            {"DATA", fObterDataHora(ws)},
            {"USUARIO", ws.user.m_rUsuario}});
}

QString Descricao_Situacao_Lote_NF(const QString& situation)
{
    // Only this test trims; the lookup below takes the code as it came.
    if (situation.trimmed().isEmpty())
        return "A Nota não Possui Itens com Controle de Lote";
    static const QHash<QString, QString> steps{
        {"1", "Aguardando Entrada de Dados de Lote"}, {"2", "Aguardando Emissão de Etiquetas"},
        {"3", "Aguardando Conferência de Entradas"},  {"4", "Entrada Conferida"},
        {"5", "Em Processo de Entrada de Lote"},
    };
    // A code that is not in the table gives the hash's default value, an empty text.
    return steps.value(situation);
}

} // namespace korvel
