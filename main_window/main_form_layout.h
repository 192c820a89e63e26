#pragma once
// Every control of the main window as the window is drawn up (layout_table.h says what a row
// holds), containers before the controls they hold. The panels' controls are found through their
// own table, indexed by panel like the panel table and checked against it when this compiles.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "panels/panel_form.h"
#include "panels/panel_table.h"
#include "window_units/layout_table.h"

namespace tintwright {

inline constexpr int kClientWidthTwips = 7815;
// The design's 6435 twips, and under them the contrast line (Label22, 240 high at 6435) with the
// design's bottom margin of 60 below it again: no other control moves.
inline constexpr int kClientHeightTwips = 6735;

namespace layout_rows {
using K = ControlKind;
// clang-format off
inline constexpr std::array kRows = {
    ControlEntry{"Frame1", K::Frame, "", "RGB", 120, 120, 1815, 2490, 0, "RGB"},
    ControlEntry{"TRGB(0)", K::TextBox, "Frame1", "RGB1", 720, 480, 855, 285, 7, "Red"},
    ControlEntry{"TRGB(1)", K::TextBox, "Frame1", "RGB2", 720, 840, 855, 285, 8, "Green"},
    ControlEntry{"TRGB(2)", K::TextBox, "Frame1", "RGB3", 720, 1200, 855, 285, 9, "Blue"},
    ControlEntry{"ComputeRGB", K::Button, "Frame1", "Translate", 525, 1635, 900, 350, 13, "Translate RGB"},
    ControlEntry{"CapButton", K::Button, "Frame1", "Grab...", 120, 2055, 765, 350, 52, "Grab a color from the screen"},
    ControlEntry{"PickColor", K::Button, "Frame1", "Pick...", 960, 2055, 765, 350, 53, "Pick a color"},
    ControlEntry{"Label1", K::Label, "Frame1", "R:", 480, 525, 165, 195, 10, ""},
    ControlEntry{"Label2", K::Label, "Frame1", "G:", 480, 885, 165, 195, 11, ""},
    ControlEntry{"Label3", K::Label, "Frame1", "B:", 480, 1245, 150, 195, 12, ""},
    ControlEntry{"Frame2", K::Frame, "", "HSV", 2040, 120, 1815, 2490, 1, "HSV"},
    ControlEntry{"THSV(0)", K::TextBox, "Frame2", "HSV1", 675, 480, 855, 285, 14, "Hue"},
    ControlEntry{"THSV(1)", K::TextBox, "Frame2", "HSV2", 675, 840, 855, 285, 15, "Saturation"},
    ControlEntry{"THSV(2)", K::TextBox, "Frame2", "HSV3", 675, 1200, 855, 285, 16, "Value"},
    ControlEntry{"ComputeHSV", K::Button, "Frame2", "Translate", 480, 1635, 900, 350, 20, "Translate HSV"},
    ControlEntry{"Label4", K::Label, "Frame2", "*H:", 375, 525, 225, 195, 17, ""},
    ControlEntry{"Label5", K::Label, "Frame2", "S:", 435, 885, 150, 195, 18, ""},
    ControlEntry{"Label6", K::Label, "Frame2", "V:", 435, 1245, 150, 195, 19, ""},
    ControlEntry{"Label17", K::Label, "Frame2", "* From 0-360, -1=undef.", 75, 2190, 1665, 195, 51, ""},
    ControlEntry{"Frame3", K::Frame, "", "CMY", 3960, 120, 1815, 2490, 2, "CMY"},
    ControlEntry{"TCMY(0)", K::TextBox, "Frame3", "CMY1", 690, 480, 855, 285, 21, "Cyan"},
    ControlEntry{"TCMY(1)", K::TextBox, "Frame3", "CMY2", 705, 840, 855, 285, 22, "Magenta"},
    ControlEntry{"TCMY(2)", K::TextBox, "Frame3", "CMY3", 690, 1200, 855, 285, 23, "Yellow"},
    ControlEntry{"ComputeCMY", K::Button, "Frame3", "Translate", 495, 1635, 900, 350, 27, "Translate CMY"},
    ControlEntry{"Label7", K::Label, "Frame3", "C:", 450, 525, 150, 195, 24, ""},
    ControlEntry{"Label8", K::Label, "Frame3", "M:", 450, 885, 180, 195, 25, ""},
    ControlEntry{"Label9", K::Label, "Frame3", "Y:", 450, 1245, 150, 195, 26, ""},
    ControlEntry{"Frame9", K::Frame, "", "HTML Color", 5880, 120, 1815, 2490, 56, "HTML Color"},
    ControlEntry{"THTML(0)", K::TextBox, "Frame9", "HTML1", 795, 480, 855, 285, 58, "HTML color"},
    ControlEntry{"ComputeHTML", K::Button, "Frame9", "Translate", 510, 1635, 900, 350, 57, "Translate HTML color"},
    ControlEntry{"Label20", K::Label, "Frame9", "HTML:", 210, 525, 495, 195, 59, ""},
    ControlEntry{"Frame4", K::Frame, "", "CMYK", 120, 2700, 1815, 2490, 3, "CMYK"},
    ControlEntry{"TCMYK(0)", K::TextBox, "Frame4", "CMYK1", 675, 345, 855, 285, 35, "CMYK cyan"},
    ControlEntry{"TCMYK(1)", K::TextBox, "Frame4", "CMYK2", 675, 705, 855, 285, 36, "CMYK magenta"},
    ControlEntry{"TCMYK(2)", K::TextBox, "Frame4", "CMYK3", 675, 1065, 855, 285, 37, "CMYK yellow"},
    ControlEntry{"TCMYK(3)", K::TextBox, "Frame4", "CMYK4", 675, 1410, 855, 285, 42, "CMYK black"},
    ControlEntry{"ComputeCMYK", K::Button, "Frame4", "Translate", 480, 1935, 900, 350, 41, "Translate CMYK"},
    ControlEntry{"Label13", K::Label, "Frame4", "C:", 435, 390, 150, 195, 38, ""},
    ControlEntry{"Label14", K::Label, "Frame4", "M:", 435, 750, 180, 195, 39, ""},
    ControlEntry{"Label15", K::Label, "Frame4", "Y:", 435, 1110, 150, 195, 40, ""},
    ControlEntry{"Label16", K::Label, "Frame4", "K:", 435, 1440, 150, 195, 43, ""},
    ControlEntry{"Frame5", K::Frame, "", "YIQ", 2040, 2700, 1815, 2490, 4, "YIQ"},
    ControlEntry{"TYIQ(0)", K::TextBox, "Frame5", "YIQ1", 645, 360, 855, 285, 28, "YIQ luma"},
    ControlEntry{"TYIQ(1)", K::TextBox, "Frame5", "YIQ2", 645, 720, 855, 285, 29, "YIQ in-phase"},
    ControlEntry{"TYIQ(2)", K::TextBox, "Frame5", "YIQ3", 645, 1080, 855, 285, 30, "YIQ quadrature"},
    ControlEntry{"ComputeYIQ", K::Button, "Frame5", "Translate", 450, 1935, 900, 350, 34, "Translate YIQ"},
    ControlEntry{"Label10", K::Label, "Frame5", "Y:", 405, 420, 150, 195, 31, ""},
    ControlEntry{"Label11", K::Label, "Frame5", " I:", 405, 765, 135, 195, 32, ""},
    ControlEntry{"Label12", K::Label, "Frame5", "Q:", 405, 1125, 165, 195, 33, ""},
    ControlEntry{"Frame10", K::Frame, "", "YUV", 3960, 2700, 1815, 2490, 60, "YUV"},
    ControlEntry{"TYUV(0)", K::TextBox, "Frame10", "YUV1", 645, 375, 855, 285, 64, "YUV luma"},
    ControlEntry{"TYUV(1)", K::TextBox, "Frame10", "YUV2", 660, 735, 855, 285, 63, "YUV blue difference"},
    ControlEntry{"TYUV(2)", K::TextBox, "Frame10", "YUV3", 645, 1095, 855, 285, 62, "YUV red difference"},
    ControlEntry{"ComputeYUV", K::Button, "Frame10", "Translate", 495, 1950, 900, 350, 61, "Translate YUV"},
    ControlEntry{"Label21", K::Label, "Frame10", "Y:", 405, 435, 150, 195, 67, ""},
    ControlEntry{"Label19", K::Label, "Frame10", "U:", 405, 780, 165, 195, 66, ""},
    ControlEntry{"Label18", K::Label, "Frame10", "V:", 405, 1140, 150, 195, 65, ""},
    ControlEntry{"Picture1", K::Picture, "", "", 5895, 2790, 1815, 1455, 5, "Preview"},
    ControlEntry{"Frame6", K::Frame, "", "Color", 5895, 4275, 1815, 915, 44, "Color"},
    // Inner and Always on Top are 210 twips high where the design has 195: a box of 13 pixels
    // cuts off the bottom row of the style's 14-pixel indicator.
    ControlEntry{"ColorOption(0)", K::Option, "Frame6", "Inner", 180, 255, 705, 210, 45, "Inner"},
    ControlEntry{"ColorOption(1)", K::Option, "Frame6", "Outer", 180, 525, 990, 225, 46, "Outer"},
    ControlEntry{"Frame7", K::Frame, "", "Numeric Style", 105, 5250, 1830, 1110, 47, "Numeric Style"},
    ControlEntry{"NumberStyle(0)", K::Option, "Frame7", "Floating-Point (0.0-1.0)", 105, 210, 1320, 435, 48, "Floating-Point (0.0-1.0)"},
    ControlEntry{"NumberStyle(1)", K::Option, "Frame7", "Decimal (0-255)", 105, 750, 1530, 210, 49, "Decimal (0-255)"},
    ControlEntry{"Frame8", K::Frame, "", "Miscellaneous", 2040, 5250, 3735, 1110, 54, "Miscellaneous"},
    // 210 high, as Inner is.
    ControlEntry{"OnTop", K::Check, "Frame8", "Always on Top", 120, 300, 1485, 210, 55, "Always on Top"},
    ControlEntry{"Command2", K::Button, "", "&About", 5895, 5355, 1815, 495, 50, "About"},
    ControlEntry{"Command1", K::Button, "", "E&xit", 5895, 5880, 1815, 495, 6, "Exit"},
    // The contrast line: its text is what a screen reader says, so it has no name of its own.
    ControlEntry{"Label22", K::Label, "", "", 120, 6435, 7575, 240, 68, ""},
};
// clang-format on
}  // namespace layout_rows

// Containers come before the controls they hold.
inline constexpr const auto& kMainFormControls = layout_rows::kRows;

inline std::span<const ControlEntry> MainFormControls() { return kMainFormControls; }

// The row of `name`, which must be of kind `kind`; anything else stops the build.
constexpr std::size_t RowOf(std::string_view name, ControlKind kind) {
    return RowOf(kMainFormControls, name, kind);
}

// For each row, the row of its container, or none (the window itself); a container stands
// before what it holds.
inline constexpr std::size_t kNoContainer = kMainFormControls.size();
inline constexpr std::array<std::size_t, kMainFormControls.size()> kContainerRows = [] {
    std::array<std::size_t, kMainFormControls.size()> rows{};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string_view container = kMainFormControls[row].container;
        rows[row] = container.empty() ? kNoContainer : RowOf(container, ControlKind::Frame);
        if (rows[row] != kNoContainer && rows[row] > row) throw "a container after its control";
    }
    return rows;
}();

