#include "panels/start_up.h"

#include "panels/panel_refresh.h"

namespace tintwright {

void LoadColors(ColorState state) {
    state.colorSlots[kInnerSlot] = {0.0f, 0.0f, 0.0f};
    state.colorSlots[kOuterSlot] = {1.0f, 1.0f, 1.0f};
    WriteRgbAndRefresh(state, state.colorSlots[kInnerSlot]);
}

platform::CustomColors GrayRampCustomColors() {
    platform::CustomColors colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i] = static_cast<PackedColor>(i) * 0x101010;
    }
    return colors;
}

}  // namespace tintwright
