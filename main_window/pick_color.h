#pragma once
// "Pick...": the system color dialog seeded with the active slot's packed color; an accepted
// color goes into the RGB fields with FormatChannel and the refresh runs; a cancel changes nothing.

#include "engine/color_slots.h"
#include "main_window/panel_form.h"
#include "platform/color_dialog.h"

namespace tintwright {

void PickColor_Click(PanelForm& form, ColorSlots& slots, platform::CustomColors& customColors,
                     platform::ColorDialog& dialog);

}  // namespace tintwright
