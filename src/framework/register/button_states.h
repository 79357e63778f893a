#pragma once

// Which buttons of the record navigator may be pressed. Each rule changes some of them and leaves the others.

#include <QString>

namespace korvel {

enum class RegisterMode { Browse, Find, Add, Edit };

/// All that the buttons depend on.
struct RegisterState {
    RegisterMode mode = RegisterMode::Browse;
    bool isPassThrough = false;
    bool hasSearched = false;
    bool isRepeatingSearch = false;
    int rowCount = 0;       ///< deleted rows included
    bool hasRows = false;   ///< some row is visible
    bool canGoBack = false; ///< from the current row, which passes the cursor's filter
    bool canGoOn = false;
    QString opcao = " ";
    int permission = 3; ///< the user's digit for the running option
};

struct ButtonStates {
    bool back = true;    ///< first and previous
    bool forward = true; ///< next and last
    bool find = true;
    bool repeatSearch = true;
    bool add = true;
    bool edit = true;
    bool remove = true;
    bool print = true;
    bool exit = true;
    bool editCancels = false; ///< Esc presses Edit instead of Exit
};

/// The buttons once the mode has changed.
ButtonStates forMode(ButtonStates buttons, const RegisterState& state);
/// The buttons once the row may have changed; this is also where the permissions apply.
ButtonStates forRow(ButtonStates buttons, const RegisterState& state);
/// The buttons while search values are typed.
ButtonStates forFinding(ButtonStates buttons);

} // namespace korvel
