#pragma once

#include <QString>

namespace korvel {

class tform;

/// Asks by which of the form's `sqlaceitaordem` columns the rows found are to be sorted, and sets `SQLFiltrouCol` on
/// the chosen ones. Gives the ORDER BY list, which is empty when the user cancelled or chose nothing.
QString frmOrder(tform& oFormCad);

} // namespace korvel
