#pragma once

#include "datalayer/workstation.h"
#include "shell/program/cost_agent.h"

class QToolBar;

namespace korvel {

/// What other modules of the suite bring to a run: `ws.component<OutsidePrograms>()`. The entry program adds those
/// that it is built with. Names ignore case, and asking for one that is missing is a run-time error.
class OutsidePrograms {
public:
    using Arguments = std::vector<Value>;
    using Program = std::function<void(const Arguments& arguments)>;
    using ToolbarMaker = std::function<std::unique_ptr<QToolBar>()>;

    explicit OutsidePrograms(Workstation& ws) : ws_{ws} {}

    /// A program or form under its path: "Estoque\\EstWDiEn".
    void add(const QString& name, Program program);
    /// Runs it in a frame of its name. False when it is missing and the user goes on.
    bool run(const QString& name, const Arguments& arguments = {});

    void addToolbar(const QString& className, ToolbarMaker maker);
    /// Null when the class is missing and the user goes on.
    std::unique_ptr<QToolBar> createToolbar(const QString& className);

    std::function<std::unique_ptr<CostAgent>()> costAgentMaker;
    /// Null when there is no maker and the user goes on.
    std::unique_ptr<CostAgent> createCostAgent();

private:
    Workstation& ws_;
    std::map<QString, Program> programs_;
    std::map<QString, ToolbarMaker> toolbars_;
};

/// The path of one of the suite's executables, such as "korvchec": in the working folder, beside the running one or
/// along the search path. Empty when there is none.
QString findSiblingExecutable(const Workstation& ws, const QString& name);

} // namespace korvel
