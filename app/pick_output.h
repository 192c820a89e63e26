#pragma once
// What `tintwright --pick` prints for the pixel taken, in the forms `--format` names, free of Qt.
// The forms are one table.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/color_slots.h"
#include "engine/css_forms.h"

namespace tintwright::app {

enum class PickFormat { Html, Json, Hex, Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch };

// A pixel taken from the desktop: where (on X11 the root window's device pixel; not known where
// the desktop picked the color itself) and its color.
struct PickedColor {
    struct Place {
        int x = 0;
        int y = 0;
    };
    std::optional<Place> at;
    PackedColor color = 0;
};

struct PickFormatEntry {
    std::string_view name;
    PickFormat format;
    // The line printed, without its line break.
    std::string (*write)(const PickedColor& picked);
};

std::string HtmlLine(const PickedColor& picked);
// {"x": 1001, "y": 500, "html": "#3366CC", "CSS": {...}}, without x and y where the place is not
// known; the CSS object as `tintwright-convert --json --css` writes it.
std::string JsonLine(const PickedColor& picked);
// The color in one CSS form, as the preview's "Copy as" writes it.
template <CssForm form>
std::string CssLine(const PickedColor& picked) {
    return CssText(SrgbOf(UnpackColor(picked.color)), form);
}

inline constexpr std::array kPickFormats = {
    PickFormatEntry{"html", PickFormat::Html, HtmlLine},
    PickFormatEntry{"json", PickFormat::Json, JsonLine},
    PickFormatEntry{"hex", PickFormat::Hex, CssLine<CssForm::Hex>},
    PickFormatEntry{"rgb", PickFormat::Rgb, CssLine<CssForm::Rgb>},
    PickFormatEntry{"hsl", PickFormat::Hsl, CssLine<CssForm::Hsl>},
    PickFormatEntry{"hwb", PickFormat::Hwb, CssLine<CssForm::Hwb>},
    PickFormatEntry{"lab", PickFormat::Lab, CssLine<CssForm::Lab>},
    PickFormatEntry{"lch", PickFormat::Lch, CssLine<CssForm::Lch>},
    PickFormatEntry{"oklab", PickFormat::Oklab, CssLine<CssForm::Oklab>},
    PickFormatEntry{"oklch", PickFormat::Oklch, CssLine<CssForm::Oklch>},
};

inline constexpr std::string_view kDefaultPickFormat = "html";

// The entry of that name, or null.
const PickFormatEntry* FindPickFormat(std::string_view name);
// "html, json, hex, ...": every name, for the usage text and the messages.
std::string PickFormatNames();
// The line for `format`, its line break included.
std::string PickedLine(PickFormat format, const PickedColor& picked);

}  // namespace tintwright::app
