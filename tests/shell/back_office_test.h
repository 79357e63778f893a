#pragma once

#include "datalayer/connection_container.h"
#include "shell/back_office/kvinic.h"
#include "shell/program/outside_programs.h"
#include "shell/program/run_program.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// A workstation on which nothing has run yet.
class BackOfficeTest : public testing::Test {
protected:
    BackOfficeTest()
    {
        ws.program.sistema = "uti";
        ws.component<OutsidePrograms>().costAgentMaker = [] { return nullptr; };
    }

    /// Runs a whole program around the command, and gives its exit code.
    int run(std::function<void()> command, std::optional<QString> password = "demo",
            BackOfficeProgram::Kind kind = BackOfficeProgram::Kind::Form)
    {
        const Connector tapped = [this](const QString& name) {
            Connected connected = connectNamed(ws.folder, name, ws.clock);
            connected.handle = wiretap.tap(connected.handle);
            return connected;
        };
        return runMainProgram(ws, "ferramenta", [&](Workstation&) {
            kvinic(ws, {"Ferramenta", kind, command, password, tapped});
        });
    }
    /// For a start-up that must not get as far as its command.
    static void never() { ADD_FAILURE() << "The command ran."; }

    std::int64_t sessions(int situation)
    {
        return store.value({"select count(*) from SESSAODEUSO where SITUACAO = ?", situation}).integer();
    }
    QString occurrences() const
    {
        QFile file{ws.path("20250310.OCOR")};
        return file.open(QIODevice::ReadOnly) ? fromWindows1252(file.readAll()) : QString{};
    }

    Store store;
    ScriptedPrompts prompts;
    Wiretap wiretap;
    Workstation ws{store.folder(), prompts, store.clock};
    FormDriver user;
};

} // namespace korvel::test
