#include "main_window/panel_refresh.h"

#include <cstdint>
#include <initializer_list>

#include "engine/conversions.h"
#include "engine/number_text.h"
#include "main_window/panel_table.h"

namespace tintwright {
namespace {

void WriteChannels(PanelForm& form, FieldArray array, std::initializer_list<float> values,
                   NumericStyle style) {
    int index = 0;
    for (const float value : values) {
        form.SetText(array, index++, FormatChannel(value, style));
    }
}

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

}  // namespace

int ActiveSlot(const PanelForm& form) {
    return form.Selected(OptionGroup::ColorOption, 1) ? kOuterSlot : kInnerSlot;
}

NumericStyle CurrentStyle(const PanelForm& form) {
    return form.Selected(OptionGroup::NumberStyle, 1) ? NumericStyle::Decimal
                                                      : NumericStyle::FloatingPoint;
}

void WriteRgbAndRefresh(PanelForm& form, ColorSlots& slots, const ColorTriple& rgb) {
    WriteChannels(form, FieldArray::TRGB, {rgb.r, rgb.g, rgb.b}, CurrentStyle(form));
    ComputeRGB_Click(form, slots);
}

void ComputeRGB_Click(PanelForm& form, ColorSlots& slots) {
    const int active = ActiveSlot(form);
    const NumericStyle style = CurrentStyle(form);

    ColorTriple& slot = slots[static_cast<std::size_t>(active)];
    slot.r = ParseChannel(form.Text(FieldArray::TRGB, 0), style);
    slot.g = ParseChannel(form.Text(FieldArray::TRGB, 1), style);
    slot.b = ParseChannel(form.Text(FieldArray::TRGB, 2), style);
    const ColorTriple rgb = slot;

    for (const PanelRow& panel : kPanels) {
        if (panel.refresh != nullptr) {
            panel.refresh(form, rgb, style);
        }
    }

    form.DrawPreview(PreviewOf(form, slots));
}

void ShowHsv(PanelForm& form, const ColorTriple& rgb, NumericStyle style) {
    const Hsv hsv = RgbToHsv(rgb);
    // The hue is in degrees in either style.
    form.SetText(FieldArray::THSV, 0, FormatPlain(hsv.h));
    form.SetText(FieldArray::THSV, 1, FormatChannel(hsv.s, style));
    form.SetText(FieldArray::THSV, 2, FormatChannel(hsv.v, style));
}

void ShowCmy(PanelForm& form, const ColorTriple& rgb, NumericStyle style) {
    const Cmy cmy = RgbToCmy(rgb);
    WriteChannels(form, FieldArray::TCMY, {cmy.c, cmy.m, cmy.y}, style);
}

void ShowCmyk(PanelForm& form, const ColorTriple& rgb, NumericStyle style) {
    const Cmyk cmyk = CmyToCmyk(RgbToCmy(rgb));
    WriteChannels(form, FieldArray::TCMYK, {cmyk.c, cmyk.m, cmyk.y, cmyk.k}, style);
}

void ShowYiq(PanelForm& form, const ColorTriple& rgb, NumericStyle style) {
    const Yiq yiq = RgbToYiq(rgb);
    WriteChannels(form, FieldArray::TYIQ, {yiq.y, yiq.i, yiq.q}, style);
}

void ShowYuv(PanelForm& form, const ColorTriple& rgb, NumericStyle style) {
    const Yuv yuv = RgbToYuv(rgb.r, rgb.b, RgbToYiq(rgb).y);
    WriteChannels(form, FieldArray::TYUV, {yuv.y, yuv.u, yuv.v}, style);
}

void ShowHtml(PanelForm& form, const ColorTriple& rgb, NumericStyle /*style*/) {
    form.SetText(FieldArray::THTML, 0, RgbToHtml(rgb));
}

}  // namespace tintwright
