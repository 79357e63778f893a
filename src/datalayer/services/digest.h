#pragma once

#include <QString>

namespace korvel {

/// The factor of each use. Stored digests depend on them, so they never change; neither shares a divisor with 26,
/// which would leave letters unused.
enum class DigestKind {
    Password = 7, ///< of the user's name joined with the password
    Marker = 15,  ///< permission markers and authentication codes
};

/// A one-way digest in capital letters, one longer than the text.
QString fExecutarCriptografia(const QString& text, DigestKind kind);

} // namespace korvel