// A panel's controls as the window names them: its frame, its field array's elements
// "TRGB(0)" ... and its Translate button, whose Click runs the Translate of the panel's row.
struct PanelControls {
    FieldArray array;
    std::string_view frame;
    std::string_view fieldArray;
    std::string_view translate;
};

inline constexpr std::array<PanelControls, kPanelCount> kPanelControls = {{
    {FieldArray::TRGB, "Frame1", "TRGB", "ComputeRGB"},
    {FieldArray::THSV, "Frame2", "THSV", "ComputeHSV"},
    {FieldArray::TCMY, "Frame3", "TCMY", "ComputeCMY"},
    {FieldArray::TCMYK, "Frame4", "TCMYK", "ComputeCMYK"},
    {FieldArray::TYIQ, "Frame5", "TYIQ", "ComputeYIQ"},
    {FieldArray::TYUV, "Frame10", "TYUV", "ComputeYUV"},
    {FieldArray::THTML, "Frame9", "THTML", "ComputeHTML"},
}};

// Whether `name` is element `index` of the control array `array`: "TCMYK(3)".
constexpr bool IsElement(std::string_view name, std::string_view array, int index) {
    return index >= 0 && index < 10 && name.size() == array.size() + 3 &&
           name.substr(0, array.size()) == array && name[array.size()] == '(' &&
           name[array.size() + 1] == static_cast<char>('0' + index) && name.back() == ')';
}

