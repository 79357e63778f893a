#pragma once

#include "datalayer/context/branch.h"
#include "datalayer/context/company.h"
#include "datalayer/context/masks.h"
#include "datalayer/context/printing.h"
#include "datalayer/context/program.h"
#include "datalayer/context/user.h"
#include "datalayer/prompts.h"
#include "platform/cursor/work_areas.h"
#include "platform/sql/connection.h"
#include "platform/system/call_stack.h"
#include "platform/system/clock.h"

#include <typeindex>

namespace korvel {

/// Everything that one run of a program owns. It is the first argument of whatever needs it, so one process can
/// hold two cash desks.
class Workstation {
public:
    Workstation(QString folder, Prompts& prompts, std::shared_ptr<Clock> clock = std::make_shared<Clock>());
    ~Workstation();
    Q_DISABLE_COPY_MOVE(Workstation)

    /// A file of the working folder; an absolute name stays as it is. Either kind of slash separates.
    QString path(const QString& name) const;

    /// The run's one object of a type that a higher folder declares, such as the keyboard or the printers. It is
    /// made on first use, from the workstation when it takes one, and dies with the run.
    template<class Component>
    Component& component();

    const QString folder;
    Prompts& prompts;
    const std::shared_ptr<Clock> clock;

    Handle nh;        ///< the general database
    Handle nhHv;      ///< the back-office object model
    Handle nhEmpresa; ///< the company's database

    ProgramContext program;
    ServerContext server;
    SessionContext session;
    UserContext user;
    CompanyContext company;
    BranchContext branch;
    ModuleFlags modules;
    MaskContext masks;
    PrintContext printing;
    MenuContext menu;
    FiscalPrinterContext ecf;

    WorkAreas areas;
    CallStack callStack;
    /// The failed statements and reported run-time errors of the run. See `FailureWatch`.
    int failures = 0;
    /// Of `failures`, those of the writes that wait now for the next exchange, once they come back. A watch begun while
    /// they wait does not count them: they were written before it began.
    std::shared_ptr<int> failuresOfHeldWrites;

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> components_;
};

/// Tells whether anything has failed on the workstation since it was made.
class FailureWatch {
public:
    explicit FailureWatch(const Workstation& ws) : ws_{ws}, start_{ws.failures}, excused_{ws.failuresOfHeldWrites} {}
    bool sawFailure() const { return ws_.failures - start_ != (excused_ ? *excused_ : 0); }

private:
    const Workstation& ws_;
    int start_;
    std::shared_ptr<const int> excused_;
};

template<class Component>
Component& Workstation::component()
{
    for (const auto& [type, object] : components_)
        if (type == typeid(Component))
            return *static_cast<Component*>(object.get());

    std::shared_ptr<Component> made;
    if constexpr (std::is_constructible_v<Component, Workstation&>)
        made = std::make_shared<Component>(*this);
    else
        made = std::make_shared<Component>();
    components_.emplace_back(typeid(Component), made);
    return *made;
}

} // namespace korvel
