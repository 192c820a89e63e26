#pragma once
// The color part of the main window's start-up: black inner and white outer slots, the RGB
// fields showing the inner slot, every other panel and the preview filled by the refresh.

#include "panels/color_state.h"
#include "platform/color_dialog.h"

namespace tintwright {

void LoadColors(ColorState state);

// The custom colors the system color dialog starts the run with: entry i is i * 0x101010, from
// black up to 0xF0F0F0 (not white).
platform::CustomColors GrayRampCustomColors();

}  // namespace tintwright
