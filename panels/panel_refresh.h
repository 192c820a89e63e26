#pragma once
// The RGB panel's Translate and the one way a color reaches the display: reads the RGB texts
// into the active slot, rewrites every other panel from that slot and redraws the preview from
// both slots. It never writes the RGB fields.

#include "engine/color_slots.h"
#include "panels/color_state.h"

namespace tintwright {

// How every command hands a color to the refresh: R, G, B into TRGB(0), TRGB(1), TRGB(2), in
// that order, with FormatChannel in the current style, then the refresh reads them back.
void WriteRgbAndRefresh(ColorState state, const ColorTriple& rgb);

// The RGB panel's Translate, which also ends every other command that changes the color: the
// other Translates, the style and slot switches, Pick, the capture window's Ok, a color dropped
// or pasted on the preview, and the start-up.
// Each panel of the panel table but RGB is written from its row's conversion. Throws
// OverflowError where a text or a derived value leaves its range; run it through RunGuarded
// (command_guard.h) so that nothing is left half written.
void ComputeRGB_Click(ColorState state);

}  // namespace tintwright
