#pragma once

// In a caption "\<" marks the next letter as the access key: "Cancela\\<r" answers Alt+R.

#include <QString>

namespace korvel {

/// Without the marker.
QString plainCaption(const QString& caption);
/// As Qt underlines it.
QString qtCaption(const QString& caption);
/// Whether a caption in Qt's form has that access key, in either case.
bool hasAccessKey(const QString& qtCaption, QChar letter);

/// A message as a label shows it: "\r" breaks a line.
QString withLineBreaks(const QString& text);

} // namespace korvel
