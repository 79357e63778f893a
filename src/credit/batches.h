#pragma once

#include "datalayer/oid.h"
#include "platform/sql/statement.h"

#include <span>

namespace korvel {

/// The references that point to an object, each once, in lists short enough for an `in (?)` on any server.
std::vector<ValueList> inBatches(std::span<const Oid> references);

} // namespace korvel
