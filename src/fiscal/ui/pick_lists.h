#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Lets the user pick a unit of measure, and gives its symbol; empty when none was picked.
QString fApresentarUnidade(Workstation& ws);

/// The trees of categories that describe a fixed asset.
enum class AssetCategory { PhysicalLocation = 1, Property, AssetType };

struct NamedCategory {
    QString name; ///< 40 characters wide
    Oid oid = 0;
};

/// Lets the user pick a category of that tree; blanks and OID 0 when none was picked.
NamedCategory NomesCategoriaATF(Workstation& ws, AssetCategory tree);
/// The name of a category, 40 characters wide, without a dialog.
QString NomesCategoriaATF(Workstation& ws, Oid category);

} // namespace korvel
