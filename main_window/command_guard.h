#pragma once
// Runs a command so that it changes everything or nothing: the command works on a staged view
// of the form and on a copy of the slots, and both are committed only when it returns. At a
// limit (OverflowError) it shows kOverflowMessage (command_messages.h) in an error box and
// commits nothing.

#include <functional>

#include "engine/color_slots.h"
#include "main_window/panel_form.h"
#include "platform/message_box.h"

namespace tintwright {

using PanelHandler = std::function<void(PanelForm&, ColorSlots&)>;

// Runs `work`; a limit it meets (OverflowError) becomes the overflow box in `box`: the one place
// where the engine's error turns into what the user reads. False when it did.
bool RunReportingOverflow(platform::MessageBox& box, const std::function<void()>& work);

// False when the command met a limit. Boxes the command shows itself (the HTML length failure)
// go straight to `box`; that command still returns normally, having staged nothing.
bool RunCommand(PanelForm& form, ColorSlots& slots, platform::MessageBox& box,
                const PanelHandler& command);

// For the style and slot switches, called after the selection has moved to `index`: on failure
// the selection goes back to the other element too, so the window is exactly as before.
bool RunOptionClick(PanelForm& form, ColorSlots& slots, platform::MessageBox& box,
                    OptionGroup group, int index);

// The Translate button of the panel `panel` (its row in panel_table.h), guarded.
bool RunPanelCommand(PanelForm& form, ColorSlots& slots, platform::MessageBox& box,
                     FieldArray panel);

// The same Translate unguarded: throws OverflowError at a limit and may leave its changes half
// made. Only for a form and slots that the caller throws away on failure (the command line),
// where staging them would cost time and protect nothing.
void RunPanelHandler(PanelForm& form, ColorSlots& slots, platform::MessageBox& box,
                     FieldArray panel);

}  // namespace tintwright
