#include "panels/panel_refresh.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/contrast.h"
#include "engine/number_text.h"
#include "panels/panel_table.h"

namespace tintwright {
namespace {

// The box sits between the quarter and three times the quarter, not three quarters: the
// integer quotient is taken first.
Swatch PreviewOf(const PanelForm& form, const ColorSlots& slots) {
    const SwatchArea area = form.PreviewArea();
    const std::int32_t w = RoundToInt32(static_cast<double>(area.width) - 5.0);
    const std::int32_t h = RoundToInt32(static_cast<double>(area.height) - 5.0);
    Swatch swatch;
    swatch.background = PackColor(slots[kOuterSlot]);
    swatch.box = PackColor(slots[kInnerSlot]);
    swatch.x1 = w / 4;
    swatch.y1 = h / 4;
    swatch.x2 = 3 * swatch.x1;
    swatch.y2 = 3 * swatch.y1;
    return swatch;
}

DrawnColor BytesOf(PackedColor packed) {
    return {static_cast<std::uint8_t>(packed & 0xFF), static_cast<std::uint8_t>(packed >> 8 & 0xFF),
            static_cast<std::uint8_t>(packed >> 16 & 0xFF)};
}

// The best level passed, as the window says it, by ContrastLevel.
constexpr std::array<std::string_view, 4> kLevelNames = {"AAA", "AA", "AA large", "fails"};
static_assert(static_cast<std::size_t>(ContrastLevel::None) == kLevelNames.size() - 1);

}  // namespace

std::string ContrastLine(const Swatch& preview) {
    const Contrast contrast = ContrastOf(BytesOf(preview.box), BytesOf(preview.background));
    std::string line = "Inner on Outer " + ContrastRatioText(contrast.ratio) + ":1  ";
    line += kLevelNames[static_cast<std::size_t>(contrast.level)];
    return line;
}

void WriteRgbAndRefresh(ColorState state, const ColorTriple& rgb) {
    state.WritePanel(FieldArray::TRGB, Numbers({rgb.r, rgb.g, rgb.b}), state.CurrentStyle());
    ComputeRGB_Click(state);
}

void ComputeRGB_Click(ColorState state) {
    const int active = state.ActiveSlot();
    const NumericStyle style = state.CurrentStyle();

    // Each channel is stored as soon as its text is read.
    ColorTriple& slot = state.colorSlots[static_cast<std::size_t>(active)];
    slot.r = state.ReadNumber(FieldArray::TRGB, 0, style);
    slot.g = state.ReadNumber(FieldArray::TRGB, 1, style);
    slot.b = state.ReadNumber(FieldArray::TRGB, 2, style);
    const ColorTriple rgb = slot;

    for (const PanelRow& panel : kPanels) {
        if (panel.array != FieldArray::TRGB) {
            state.WritePanel(panel.array, panel.fromRgb(rgb), style);
        }
    }

    state.form.DrawPreview(PreviewOf(state.form, state.colorSlots));
}

}  // namespace tintwright
