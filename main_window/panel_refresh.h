#pragma once
// The RGB panel's Translate and the one way a color reaches the display: reads the RGB texts
// into the active slot, rewrites every other panel from that slot and redraws the preview from
// both slots. It never writes the RGB fields.

#include "engine/color_slots.h"
#include "main_window/panel_form.h"

namespace tintwright {

// The slot and the style as the option groups select them at this moment.
int ActiveSlot(const PanelForm& form);
NumericStyle CurrentStyle(const PanelForm& form);

// How every command hands a color to the refresh: R, G, B into TRGB(0), TRGB(1), TRGB(2), in
// that order, with FormatChannel in the current style, then the refresh reads them back.
void WriteRgbAndRefresh(PanelForm& form, ColorSlots& slots, const ColorTriple& rgb);

// Throws OverflowError where a text or a derived value leaves its range; run it through
// RunCommand (command_guard.h) so that nothing is left half written. Every panel of the panel
// table but RGB is written by its refresh writer.
void ComputeRGB_Click(PanelForm& form, ColorSlots& slots);

// A panel's texts worked out from the color the refresh read, in the current style.
using RefreshWriter = void (*)(PanelForm& form, const ColorTriple& rgb, NumericStyle style);

void ShowHsv(PanelForm& form, const ColorTriple& rgb, NumericStyle style);
void ShowCmy(PanelForm& form, const ColorTriple& rgb, NumericStyle style);
void ShowCmyk(PanelForm& form, const ColorTriple& rgb, NumericStyle style);
void ShowYiq(PanelForm& form, const ColorTriple& rgb, NumericStyle style);
// The U and V come from the YIQ luma, not from a Y of their own.
void ShowYuv(PanelForm& form, const ColorTriple& rgb, NumericStyle style);
void ShowHtml(PanelForm& form, const ColorTriple& rgb, NumericStyle style);

}  // namespace tintwright
