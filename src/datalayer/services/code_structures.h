#pragma once

// Hierarchical codes are stored without separators. A mask such as 99.99.999 gives their levels.

#include "datalayer/workstation.h"

namespace korvel {

enum class Structure {
    CUS, ///< cost centres
    LOC, ///< physical locations
    LOT, ///< allocation units
    PRO, ///< product classes
    PLC, ///< chart of accounts
    TIP, ///< types
    LPO,
    FAS,
    CLA, ///< supplied by the calling module
};

struct CodeStructure {
    int numgra = 0;              ///< the number of levels
    std::array<int, 7> comgra{}; ///< the length of a code of each level: 2, 4 and 7 for 99.99.999
    /// As screens show it: `mmaclapro` for PRO, `mmasclofi` for LOC, `mmascccus` for CUS...
    QString displayMask;
};

/// The run's structure of that kind.
CodeStructure& structureOf(Workstation& ws, Structure structure);

/// Sets a structure's levels from its mask. A blank mask, or one of more than seven levels, is refused with a
/// warning and changes nothing.
void montestr(Workstation& ws, const QString& mask, Structure structure);
/// The level, from 1, that has the code's length; the last one when none has.
int Grau(Workstation& ws, const QString& code, Structure structure);
/// Accepts a blank code, or one with the length of a level; otherwise shows "Tamanho inválido!".
bool VEstr(Workstation& ws, const QString& code, Structure structure);
/// Whether product classes have that level.
bool vgrauobr(Workstation& ws, Decimal level);

/// Forms take a mask bare; character screens ("DOS") take it after "@R ".
enum class MaskStyle { Forms, Dos };
/// Reads the display masks of all structures but CLA.
void ConvertMaskTo(Workstation& ws, MaskStyle style);

} // namespace korvel
