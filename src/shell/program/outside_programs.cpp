/*
 * Keeps the programs and toolbars that a run is given in maps, and calls them by name. Names are
 * put in upper case both on adding and on looking up, so that the two agree. Whatever is missing
 * goes through `reportMissing`; if that comes back, the caller gets false or null.
 */
#include "shell/program/outside_programs.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QToolBar>

namespace korvel {
namespace {

// The default argument is evaluated at the call, so the error carries the place in the method that
// found the gap.
void reportMissing(const QString& what, std::source_location where = std::source_location::current())
{
    raiseError(ErrorCode::FileNotFound, what + " não faz parte desta instalação.", where);
}

} // namespace

void OutsidePrograms::add(const QString& name, Program program)
{
    // A second program of the same name replaces the first.
    programs_[name.toUpper()] = std::move(program);
}

bool OutsidePrograms::run(const QString& name, const Arguments& arguments)
{
    const auto found = programs_.find(name.toUpper());
    if (found == programs_.end()) {
        reportMissing("O programa " + name);
        return false;
    }
    const Frame frame{ws_, name, CallLevel::Kind::Program};
    found->second(arguments);
    return true;
}

void OutsidePrograms::addToolbar(const QString& className, ToolbarMaker maker)
{
    toolbars_[className.toUpper()] = std::move(maker);
}

std::unique_ptr<QToolBar> OutsidePrograms::createToolbar(const QString& className)
{
    const auto found = toolbars_.find(className.toUpper());
    if (found != toolbars_.end())
        return found->second();
    reportMissing("A barra de ferramentas " + className);
    return nullptr;
}

std::unique_ptr<CostAgent> OutsidePrograms::createCostAgent()
{
    if (costAgentMaker)
        return costAgentMaker();
    reportMissing("O agente srvCusto.AgCalculoDePrecoDeCusto");
    return nullptr;
}

QString findSiblingExecutable(const Workstation& ws, const QString& name)
{
    // Given a list of folders, Qt searches only those; the system's search path needs the second
    // call.
    const QString nearby = QStandardPaths::findExecutable(name, {ws.folder, QCoreApplication::applicationDirPath()});
    return nearby.isEmpty() ? QStandardPaths::findExecutable(name) : nearby;
}

} // namespace korvel
