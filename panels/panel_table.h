#pragma once
// The panels, one row each, in the window's field order. A row holds all that tells one panel
// from another: its fields with the rule each is read and written by, its two conversions, and
// its names. One Translate (panel_commands.h) and one refresh (panel_refresh.h) serve every row,
// and every list of the panels reads this table: the field offsets, the window's controls
// (main_window/main_form_layout.h), the command line's names, report and usage text, and every
// text that names the models (model_names.h), the window's usage at run time, the manual pages,
// completion, desktop entry, metainfo and package description at build time. A new model is its
// conversions in the engine, its id and row here, and its controls in the window's layout.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/color_slots.h"
#include "engine/conversions.h"
#include "panels/command_messages.h"

namespace tintwright {

// The panels' field arrays, one a panel and in the window's order; each is its row's id.
enum class FieldArray { TRGB, THSV, TCMY, TCMYK, TYIQ, TYUV, THTML };

// How a field's text is read and written.
enum class FieldRule {
    Channel,  // in the current numeric style: ParseChannel and FormatChannel
    Degrees,  // a hue, degrees in either style: the leading number rounded to single, FormatPlain
    Text,     // the text as it stands; a panel with a text field has no other field
};

struct Field {
    std::string_view name;  // the command line's: "R"
    FieldRule rule;
};

constexpr Field Channel(std::string_view name) { return {name, FieldRule::Channel}; }
constexpr Field Degrees(std::string_view name) { return {name, FieldRule::Degrees}; }
constexpr Field Text(std::string_view name) { return {name, FieldRule::Text}; }

inline constexpr int kMostFields = 4;

// A panel's fields in order.
class FieldList {
  public:
    constexpr FieldList(std::initializer_list<Field> fields) {
        if (fields.size() > kMostFields) throw "more fields than kMostFields";
        for (const Field& field : fields) fields_[static_cast<std::size_t>(count_++)] = field;
    }
    constexpr int Count() const { return count_; }
    constexpr const Field& operator[](int index) const {
        return fields_[static_cast<std::size_t>(index)];
    }
    constexpr const Field* begin() const { return fields_.data(); }
    constexpr const Field* end() const { return fields_.data() + count_; }

  private:
    std::array<Field, kMostFields> fields_{};
    int count_ = 0;
};

// A panel's values in field order: the numbers of its channel and degree fields, or the text of
// its text field.
struct PanelValues {
    std::array<float, kMostFields> numbers{};
    std::string text;

