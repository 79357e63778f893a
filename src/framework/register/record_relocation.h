#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Reads the selected view again after another workstation has saved it and goes back to the record that the user
/// was shown, known by the view's key fields. When somebody else deleted it, the user may have it added again from
/// `shown`, the form's copy of its values. False when the user declines, with the view past its end, and when the
/// view cannot be read again, with the view as it was. The active form is refreshed on success.
bool AtualizaRegistro(Workstation& ws, const Record& shown);

} // namespace korvel
