/*
 * Joins a relative path to the source or build root fixed at compile time.
 */
#include "support/paths.h"

namespace korvel::test {

QString sourcePath(const QString& relative)
{
    return KORVEL_SOURCE_DIR "/" + relative;
}

QString buildPath(const QString& relative)
{
    return KORVEL_BINARY_DIR "/" + relative;
}

} // namespace korvel::test
