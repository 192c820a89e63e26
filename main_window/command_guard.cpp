#include "main_window/command_guard.h"

#include "engine/number_text.h"
#include "main_window/command_messages.h"
#include "main_window/panel_commands.h"
#include "main_window/panel_refresh.h"
#include "main_window/panel_table.h"
#include "main_window/staged_form.h"

namespace tintwright {

bool RunReportingOverflow(platform::MessageBox& box, const std::function<void()>& work) {
    try {
        work();
    } catch (const OverflowError&) {
        box.Show(kOverflowMessage, platform::BoxKind::ErrorOk, kErrorTitle);
        return false;
    }
    return true;
}

bool RunCommand(PanelForm& form, ColorSlots& slots, platform::MessageBox& box,
                const PanelHandler& command) {
    StagedForm staged(form);
    ColorSlots stagedSlots = slots;
    if (!RunReportingOverflow(box, [&] { command(staged, stagedSlots); })) {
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
                     FieldArray panel) {
    return RunCommand(form, slots, box, [&box, panel](PanelForm& f, ColorSlots& s) {
        RunPanelHandler(f, s, box, panel);
    });
}

void RunPanelHandler(PanelForm& form, ColorSlots& slots, platform::MessageBox& box,
                     FieldArray panel) {
    PanelOf(panel).translate(form, slots, box);
}

}  // namespace tintwright
