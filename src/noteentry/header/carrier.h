#pragma once

// The transport fields of a note header: its carriers, with the plate and state of the vehicle, and its means of
// transport.

#include "noteentry/lines/note_screen.h"

namespace korvel {

namespace screen {
inline constexpr auto carrierNote = "korwcnfs"; ///< refuses an independent driver it cannot print
inline constexpr auto plateNote = "korwnfec";   ///< takes the vehicle's state from the carrier
inline constexpr auto checkoutNote = "ckocnfs"; ///< as `plateNote`
} // namespace screen

enum class Carrier { First, Second };

/// The carrier of the note, or its second one: the code is zero-padded into `mcodtrans` (and `xcodtrans`) or into
/// `mcodtrans2`, and the carrier gives `mnome`, and the vehicle's plate and state where the note has none.
bool vcodtra(Workstation& ws, NoteScreen& note, const QString& pcodtrans, Carrier carrier = Carrier::First);

/// The means of transport: `mcodmetra` of two digits, and its description in `mdescricao`.
bool vcodmetr(Workstation& ws, NoteScreen& note, const QString& pcodmetra);

} // namespace korvel
