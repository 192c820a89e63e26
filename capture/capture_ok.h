#pragma once
// The capture window's Ok, as a color handler: the picked packed color's bytes divided by 255
// (not the multiplier of UnpackColor) go into the RGB fields with FormatChannel, then the refresh.

#include "engine/color_slots.h"
#include "main_window/panel_form.h"

namespace tintwright {

void ScreenCapOk(PanelForm& form, ColorSlots& slots, PackedColor picked);

}  // namespace tintwright
