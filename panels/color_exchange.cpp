#include "panels/color_exchange.h"

#include "panels/panel_refresh.h"

namespace tintwright {

PackedColor OfferedColor(ColorState state) { return state.ActiveColor(); }

void TakeColor(ColorState state, PackedColor color) {
    WriteRgbAndRefresh(state, UnpackColor(color));
}

}  // namespace tintwright
