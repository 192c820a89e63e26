#pragma once
// The capture window's Ok as the main window takes it, as "Pick..." takes the color dialog's
// answer: the picked packed color's bytes divided by 255 (not the multiplier of UnpackColor) go
// into the RGB fields with FormatChannel, then the refresh.

#include "engine/color_slots.h"
#include "panels/color_state.h"

namespace tintwright {

void ScreenCap_Ok(ColorState state, PackedColor picked);

}  // namespace tintwright
