#pragma once

#include "datalayer/workstation.h"
#include "platform/embedded/inspection.h"
#include "platform/embedded/storage/sqlite.h"

namespace korvel::bench {

/// Takes the tests' wiretap out from between a workstation and its three databases.
void connectDirectly(Workstation& ws);

/// The least that some work could cost: its own statements, as SQLite got them, prepared beforehand and run again
/// with nothing around them. Both workstations are connected directly, to stores that are alike, and stay alike.
class Floor {
public:
    Floor(Workstation& watched, Workstation& replayed) : watched_{watched}, replayed_{replayed} {}

    /// Does the work, which uses the watched workstation, and gives the time of its replay.
    double secondsToReplay(const std::function<void()>& work);

private:
    struct Step {
        embedded::Prepared* statement;
        std::vector<embedded::Datum> values;
    };
    std::vector<Step> record(const std::function<void()>& work);

    Workstation& watched_;
    Workstation& replayed_;
    std::map<std::pair<const Connection*, QString>, embedded::Prepared> prepared_;
};

} // namespace korvel::bench
