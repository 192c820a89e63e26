/*
 * Carries out the Translate buttons and the two option switches, each passing its color on through
 * the form's texts and ending in the refresh.
 */
#include "panels/panel_commands.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/number_text.h"
#include "panels/command_messages.h"
#include "panels/panel_refresh.h"

namespace tintwright {

void Translate(ColorState state, platform::MessageBox& box, FieldArray panel) {
    if (panel == FieldArray::TRGB) {
        ComputeRGB_Click(state);
        return;
    }
    const PanelRow& row = PanelOf(panel);
    const NumericStyle style = state.CurrentStyle();
    const std::optional<PanelValues> handed = row.handOver(state.ReadPanel(panel, style));
    // A refusal comes before the first write, so the fields stay as typed.
    if (!handed) {
        box.Show(row.refusal, platform::BoxKind::ErrorOk, kErrorTitle);
        return;
    }
    state.WritePanel(row.handsTo, *handed, style);
    // The next panel reads back the texts just written: CMYK goes through CMY to RGB, where the
    // recursion ends.
    Translate(state, box, row.handsTo);
}

void NumberStyle_Click(ColorState state, int /*index*/) {
    // The texts are still in the style just left: read them as that style reads them.
    const bool toDecimal = state.CurrentStyle() == NumericStyle::Decimal;
    const NumericStyle left = toDecimal ? NumericStyle::FloatingPoint : NumericStyle::Decimal;
    for (int channel = 0; channel < 3; ++channel) {
        const float unit = state.ReadNumber(FieldArray::TRGB, channel, left);
        // To Decimal, 0.5 is 127.5 of 255 and becomes 128.
        const std::string text =
            toDecimal ? FormatPlain(UnitToNearestByte(unit)) : FormatPlain(unit);
        state.form.SetText(FieldArray::TRGB, channel, text);
    }
    ComputeRGB_Click(state);
}

void ColorOption_Click(ColorState state, int index) {
    // Checked before the cast below, which would turn a negative index into a huge one.
    if (index != kInnerSlot && index != kOuterSlot) {
        throw std::out_of_range("no such color slot");
    }
    const ColorTriple slot = state.colorSlots[static_cast<std::size_t>(index)];
    WriteRgbAndRefresh(state, slot);
}

}  // namespace tintwright
