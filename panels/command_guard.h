#pragma once
// Runs a command so that it changes everything or nothing: the command works on a staged view
// of the form and on a copy of the slots, and both are committed only when it returns. At a
// limit (OverflowError) it shows kOverflowMessage (command_messages.h) in an error box and
// commits nothing.

#include <functional>

#include "engine/number_text.h"
#include "panels/color_state.h"
#include "platform/message_box.h"

namespace tintwright {

using ColorCommand = std::function<void(ColorState)>;

// The overflow box in `box`: the one place where the engine's error turns into what the user
// reads.
void ShowOverflow(platform::MessageBox& box);

// Runs `work`; a limit it meets (OverflowError) becomes the overflow box. False when it did. The
// work is called where it lies, so that a batch makes no copy of it for each line.
template <typename Work>
bool RunReportingOverflow(platform::MessageBox& box, Work&& work) {
    try {
        work();
    } catch (const OverflowError&) {
        ShowOverflow(box);
        return false;
    }
    return true;
}

// False when the command met a limit. Boxes the command shows itself (the HTML length failure)
// go straight to `box`; that command still returns normally, having staged nothing.
bool RunGuarded(ColorState state, platform::MessageBox& box, const ColorCommand& command);

// The Translate of `panel` (panel_commands.h), guarded.
bool GuardedTranslate(ColorState state, platform::MessageBox& box, FieldArray panel);

// The style or slot switch, guarded, called after the selection has moved to `index`: on
// failure the selection goes back to the other element too, so the window is exactly as before.
bool GuardedOptionClick(ColorState state, platform::MessageBox& box, OptionGroup group, int index);

}  // namespace tintwright
