/*
 * Records the statements that some work sends through one workstation, then times the same
 * statements on a twin. The work must run first, because it supplies both the SQL and the bound
 * values. Statements stay prepared from one replay to the next.
 */
#include "support/floor.h"

#include "datalayer/connection_container.h"
#include "support/figures.h"

namespace korvel::bench {
namespace {

constexpr std::pair<const char*, Handle Workstation::*> handles[] = {
    {"kv", &Workstation::nh}, {"hv", &Workstation::nhHv}, {"kv01", &Workstation::nhEmpresa}};

} // namespace

void connectDirectly(Workstation& ws)
{
    for (const auto& [name, handle] : handles)
        ws.*handle = connectNamed(ws.folder, name, ws.clock).handle;
}

std::vector<Floor::Step> Floor::record(const std::function<void()>& work)
{
    std::vector<Step> steps;
    for (const auto& [name, handle] : handles) {
        Connection& twin = *(replayed_.*handle);
        embedded::observe(*(watched_.*handle), [&](const embedded::Executed& executed) {
            // Prepared once for each connection and text. The nodes of a map do not move, so the
            // pointer kept in the step outlives later insertions.
            const auto entry = prepared_.try_emplace({&twin, executed.sql}, embedded::sqliteOf(twin), executed.sql);
            steps.push_back({&entry.first->second, executed.values});
        });
    }
    work();
    // The observers refer to `steps`, a local, and must be gone before it is.
    for (const auto& [name, handle] : handles)
        embedded::observe(*(watched_.*handle), {});
    return steps;
}

double Floor::secondsToReplay(const std::function<void()>& work)
{
    const std::vector<Step> steps = record(work);
    return secondsOf([&] {
        for (const auto& [statement, values] : steps) {
            // SQLite counts parameters from 1, the recorded values from 0.
            for (int parameter = 1; parameter <= statement->parameterCount(); ++parameter)
                statement->bind(parameter, values[parameter - 1]);
            while (statement->step())
                for (int column = 0; column < statement->columnCount(); ++column)
                    statement->column(column);
        }
    });
}

} // namespace korvel::bench
