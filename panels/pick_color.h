#pragma once
// "Pick...": the system color dialog seeded with the active slot's packed color; an accepted
// color goes into the RGB fields with FormatChannel and the refresh runs; a cancel changes
// nothing; a dialog that cannot open says so in one error box and changes nothing.

#include "panels/color_state.h"
#include "platform/color_dialog.h"
#include "platform/message_box.h"

namespace tintwright {

void PickColor_Click(ColorState state, platform::CustomColors& customColors,
                     platform::ColorDialog& dialog, platform::MessageBox& box);

}  // namespace tintwright
