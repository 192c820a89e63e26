#pragma once
// The RGB panel's Translate and the one way a color reaches the display: reads the RGB texts
// into the active slot, rewrites every other panel from that slot and redraws the preview from
// both slots. It never writes the RGB fields.

#include <string>

#include "engine/color_slots.h"
#include "panels/color_state.h"
#include "panels/panel_form.h"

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

// The line the window shows under its panels for a drawn preview: the WCAG contrast of the
// inner color (the box) on the outer one (the background), as they are drawn, truncated to
// hundredths, and the best level it passes: "Inner on Outer 4.47:1  AA large". The levels are
// told on the exact ratio, so a shown 4.50 always passes AA. The window works it out from each
// preview it draws; the command line, which draws none, never needs it.
std::string ContrastLine(const Swatch& preview);

}  // namespace tintwright
