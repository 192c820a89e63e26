#pragma once
// A color given to or taken from elsewhere through the preview, by a drag out of it, a drop on
// it, a copy or a paste: another program, another copy of this one, or the capture window's
// picked swatch. What carries the color (the drag, the clipboard) is the window's.

#include <string>

#include "engine/color_slots.h"
#include "engine/css_color.h"
#include "engine/css_forms.h"
#include "panels/color_state.h"

namespace tintwright {

// What a drag out of the preview or a copy gives: the active slot's color, packed as the preview
// draws it, so its text is the one the HTML panel shows.
PackedColor OfferedColor(ColorState state);

// What a copy in a CSS form gives: the active slot's color, as the fields hold it, in that form.
std::string OfferedCssText(ColorState state, CssForm form);

// A color dropped on the preview or pasted into it (a color, or a CSS color text), or given on
// the command line, goes into the active slot as an accepted "Pick..." color does: its exact
// channels, each the nearest single, into the RGB fields with FormatChannel, then the refresh;
// so the color is then what the fields hold. Throws OverflowError for a channel beyond the
// single range: run it guarded.
void TakeCssColor(ColorState state, const SrgbColor& color);

}  // namespace tintwright
