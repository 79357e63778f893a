#pragma once

#include "shell/program/outside_programs.h"

namespace korvel {

/// The product register of the toolbar's "Produtos": a product class and a product, each saved with its own button.
/// Saving writes the class or the product and mirrors it into the purchasing catalogue, on a station that works with
/// purchasing.
void cadwprod(Workstation& ws, const OutsidePrograms::Arguments& arguments);

} // namespace korvel
