#include "datalayer/services/occurrence_log.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "platform/system/station.h"
#include "platform/value/text.h"

#include <QFile>
#include <QScopedValueRollback>

namespace korvel {

namespace {

constexpr int longestLine = 254;

struct Logs {
    bool isTracingError = false;
    std::optional<bool> glExisteTabelaLog;
};

/// Before the login there is no processing date yet.
Date dayOf(const Workstation& ws)
{
    return ws.program.mDataProc.isEmpty() ? Date{ws.clock->now().date()} : ws.program.mDataProc;
}

QString userOf(const Workstation& ws)
{
    return isBlank(ws.user.p_usuario) ? "Indeterminado" : ws.user.p_usuario.trimmed();
}

QStringList heading(const Workstation& ws)
{
    const QString stars{29, QChar{'*'}};
    // A cash desk is known by a reference only, which the listing of the variables shows.
    return {stars + " OCORRÊNCIA " + stars,
            dayOf(ws).toShortText() + " - " + ws.clock->now().toString("hh:mm:ss") +
                " - Sistema: " + ws.program.cNomeSistema + " - Versão: " + ws.program.mVersaoW,
            "Caixa: Indeterminado - Usuario: " + userOf(ws)};
}

QStringList messageLines(const QString& message)
{
    const QString text = message.trimmed().replace('\r', "\r\n");
    QStringList lines;
    for (qsizetype start = 0; start < text.size(); start += longestLine)
        lines << text.mid(start, longestLine);
    return lines;
}

QStringList callStackLines(const CallStack& stack)
{
    QStringList lines{"PROGRAMAS CHAMADOS"};
    for (auto level = std::ssize(stack); level >= 1; --level) {
        const CallLevel& call = stack[level - 1];
        const QString kind = call.kind == CallLevel::Kind::Procedure ? "PROCEDURE " : "";
        lines << blanks(5) + StrZero(QString::number(level), 2) + " - " + kind + call.name.toUpper() + ' ' +
                     call.where.file_name();
    }
    return lines;
}

QStringList cursorLines(Workstation& ws)
{
    QStringList lines{"Cursores abertos (selecionado: " + ws.areas.selectedAlias() + "):"};
    for (const QString& alias : ws.areas.aliases()) {
        if (alias.isEmpty())
            continue;
        const Cursor& cursor = ws.areas[alias];
        QString line = blanks(2) + alias.leftJustified(20) + ' ' + ws.areas.sourceOf(alias).leftJustified(20) +
                       QString{" registro %1 de %2"}.arg(cursor.rowNumber()).arg(cursor.rowCount());
        if (cursor.order() > 0)
            line += ", ordem " + cursor.indexes()[cursor.order() - 1].keyText;
        lines << (cursor.filter() ? line + ", com filtro" : line);
    }
    return lines;
}

QStringList variableLines(const Workstation& ws)
{
    const ColumnValues variables{{"sistema", ws.program.sistema},
                                 {"vt_executavel", ws.program.vt_executavel},
                                 {"mDataProc", ws.program.mDataProc},
                                 {"lgem_contingencia", ws.program.lgem_contingencia},
                                 {"sServidor", ws.server.sServidor},
                                 {"sBancoUnico", ws.server.sBancoUnico},
                                 {"m_nOidAtual", ws.server.m_nOidAtual},
                                 {"m_nUltimoOid", ws.server.m_nUltimoOid},
                                 {"sEstacao", ws.session.sEstacao},
                                 {"m_rSessaoDeUso", ws.session.m_rSessaoDeUso},
                                 {"m_rSessaoAplicativo", ws.session.m_rSessaoAplicativo},
                                 {"m_rUsuario", ws.user.m_rUsuario},
                                 {"m_sUsuario", ws.user.m_sUsuario},
                                 {"mGrupUsu", ws.user.mGrupUsu},
                                 {"mLocUsua", ws.user.mLocUsua},
                                 {"m_sConjuntoFilialAutorizada", ws.user.m_sConjuntoFilialAutorizada},
                                 {"m_rEmpresa", ws.company.m_rEmpresa},
                                 {"mEmprAtiv", ws.company.mEmprAtiv},
                                 {"m_rFilialDefault", ws.branch.m_rFilialDefault},
                                 {"mFilUsua", ws.branch.mFilUsua},
                                 {"mserie", ws.branch.mserie},
                                 {"mMoedaAtiv", ws.masks.mMoedaAtiv},
                                 {"mCodTerm", ws.printing.mCodTerm},
                                 {"op", ws.menu.op},
                                 {"ops", ws.menu.ops},
                                 {"opcao", ws.menu.opcao},
                                 {"currentobj", ws.menu.currentobj},
                                 {"glECF", ws.ecf.glECF},
                                 {"nNordVen", ws.ecf.nNordVen ? Value{*ws.ecf.nNordVen} : Value{}}};
    constexpr char typeLetters[] = "XLNCDT";
    QStringList lines{"Variáveis:"};
    for (const auto& [name, value] : variables)
        lines << blanks(2) + name.leftJustified(30) + typeLetters[static_cast<int>(value.type())] + blanks(2) +
                     value.describe();
    return lines;
}

void traceError(Workstation& ws)
{
    // When the server is down the trace row fails too, and that failure is logged in its turn.
    bool& isTracing = ws.component<Logs>().isTracingError;
    if (!ws.ecf.nNordVen || isTracing)
        return;
    const QScopedValueRollback tracing{isTracing, true};
    fGravarLogECF(ws, *ws.ecf.nNordVen,
                  "**ERRO** Arquivo de ocorrencia " + occurrenceFileName(ws) + " - Usuario " + userOf(ws) +
                      " - Máquina " + computerName());
}

bool hasTraceTable(Workstation& ws)
{
    std::optional<bool>& known = ws.component<Logs>().glExisteTabelaLog;
    if (!known) {
        const FailureWatch watch{ws};
        const bool exists = tableExists(ws, handleOf(ws, "LOGCUPOM"), "LOGCUPOM");
        if (!watch.sawFailure())
            known = exists;
    }
    return known.value_or(false);
}

} // namespace

QString occurrenceFileName(const Workstation& ws)
{
    return dayOf(ws).toDigits() + ".OCOR";
}

void LOGERRO(Workstation& ws, const QString& message)
{
    recordOccurrence(ws, message);
    ws.component<Printers>().abort();
}

void recordOccurrence(Workstation& ws, const QString& message)
{
    traceError(ws);

    QStringList lines = heading(ws) + messageLines(message) + callStackLines(ws.callStack);
    lines << "" << blanks(17) + "SEGUE ABAIXO INFORMAÇÕES QUE PODERÃO SER ÚTEIS"
          << blanks(17) + QString{46, QChar{'='}};
    lines << cursorLines(ws) << variableLines(ws);

    // One write, so that the blocks of two programs in one folder do not mingle.
    const QByteArray block = toWindows1252(QString{"\r\n" + lines.join("\r\n")});
    QFile file{ws.path(occurrenceFileName(ws))};
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || file.write(block) != block.size())
        Mens(ws, "Não foi possível gravar o arquivo de ocorrências " + occurrenceFileName(ws) + ".");
}

void fGravarLogECF(Workstation& ws, std::int64_t sale, const QString& text)
{
    if (ws.ecf.glECF && hasTraceTable(ws))
        insert(ws, "LOGCUPOM",
               {{"NORDVEN", sale}, {"DATAHORA", fObterDataHora(ws)}, {"DESCRICAO", text.trimmed().left(longestLine)}});
}

} // namespace korvel
