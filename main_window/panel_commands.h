#pragma once
// The Translate buttons of the six panels other than RGB, and the numeric style and slot
// switches. Each hands its color to the refresh only through the RGB texts, written in the
// current style, and ends by running it. Like the refresh they throw OverflowError at a limit;
// the window and the command line run them through RunCommand (command_guard.h).

#include "engine/color_slots.h"
#include "main_window/panel_form.h"
#include "platform/message_box.h"

namespace tintwright {

void ComputeHSV_Click(PanelForm& form, ColorSlots& slots);
void ComputeCMY_Click(PanelForm& form, ColorSlots& slots);
// Writes C + K, M + K, Y + K into the CMY fields and runs the CMY Translate on them.
void ComputeCMYK_Click(PanelForm& form, ColorSlots& slots);
void ComputeYIQ_Click(PanelForm& form, ColorSlots& slots);
void ComputeYUV_Click(PanelForm& form, ColorSlots& slots);
// A text of the wrong length shows kHtmlLengthMessage (command_messages.h) in `box` and changes
// nothing.
void ComputeHTML_Click(PanelForm& form, ColorSlots& slots, platform::MessageBox& box);

// Run after the selection has moved, once per change of the selected element: the style switch
// converts the RGB texts from the style just left to the one now selected, so running it for
// an element that was already selected would convert them a second time. `index` is unused.
void NumberStyle_Click(PanelForm& form, ColorSlots& slots, int index);
// Loads slot `index` (0 Inner, 1 Outer) into the RGB fields and runs the refresh.
void ColorOption_Click(PanelForm& form, ColorSlots& slots, int index);

}  // namespace tintwright
