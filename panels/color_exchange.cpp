#include "panels/color_exchange.h"

#include "engine/number_text.h"
#include "panels/panel_refresh.h"

namespace tintwright {

PackedColor OfferedColor(ColorState state) { return state.ActiveColor(); }

void TakeColor(ColorState state, PackedColor color) {
    WriteRgbAndRefresh(state, UnpackColor(color));
}

void TakeCssColor(ColorState state, const SrgbColor& color) {
    WriteRgbAndRefresh(state, {ToSingle(color.r), ToSingle(color.g), ToSingle(color.b)});
}

}  // namespace tintwright
