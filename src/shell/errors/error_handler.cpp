#include "shell/errors/error_handler.h"

#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "datalayer/services/occurrence_log.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/road.h"
#include "framework/protocol/form_stack.h"
#include "shell/program/main_window.h"

#include <QGuiApplication>

#include <csignal>
#include <ranges>

namespace korvel {
namespace {

constexpr int mainProgramLevel = 1;

struct HandlerState {
    int nErro = 0; ///< turns of the file-in-use cycle; a success does not reset it
    bool isOff = false;
};

bool namesTheTable(ErrorCode code)
{
    using enum ErrorCode;
    return code == RecordOutOfRange || code == RecordNotInIndex || code == NoIndexOrder || code == IndexMismatch ||
           code == UnknownIndex;
}

/// The innermost program on the call stack, by its name without the folder that an outside program is called in:
/// "KORWSAID". Without a program, the outermost routine.
QString programOf(const CallStack& stack)
{
    const auto isProgram = [](const CallLevel& call) { return call.kind == CallLevel::Kind::Program; };
    const auto program = std::ranges::find_if(stack | std::views::reverse, isProgram);
    const QString name = program != stack.rend() ? program->name : stack.empty() ? QString{} : stack.front().name;
    return name.section('\\', -1).toUpper();
}

QString reportOf(Workstation& ws, const RuntimeError& error)
{
    QStringList lines{
        QString{"Programa...:   %1     Linha: %2"}.arg(programOf(ws.callStack)).arg(error.where.line(), 5)};
    if (!ws.callStack.empty() && ws.callStack.back().kind == CallLevel::Kind::Procedure)
        lines << "Função.....:   " + ws.callStack.back().name.toUpper();
    lines << "Mensagem...:   " + error.message +
                 QString{"      Nº da ocorrência: %1"}.arg(static_cast<int>(error.code), 4);

    if (const QString alias = ws.areas.selectedAlias(); namesTheTable(error.code) && !alias.isEmpty()) {
        const QString source = ws.areas.sourceOf(alias);
        lines << "Tabela.....:   " + (source.isEmpty() ? alias : source);
    }
    return lines.join('\r');
}

void showOccurrence(Workstation& ws, const QString& report)
{
    ws.prompts.ask(
        {report, " Tabela de Ocorrência, Anote: Programa, Linha, Função e a Mensagem", MessageBox::Icon::Exclamation});
}

int levelOfTheMenu(const CallStack& stack)
{
    const auto checkoutLoop = std::ranges::find_if(stack, [](const CallLevel& call) {
        return call.name.contains("CKOCHECK", Qt::CaseInsensitive) ||
               call.name.contains("ECFCHECK", Qt::CaseInsensitive);
    });
    return checkoutLoop == stack.end() ? mainProgramLevel : static_cast<int>(checkoutLoop - stack.begin()) + 1;
}

[[noreturn]] void returnTo(Workstation& ws, int level)
{
    ws.component<MainWindow>().enableMenu(true);
    ws.component<FormStack>().releaseAll();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    Mens(ws, {});
    throw Unwind{level};
}

/// Tells whether there was a print in progress.
bool abortPrint(Workstation& ws, const QString& report)
{
    auto& printers = ws.component<Printers>();
    if (!printers.isPrinting())
        return false;
    printers.abort("IMPRESSAO ABORTADA COM ERRO !!!\r" + report);
    aviso(ws, "Impressão abortada com erro!");
    return true;
}

Recovery reportFault(Workstation& ws, const RuntimeError& error)
{
    ++ws.failures;
    const LocksReleased released{ws};
    const QString report = reportOf(ws, error);

    if (isDevelopmentRun()) {
        showOccurrence(ws, report);
        ws.component<HandlerState>().isOff = true;
        ActiveDebug();
        return Recovery::GoOn;
    }

    const bool wasPrinting = abortPrint(ws, report);
    showOccurrence(ws, report);
    LOGERRO(ws, report);
    if (wasPrinting || SimNao(ws, "Voltar para o Menu?"))
        returnTo(ws, levelOfTheMenu(ws.callStack));
    return Recovery::GoOn;
}

/// Shows the notice for a second, in which Esc gives up.
Recovery retryAfterNotice(Workstation& ws, const QString& notice)
{
    if (!ws.component<Printers>().isPrinting())
        Mens(ws, notice);
    if (ws.prompts.waitForEscape(std::chrono::seconds{1}))
        returnTo(ws, mainProgramLevel);
    Mens(ws, {});
    return Recovery::Retry;
}

/// A silent wait and a notice take turns.
Recovery waitForFile(Workstation& ws)
{
    int& nErro = ws.component<HandlerState>().nErro;
    if (++nErro < 2) {
        Espera(ws, 5);
        return Recovery::Retry;
    }
    nErro = 0;
    const QString file = PArq(ws).isEmpty() ? ws.areas.selectedAlias() : PArq(ws);
    return retryAfterNotice(ws, "Arquivo " + file.right(11).toUpper() +
                                    " já está em uso por outro usuário.\r\rAguarde ou ESC para retornar.");
}

} // namespace

Recovery RotErro(Workstation& ws, const RuntimeError& error)
{
    if (ws.component<HandlerState>().isOff)
        throw error;

    using enum ErrorCode;
    switch (error.code) {
    case Ignorable: return Recovery::GoOn;
    case FileInUse:
    case AccessDenied: return waitForFile(ws);
    case RecordInUse:
    case RecordNotLocked: return retryAfterNotice(ws, "Registro já em uso por outro usuário. Aguarde.");
    case PrinterNotReady:
        if (!ws.printing.gcErroBoleta)
            return reportFault(ws, error);
        ws.printing.gcErroBoleta = "S";
        return Recovery::GoOn;
    default: return reportFault(ws, error);
    }
}

bool isDevelopmentRun()
{
    return !qEnvironmentVariableIsEmpty("KORVEL_DEBUG");
}

void ActiveDebug()
{
    if (!isDevelopmentRun())
        return;
    // A debugger stops at the signal although the program ignores it.
    const auto handler = std::signal(SIGINT, SIG_IGN);
    std::raise(SIGINT);
    std::signal(SIGINT, handler);
}

} // namespace korvel
