#pragma once

#include <QString>

namespace korvel::test {

/// A file of the source tree, such as "tests/fiscal/expected/goods_invoice.txt".
QString sourcePath(const QString& relative);

/// A file of the build tree, such as "bin/mkstore".
QString buildPath(const QString& relative);

} // namespace korvel::test
