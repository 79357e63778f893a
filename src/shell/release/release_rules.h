#pragma once

#include "shell/release/release.h"

namespace korvel {

/// What a supervisor's flags make of a request. A release of some pendencies still has a refusal for the others.
struct ReleaseDecision {
    bool isReleased = false;
    QString letters; ///< of the released pendencies
    QString refusal; ///< the message to show, if any
};

/// `supervisor` is a row of SENHVENCAD; the digits count only for `TPLIBFORM`.
ReleaseDecision decideRelease(const Record& supervisor, ReleaseKind kind, const QString& pendencyDigits);

/// The supervisors who have that password now, as the server compares it.
Cursor supervisorsWithPassword(Workstation& ws, const QString& password);

} // namespace korvel
