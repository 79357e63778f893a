#include "shell/program/run_program.h"

#include "datalayer/printers.h"
#include "datalayer/sql/connections.h"
#include "framework/application.h"
#include "framework/forms/widget_prompts.h"
#include "shell/access/session_timer.h"
#include "shell/access/sessions.h"
#include "shell/errors/error_handler.h"
#include "shell/errors/hot_keys.h"
#include "shell/program/main_window.h"

#include <QApplication>
#include <QDir>

#include <cstring>

namespace korvel {
namespace {

constexpr int abandoned = 1;

/// Runs the work, and turns each way out of it into an exit code.
int exitCodeOf(const std::function<void()>& work)
{
    try {
        try {
            work();
            return 0;
        } catch (const RuntimeError& error) {
            raiseError(error);
        } catch (const std::exception& error) {
            raiseError(ErrorCode::Unexpected, error.what());
        }
    } catch (const EndProgram& end) {
        return end.exitCode;
    } catch (const Unwind&) {
        // The main program has nothing left to do.
    } catch (const std::exception& unhandled) {
        qCritical("%s", unhandled.what());
    }
    return abandoned;
}

} // namespace

int runProgram(int argc, char** argv, const QString& mainProgram, const ProgramBody& body, std::source_location where)
{
    int qtArguments = std::min(argc, 1);
    const QApplication application{qtArguments, argv};
    setUpApplication();

    WidgetPrompts prompts;
    Workstation ws{QDir::currentPath(), prompts};
    // The start-up would wait longest for these, one after another; now they come while it makes its first steps.
    const std::jthread fonts = readFontsInAdvance();
    openConnectionsEarly(ws);
    prompts.attach(ws);
    prompts.setMainWindow(&ws.component<MainWindow>());
    ws.component<Printers>().listOnceIdle();
    return runMainProgram(ws, mainProgram, body, where);
}

int runMainProgram(Workstation& ws, const QString& mainProgram, const ProgramBody& body, std::source_location where)
{
    ws.program.mainProgram = mainProgram;
    const Frame frame{ws, mainProgram, CallLevel::Kind::Program, where};
    const ErrorHandlerScope errors{[&ws](const RuntimeError& error) { return RotErro(ws, error); }};
    bindHotKeys(ws);

    const int exitCode = exitCodeOf([&] { body(ws); });
    ws.component<ttimerchecksessao>().stop();
    // A run that stayed open would let a later program join its session without a password.
    const int closingCode = exitCodeOf([&] { fTerminarSessao(ws); });
    return exitCode != 0 ? exitCode : closingCode;
}

std::optional<QString> argumentAt(int argc, char** argv, int position)
{
    return position < argc ? std::optional{QString::fromLocal8Bit(argv[position])} : std::nullopt;
}

std::optional<QString> takeSecretArgument(int argc, char** argv, int position)
{
    std::optional<QString> secret = argumentAt(argc, argv, position);
    if (secret)
        std::memset(argv[position], 0, std::strlen(argv[position]));
    return secret;
}

} // namespace korvel
