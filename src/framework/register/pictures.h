#pragma once

#include <QIcon>
#include <QStyle>

namespace korvel {

/// The faces of the navigator's buttons for which the style has no picture.
enum class Drawing { Magnifier, NewSheet, Pencil, Printer };

QIcon iconOf(Drawing drawing);
QIcon iconOf(QStyle::StandardPixmap picture);

} // namespace korvel
