/*
 * Runs color commands against a staged form and copied slots, and carries both over to the real
 * state once the command has returned without an overflow.
 */
#include "panels/command_guard.h"

#include "panels/command_messages.h"
#include "panels/panel_commands.h"
#include "panels/staged_form.h"

namespace tintwright {

void ShowOverflow(platform::MessageBox& box) {
    box.Show(kOverflowMessage, platform::BoxKind::ErrorOk, kErrorTitle);
}

bool RunGuarded(ColorState state, platform::MessageBox& box, const ColorCommand& command) {
    StagedForm staged(state.form);
    ColorSlots stagedSlots = state.colorSlots;
    // Only OverflowError becomes a box and false; another exception passes to the caller before
    // the commit.
    if (!RunReportingOverflow(box, [&] { command(ColorState{staged, stagedSlots}); })) {
        return false;
    }
    staged.Commit();
    state.colorSlots = stagedSlots;
    return true;
}

bool GuardedTranslate(ColorState state, platform::MessageBox& box, FieldArray panel) {
    return RunGuarded(state, box,
                      [&box, panel](ColorState staged) { Translate(staged, box, panel); });
}

bool GuardedOptionClick(ColorState state, platform::MessageBox& box, OptionGroup group, int index) {
    const bool done = RunGuarded(state, box, [group, index](ColorState staged) {
        if (group == OptionGroup::NumberStyle) {
            NumberStyle_Click(staged, index);
        } else {
            ColorOption_Click(staged, index);
        }
    });
    if (!done) {
        // The selection moved before the guarded run, so staging cannot undo it. With two
        // elements, 1 - index is the other: 1 goes back to 0.
        state.form.Select(group, 1 - index);
    }
    return done;
}

}  // namespace tintwright
