#pragma once
// The seven panels, one row each, in the window's field order: every list of the panels (the
// field offsets, the Translate buttons, the refresh, the command line's names, its report and
// usage text) reads this table. A new model is a row here, its conversions, its Translate and
// its refresh writer, and its controls in the window's layout.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/color_slots.h"
#include "main_window/panel_commands.h"
#include "main_window/panel_form.h"
#include "main_window/panel_refresh.h"
#include "platform/message_box.h"

namespace tintwright {

// Every Translate in one shape: only HTML's shows a box of its own.
using PanelTranslate = void (*)(PanelForm&, ColorSlots&, platform::MessageBox&);

template <void (*Handler)(PanelForm&, ColorSlots&)>
void WithoutBox(PanelForm& form, ColorSlots& colors, platform::MessageBox& /*box*/) {
    Handler(form, colors);
}

struct PanelRow {
    FieldArray array;             // the panel's id
    int fieldCount;               // elements in its field array
    std::string_view label;       // the report's name for it: "RGB"
    std::string_view name;        // the command line's: "rgb"
    std::string_view fieldNames;  // its fields in order, for the command line: "R G B"
    PanelTranslate translate;
    // Writes the panel from the refresh's color; none for RGB, whose texts the refresh reads.
    RefreshWriter refresh;
};

inline constexpr std::array kPanels = {
    PanelRow{FieldArray::TRGB, 3, "RGB", "rgb", "R G B", &WithoutBox<ComputeRGB_Click>, nullptr},
    PanelRow{FieldArray::THSV, 3, "HSV", "hsv", "H S V", &WithoutBox<ComputeHSV_Click>, &ShowHsv},
    PanelRow{FieldArray::TCMY, 3, "CMY", "cmy", "C M Y", &WithoutBox<ComputeCMY_Click>, &ShowCmy},
    PanelRow{FieldArray::TCMYK, 4, "CMYK", "cmyk", "C M Y K", &WithoutBox<ComputeCMYK_Click>,
             &ShowCmyk},
    PanelRow{FieldArray::TYIQ, 3, "YIQ", "yiq", "Y I Q", &WithoutBox<ComputeYIQ_Click>, &ShowYiq},
    PanelRow{FieldArray::TYUV, 3, "YUV", "yuv", "Y U V", &WithoutBox<ComputeYUV_Click>, &ShowYuv},
    PanelRow{FieldArray::THTML, 1, "HTML", "html", "HTML", &ComputeHTML_Click, &ShowHtml},
};

inline constexpr std::size_t kPanelCount = kPanels.size();

constexpr std::size_t PanelIndex(FieldArray array) { return static_cast<std::size_t>(array); }

constexpr const PanelRow& PanelOf(FieldArray array) { return kPanels[PanelIndex(array)]; }

constexpr int FieldCount(FieldArray array) { return PanelOf(array).fieldCount; }

// Where the first field of `array` stands when the fields are laid out one panel after another.
constexpr int FieldOffset(FieldArray array) {
    int offset = 0;
    for (std::size_t i = 0; i < PanelIndex(array); ++i) offset += kPanels[i].fieldCount;
    return offset;
}

inline constexpr int kFieldTotal = FieldOffset(kPanels.back().array) + kPanels.back().fieldCount;

constexpr bool RowsStandAtTheirIds() {
    for (std::size_t i = 0; i < kPanelCount; ++i) {
        if (PanelIndex(kPanels[i].array) != i) return false;
    }
    return true;
}
static_assert(RowsStandAtTheirIds(), "each panel's row stands at its id");

}  // namespace tintwright
