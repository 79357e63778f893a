/*
 * Works out which navigator buttons are enabled from a snapshot of the state, without touching a
 * widget. `forMode` picks one of three rule sets: for a view, for a pass-through register before
 * its first search, and for one after it. `forRow` then narrows the result by row and rights, so
 * it has to come second. What a rule does not assign keeps its earlier setting.
 */
#include "framework/register/button_states.h"

namespace korvel {
namespace {

using enum RegisterMode;

// The digits are compared with >=: 2 allows Add and Edit but not Delete, 3 allows all three.
constexpr int mayChange = 2;
constexpr int mayDelete = 3;

void beforeAnySearch(ButtonStates& buttons, const RegisterState& state)
{
    const bool isAdding = state.mode == Add;
    buttons.find = buttons.print = !isAdding;
    buttons.exit = true;
    buttons.remove = buttons.repeatSearch = false;
    buttons.edit = isAdding || state.rowCount > 0;
    buttons.editCancels = isAdding;
}

void afterASearch(ButtonStates& buttons, const RegisterState& state)
{
    const bool isBrowsing = state.mode == Browse;
    buttons.find = isBrowsing || state.mode == Find;
    buttons.print = buttons.remove = isBrowsing;
    buttons.edit = buttons.editCancels = !isBrowsing;
    if (state.mode != Find)
        buttons.exit = isBrowsing;
    // Zero rows or five leave the button on; exactly one turns it off.
    buttons.repeatSearch = buttons.find && state.rowCount != 1;
}

void overAView(ButtonStates& buttons, const RegisterState& state)
{
    const bool isBrowsing = state.mode == Browse;
    buttons.find = buttons.print = buttons.remove = isBrowsing && state.hasRows;
    buttons.exit = isBrowsing;
    buttons.editCancels = !isBrowsing;
    if (state.mode != Find)
        buttons.edit = !isBrowsing || state.hasRows;
}

/// Whether there is a record to edit or delete. After an insert a pass-through register shows an empty row.
bool showsARecord(const RegisterState& state)
{
    if (state.opcao == "C" || !state.isPassThrough)
        return state.hasRows;
    return state.hasSearched && state.opcao != "I";
}

} // namespace

ButtonStates forMode(ButtonStates buttons, const RegisterState& state)
{
    if (!state.isPassThrough)
        overAView(buttons, state);
    else if (state.hasSearched)
        afterASearch(buttons, state);
    else
        beforeAnySearch(buttons, state);

    if (state.isRepeatingSearch)
        buttons.edit = true;
    return buttons;
}

ButtonStates forRow(ButtonStates buttons, const RegisterState& state)
{
    const bool isBrowsing = state.mode == Browse;
    buttons.back = isBrowsing && state.canGoBack;
    buttons.forward = isBrowsing && state.canGoOn;
    // In the other modes Add works as Save and Edit as Cancel, so the rights are not applied to
    // them.
    if (isBrowsing) {
        buttons.add = state.permission >= mayChange;
        buttons.edit = state.permission >= mayChange && showsARecord(state);
        buttons.remove = state.permission >= mayDelete && showsARecord(state);
    }
    if (!state.hasSearched)
        return buttons;

    if (!isBrowsing)
        buttons.edit = true;
    else if (!state.hasRows)
        buttons.edit = buttons.remove = false;
    // Example: five rows found and permission 1. `forMode` had switched the repeated search on,
    // but Edit is off for lack of rights, so Find and Print go on and the repeated search goes
    // off.
    if (!buttons.edit) {
        buttons.find = buttons.print = true;
        buttons.repeatSearch = false;
    }
    return buttons;
}

ButtonStates forFinding(ButtonStates buttons)
{
    buttons.back = buttons.forward = buttons.add = buttons.remove = buttons.repeatSearch = false;
    buttons.edit = true;
    return buttons;
}

} // namespace korvel
