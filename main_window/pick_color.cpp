#include "main_window/pick_color.h"

#include "main_window/panel_refresh.h"

namespace tintwright {

void PickColor_Click(PanelForm& form, ColorSlots& slots, platform::CustomColors& customColors,
                     platform::ColorDialog& dialog) {
    const PackedColor seed = PackColor(slots[static_cast<std::size_t>(ActiveSlot(form))]);
    const std::optional<PackedColor> chosen = dialog.ChooseColor(seed, customColors);
    if (!chosen) {
        return;
    }
    // The chosen color reaches the slot only through the RGB texts, as every color does.
    WriteRgbAndRefresh(form, slots, UnpackColor(*chosen));
}

}  // namespace tintwright
