/*
 * Both offers read the active slot, while a taken color goes in through the RGB fields.
 */
#include "panels/color_exchange.h"

#include "engine/number_text.h"
#include "panels/panel_refresh.h"

namespace tintwright {

PackedColor OfferedColor(ColorState state) { return state.ActiveColor(); }

std::string OfferedCssText(ColorState state, CssForm form) {
    return CssText(SrgbOf(state.colorSlots[static_cast<std::size_t>(state.ActiveSlot())]), form);
}

void TakeCssColor(ColorState state, const SrgbColor& color) {
    // All three channels are converted before the call, so an overflow leaves the fields
    // unwritten.
    WriteRgbAndRefresh(state, {ToSingle(color.r), ToSingle(color.g), ToSingle(color.b)});
}

}  // namespace tintwright
