#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// What is being done with a note's date.
struct NoteDateUse {
    /// The note is being inserted, altered or deleted: a date more than three days back needs a supervisor.
    bool pexclui_inclui_altera = false;
    /// The date is final: the branch's profitability date DTULTREN goes back to it.
    bool pconfirmada = false;
};

/// Whether a note of the branch on which `filiais` stands may carry that date. A company that does not control
/// retroactive dates accepts any, and nothing is written.
bool vLiberaNFRetroativa(Workstation& ws, Date pdata, NoteDateUse use);

} // namespace korvel
