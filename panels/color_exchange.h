#pragma once
// A color given to or taken from elsewhere through the preview, by a drag out of it, a drop on
// it, a copy or a paste: another program, another copy of this one, or the capture window's
// picked swatch. What carries the color (the drag, the clipboard) is the window's.

#include "engine/color_slots.h"
#include "engine/css_color.h"
#include "panels/color_state.h"

namespace tintwright {

// What a drag out of the preview or a copy gives: the active slot's color, packed as the preview
// draws it, so its text is the one the HTML panel shows.
PackedColor OfferedColor(ColorState state);

// A color dropped on the preview or pasted into it goes into the active slot as an accepted
// "Pick..." color does: UnpackColor into the RGB fields with FormatChannel, then the refresh.
void TakeColor(ColorState state, PackedColor color);

// A CSS color text's color pasted, dropped or given on the command line goes in the same way:
// its exact channels, each the nearest single, into the RGB fields with FormatChannel, then the
// refresh; so the color is then what the fields hold. Throws OverflowError for a channel beyond
// the single range: run it guarded.
void TakeCssColor(ColorState state, const SrgbColor& color);

}  // namespace tintwright
