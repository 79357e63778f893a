#pragma once

#include <QString>

#include <vector>

namespace korvel {

/// A T-SQL file of db/, as compiled into the program.
struct Script {
    /// Such as "schema/VAVED/10_routing.sql".
    QString path;
    QString text;
};

/// In the order of their paths. The build generates this function.
std::vector<Script> allScripts();

} // namespace korvel
