#include "main_window/pick_color.h"

#include "main_window/panel_refresh.h"

namespace tintwright {

void PickColor_Click(PanelForm& form, ColorSlots& slots, platform::CustomColors& customColors,
                     platform::ColorDialog& dialog) {
    platform::ChooseColorRecord record;
    record.rgbResult = PackColor(slots[static_cast<std::size_t>(ActiveSlot(form))]);
    record.custColors = &customColors;
    record.flags = platform::choose_flags::kRgbInit | platform::choose_flags::kFullOpen;
    if (dialog.ChooseColor(record) == 0) {
        return;
    }
    // The chosen color reaches the slot only through the RGB texts, as every color does.
    WriteRgbAndRefresh(form, slots, UnpackColor(record.rgbResult));
}

}  // namespace tintwright
