#include "main_window/panel_commands.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/conversions.h"
#include "engine/number_text.h"
#include "main_window/command_messages.h"
#include "main_window/panel_refresh.h"

namespace tintwright {
namespace {

float ReadChannel(const PanelForm& form, FieldArray array, int index, NumericStyle style) {
    return ParseChannel(form.Text(array, index), style);
}

// A three-field panel read in field order.
std::array<float, 3> ReadChannels(const PanelForm& form, FieldArray array, NumericStyle style) {
    return {ReadChannel(form, array, 0, style), ReadChannel(form, array, 1, style),
            ReadChannel(form, array, 2, style)};
}

}  // namespace

void ComputeHSV_Click(PanelForm& form, ColorSlots& slots) {
    const NumericStyle style = CurrentStyle(form);
    // The hue is in degrees in either style.
    const float h = ToSingle(LeadingNumber(form.Text(FieldArray::THSV, 0)));
    const float s = ReadChannel(form, FieldArray::THSV, 1, style);
    const float v = ReadChannel(form, FieldArray::THSV, 2, style);
    WriteRgbAndRefresh(form, slots, HsvToRgb({h, s, v}));
}

void ComputeCMY_Click(PanelForm& form, ColorSlots& slots) {
    const NumericStyle style = CurrentStyle(form);
    const auto [c, m, y] = ReadChannels(form, FieldArray::TCMY, style);
    WriteRgbAndRefresh(form, slots, CmyToRgb({c, m, y}));
}

void ComputeCMYK_Click(PanelForm& form, ColorSlots& slots) {
    const NumericStyle style = CurrentStyle(form);
    const float k = ReadChannel(form, FieldArray::TCMYK, 3, style);
    const float c = ReadChannel(form, FieldArray::TCMYK, 0, style);
    const float m = ReadChannel(form, FieldArray::TCMYK, 1, style);
    const float y = ReadChannel(form, FieldArray::TCMYK, 2, style);
    // The sums pass through the CMY fields, so they come back quantised by the style's text.
    const Cmy sums = CmykToCmy({c, m, y, k});
    form.SetText(FieldArray::TCMY, 0, FormatChannel(sums.c, style));
    form.SetText(FieldArray::TCMY, 1, FormatChannel(sums.m, style));
    form.SetText(FieldArray::TCMY, 2, FormatChannel(sums.y, style));
    ComputeCMY_Click(form, slots);
}

void ComputeYIQ_Click(PanelForm& form, ColorSlots& slots) {
    const NumericStyle style = CurrentStyle(form);
    const auto [y, i, q] = ReadChannels(form, FieldArray::TYIQ, style);
    WriteRgbAndRefresh(form, slots, YiqToRgb({y, i, q}));
}

void ComputeYUV_Click(PanelForm& form, ColorSlots& slots) {
    const NumericStyle style = CurrentStyle(form);
    const auto [y, u, v] = ReadChannels(form, FieldArray::TYUV, style);
    WriteRgbAndRefresh(form, slots, YuvToRgb({y, u, v}));
}

void ComputeHTML_Click(PanelForm& form, ColorSlots& slots, platform::MessageBox& box) {
    const std::optional<HtmlColor> color = HtmlToRgb(form.Text(FieldArray::THTML, 0));
    if (!color) {
        box.Show(kHtmlLengthMessage, platform::BoxKind::ErrorOk, kErrorTitle);
        return;
    }
    WriteRgbAndRefresh(form, slots, color->unit);
}

void NumberStyle_Click(PanelForm& form, ColorSlots& slots, int /*index*/) {
    const bool toDecimal = CurrentStyle(form) == NumericStyle::Decimal;
    for (int channel = 0; channel < 3; ++channel) {
        const double read = LeadingNumber(form.Text(FieldArray::TRGB, channel));
        const std::string text = toDecimal ? FormatPlain(UnitToByte(ToSingle(read)))
                                           : FormatPlain(ByteToUnit(RoundToInt16(read)));
        form.SetText(FieldArray::TRGB, channel, text);
    }
    ComputeRGB_Click(form, slots);
}

void ColorOption_Click(PanelForm& form, ColorSlots& slots, int index) {
    if (index != kInnerSlot && index != kOuterSlot) {
        throw std::out_of_range("no such color slot");
    }
    const ColorTriple slot = slots[static_cast<std::size_t>(index)];
    WriteRgbAndRefresh(form, slots, slot);
}

}  // namespace tintwright