    float operator[](int index) const { return numbers[static_cast<std::size_t>(index)]; }
};

inline PanelValues Numbers(std::initializer_list<float> values) {
    PanelValues panel;
    std::size_t index = 0;
    for (const float value : values) panel.numbers[index++] = value;
    return panel;
}

// The Translate's conversion: the values read from the panel to the values that it hands to
// another panel's fields; nothing when the panel refuses what was read.
using HandOver = std::optional<PanelValues> (*)(const PanelValues& read);
// The refresh's conversion: the panel's values for the color the refresh read.
using FromRgb = PanelValues (*)(const ColorTriple& rgb);

struct PanelRow {
    FieldArray array;        // the row's id
    std::string_view label;  // the report's name, and its fields' design texts: "RGB1" ...
    std::string_view name;   // the command line's: "rgb"
    FieldList fields;
    // The Translate writes what `handOver` gives into the fields of `handsTo` in the current
    // style, so it comes back quantised by its texts, and runs that panel's Translate: RGB's,
    // which is the refresh. RGB has none of the conversions: its Translate is the refresh itself.
    FieldArray handsTo = FieldArray::TRGB;
    HandOver handOver = nullptr;
    std::string_view refusal = {};  // what a refused Translate says in its error box
    // How running text names the model where its label says too little ("an HTML hexadecimal
    // color"; the label when empty), and what the manual page adds in brackets after that name.
    std::string_view prose = {};
    std::string_view proseAside = {};
    // None for RGB, whose texts the refresh reads and never writes.
    FromRgb fromRgb = nullptr;
};

inline std::optional<PanelValues> HandRgb(const ColorTriple& rgb) {
    return Numbers({rgb.r, rgb.g, rgb.b});
}

// The three panels that reach past their own row.

// CMYK's Translate writes C + K, M + K, Y + K into the CMY fields and runs the CMY Translate.
inline std::optional<PanelValues> CmykHandOver(const PanelValues& cmyk) {
    const Cmy sums = CmykToCmy({cmyk[0], cmyk[1], cmyk[2], cmyk[3]});
    return Numbers({sums.c, sums.m, sums.y});
}

// HTML's field is a text, and a text of the wrong length is refused with a box of its own.
inline std::optional<PanelValues> HtmlHandOver(const PanelValues& html) {
    const std::optional<HtmlColor> color = HtmlToRgb(html.text);
    if (!color) return std::nullopt;
    return HandRgb(color->unit);
}

// YUV's U and V come from the luma of YIQ, not from a Y of their own.
inline PanelValues YuvFromRgb(const ColorTriple& rgb) {
    const Yuv yuv = RgbToYuv(rgb.r, rgb.b, RgbToYiq(rgb).y);
    return Numbers({yuv.y, yuv.u, yuv.v});
}

// clang-format off
inline constexpr std::array kPanels = {
    PanelRow{.array = FieldArray::TRGB, .label = "RGB", .name = "rgb",
             .fields = {Channel("R"), Channel("G"), Channel("B")}},
    PanelRow{.array = FieldArray::THSV, .label = "HSV", .name = "hsv",
             .fields = {Degrees("H"), Channel("S"), Channel("V")},
             .handOver = [](const PanelValues& v) { return HandRgb(HsvToRgb({v[0], v[1], v[2]})); },
             .fromRgb = [](const ColorTriple& rgb) {
                 const Hsv hsv = RgbToHsv(rgb);
                 return Numbers({hsv.h, hsv.s, hsv.v});
             }},
    PanelRow{.array = FieldArray::TCMY, .label = "CMY", .name = "cmy",
             .fields = {Channel("C"), Channel("M"), Channel("Y")},
             .handOver = [](const PanelValues& v) { return HandRgb(CmyToRgb({v[0], v[1], v[2]})); },
             .fromRgb = [](const ColorTriple& rgb) {
                 const Cmy cmy = RgbToCmy(rgb);
                 return Numbers({cmy.c, cmy.m, cmy.y});
             }},
    PanelRow{.array = FieldArray::TCMYK, .label = "CMYK", .name = "cmyk",
             .fields = {Channel("C"), Channel("M"), Channel("Y"), Channel("K")},
             .handsTo = FieldArray::TCMY,
             .handOver = &CmykHandOver,
             .fromRgb = [](const ColorTriple& rgb) {
                 const Cmyk cmyk = CmyToCmyk(RgbToCmy(rgb));
                 return Numbers({cmyk.c, cmyk.m, cmyk.y, cmyk.k});
             }},
    PanelRow{.array = FieldArray::TYIQ, .label = "YIQ", .name = "yiq",
             .fields = {Channel("Y"), Channel("I"), Channel("Q")},
             .handOver = [](const PanelValues& v) { return HandRgb(YiqToRgb({v[0], v[1], v[2]})); },
             .fromRgb = [](const ColorTriple& rgb) {
                 const Yiq yiq = RgbToYiq(rgb);
                 return Numbers({yiq.y, yiq.i, yiq.q});
             }},
    PanelRow{.array = FieldArray::TYUV, .label = "YUV", .name = "yuv",
             .fields = {Channel("Y"), Channel("U"), Channel("V")},
             .handOver = [](const PanelValues& v) { return HandRgb(YuvToRgb({v[0], v[1], v[2]})); },
             .fromRgb = &YuvFromRgb},
    PanelRow{.array = FieldArray::THTML, .label = "HTML", .name = "html",
             .fields = {Text("HTML")},
             .handOver = &HtmlHandOver,
             .refusal = kHtmlLengthMessage,
             .prose = "an HTML hexadecimal color",
             .proseAside = "“#” and six hexadecimal digits",
             .fromRgb = [](const ColorTriple& rgb) {
                 PanelValues html;
                 html.text = RgbToHtml(rgb);
                 return html;
             }},
};
// clang-format on

inline constexpr std::size_t kPanelCount = kPanels.size();

constexpr std::size_t PanelIndex(FieldArray array) { return static_cast<std::size_t>(array); }

constexpr const PanelRow& PanelOf(FieldArray array) { return kPanels[PanelIndex(array)]; }

constexpr int FieldCount(FieldArray array) { return PanelOf(array).fields.Count(); }

// Where the first field of `array` stands when the fields are laid out one panel after another.
constexpr int FieldOffset(FieldArray array) {
    int offset = 0;
    for (std::size_t i = 0; i < PanelIndex(array); ++i) offset += kPanels[i].fields.Count();
    return offset;
}

inline constexpr int kFieldTotal =
    FieldOffset(kPanels.back().array) + FieldCount(kPanels.back().array);

// Each row at its id; a hand-over reaches RGB's Translate within two steps and writes only
// channel fields; a text field stands alone in its panel. (Whether a conversion is set cannot be
// asked here: a sanitized build does not compare a function's address while it compiles.)
constexpr bool RowsFitTogether() {
    for (std::size_t i = 0; i < kPanelCount; ++i) {
        const PanelRow& row = kPanels[i];
        if (PanelIndex(row.array) != i) return false;
        const bool isRgb = row.array == FieldArray::TRGB;
        const PanelRow& handed = PanelOf(row.handsTo);
        if (!isRgb && handed.handsTo != FieldArray::TRGB) return false;
        for (const Field& field : handed.fields) {
            if (field.rule != FieldRule::Channel) return false;
        }
        for (const Field& field : row.fields) {
            if (field.rule == FieldRule::Text && row.fields.Count() != 1) return false;
        }
        if (row.fields.Count() < 1) return false;
    }
    return kPanels.front().array == FieldArray::TRGB;
}
static_assert(RowsFitTogether(), "the panel rows do not fit together");

}  // namespace tintwright