// The rows of one panel's controls.
struct PanelRows {
    std::size_t frame = 0;
    std::array<std::size_t, kMostFields> fields{};
    std::size_t translate = 0;
};

// One panel's controls found in the control table, when this compiles: every element the panel
// table gives the panel is a text box in the panel's frame, there is no element past them, and
// its Translate is a button in that frame. A template on the panel's id, so that a panel whose
// controls are wrong or missing stops the build with an error that names it ("RowsOfPanel()
// [with FieldArray array = tintwright::FieldArray::THTML]").
template <FieldArray array>
constexpr PanelRows RowsOfPanel() {
    const std::size_t p = PanelIndex(array);
    const PanelControls& panel = kPanelControls[p];
    if (panel.array != array) throw "the panel has no controls in kPanelControls, at its place";
    PanelRows rows;
    rows.frame = RowOf(panel.frame, ControlKind::Frame);
    rows.translate = RowOf(panel.translate, ControlKind::Button);
    if (kMainFormControls[rows.translate].container != panel.frame) throw "Translate astray";
    int found = 0;
    for (std::size_t row = 0; row < kMainFormControls.size(); ++row) {
        const ControlEntry& entry = kMainFormControls[row];
        for (int index = 0; index < 10; ++index) {
            if (!IsElement(entry.name, panel.fieldArray, index)) continue;
            if (index >= kPanels[p].fields.Count()) throw "a field the panel does not have";
            if (entry.kind != ControlKind::TextBox || entry.container != panel.frame) {
                throw "a field that is no text box of its panel";
            }
            rows.fields[static_cast<std::size_t>(index)] = row;
            ++found;
        }
    }
    if (found != kPanels[p].fields.Count()) throw "a field of the panel is missing";
    return rows;
}

template <std::size_t... p>
constexpr std::array<PanelRows, kPanelCount> RowsOfPanels(std::index_sequence<p...>) {
    return {RowsOfPanel<kPanels[p].array>()...};
}

// Each panel's controls, found once, in the panel table's order.
inline constexpr std::array<PanelRows, kPanelCount> kPanelRows =
    RowsOfPanels(std::make_index_sequence<kPanelCount>{});

}  // namespace tintwright
