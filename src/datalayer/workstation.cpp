/*
 * Builds the workstation and takes down its components one by one, in reverse order of making.
 */
#include "datalayer/workstation.h"

#include <QDir>

namespace korvel {

Workstation::Workstation(QString folder, Prompts& prompts, std::shared_ptr<Clock> clock)
    : folder{std::move(folder)}, prompts{prompts}, clock{std::move(clock)}
{
}

Workstation::~Workstation()
{
    // The youngest first: it may use the older ones.
    while (!components_.empty()) {
        // Off the list before it dies at the end of the pass, so its destructor can still call
        // `component()`.
        const std::shared_ptr<void> youngest = std::move(components_.back().second);
        components_.pop_back();
    }
}

QString Workstation::path(const QString& name) const
{
    return QDir{folder}.absoluteFilePath(QString{name}.replace('\\', '/'));
}

} // namespace korvel
