#pragma once

#include "support/printing.h"

namespace korvel::test {

/// Matches a text that equals a reviewed UTF-8 file under tests/, such as "fiscal/expected/goods_invoice.txt".
/// On a mismatch it names the first line that differs, and leaves the text in the build tree to be read and copied.
testing::Matcher<const QString&> MatchesFile(const QString& name);

} // namespace korvel::test
