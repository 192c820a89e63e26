#include "main_window/command_guard.h"

#include "engine/run_time.h"
#include "main_window/panel_commands.h"
#include "main_window/panel_refresh.h"
#include "main_window/staged_form.h"

namespace tintwright {

bool RunCommand(PanelForm& form, ColorSlots& slots, platform::MessageBox& box,
                const PanelHandler& command) {
    StagedForm staged(form);
    ColorSlots stagedSlots = slots;
    try {
        command(staged, stagedSlots);
    } catch (const OverflowError&) {
        box.Show(kOverflowMessage, platform::box_flags::kErrorOk, "Error");
        return false;
    }
    staged.Commit();
    slots = stagedSlots;
    return true;
}

bool RunOptionClick(PanelForm& form, ColorSlots& slots, platform::MessageBox& box,
                    OptionGroup group, int index) {
    const bool done = RunCommand(form, slots, box, [group, index](PanelForm& f, ColorSlots& s) {
        if (group == OptionGroup::NumberStyle) {
            NumberStyle_Click(f, s, index);
        } else {
            ColorOption_Click(f, s, index);
        }
    });
    if (!done) {
        form.Select(group, 1 - index);
    }
    return done;
}

bool RunPanelCommand(PanelForm& form, ColorSlots& slots, platform::MessageBox& box,
                     PanelCommand command) {
    switch (command) {
        case PanelCommand::ComputeRGB:
            return RunCommand(form, slots, box, ComputeRGB_Click);
        case PanelCommand::ComputeHSV:
            return RunCommand(form, slots, box, ComputeHSV_Click);
        case PanelCommand::ComputeCMY:
            return RunCommand(form, slots, box, ComputeCMY_Click);
        case PanelCommand::ComputeCMYK:
            return RunCommand(form, slots, box, ComputeCMYK_Click);
        case PanelCommand::ComputeYIQ:
            return RunCommand(form, slots, box, ComputeYIQ_Click);
        case PanelCommand::ComputeYUV:
            return RunCommand(form, slots, box, ComputeYUV_Click);
        case PanelCommand::ComputeHTML:
            return RunCommand(form, slots, box, [&box](PanelForm& f, ColorSlots& s) {
                ComputeHTML_Click(f, s, box);
            });
    }
    return false;
}

}  // namespace tintwright
