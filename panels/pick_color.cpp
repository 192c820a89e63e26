#include "panels/pick_color.h"

#include "panels/command_messages.h"
#include "panels/panel_refresh.h"

namespace tintwright {

void PickColor_Click(ColorState state, platform::CustomColors& customColors,
                     platform::ColorDialog& dialog, platform::MessageBox& box) {
    const platform::ColorChoice choice = dialog.ChooseColor(state.ActiveColor(), customColors);
    switch (choice.outcome) {
        case platform::ColorDialogOutcome::Chosen:
            // The chosen color reaches the slot only through the RGB texts, as every color does.
            WriteRgbAndRefresh(state, UnpackColor(choice.color));
            return;
        case platform::ColorDialogOutcome::Cancelled:
            return;
        case platform::ColorDialogOutcome::Unavailable:
            box.Show(kColorDialogUnavailableMessage, platform::BoxKind::ErrorOk, kErrorTitle);
            return;
    }
}

}  // namespace tintwright
