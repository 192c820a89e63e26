#pragma once
// What `tintwright --pick` prints for the pixel taken, in the forms `--format` names, free of Qt.
// The forms are one table: a form whose writer is not there yet is named, and refused as not
// available.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/color_slots.h"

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
    // The line printed, without its line break; null while the form cannot be written yet.
    std::string (*write)(const PickedColor& picked);
};

std::string HtmlLine(const PickedColor& picked);
// {"x": 1001, "y": 500, "html": "#3366CC"}, without x and y where the place is not known.
std::string JsonLine(const PickedColor& picked);

inline constexpr std::array kPickFormats = {
    PickFormatEntry{"html", PickFormat::Html, HtmlLine},
    PickFormatEntry{"json", PickFormat::Json, JsonLine},
    PickFormatEntry{"hex", PickFormat::Hex, nullptr},
    PickFormatEntry{"rgb", PickFormat::Rgb, nullptr},
    PickFormatEntry{"hsl", PickFormat::Hsl, nullptr},
    PickFormatEntry{"hwb", PickFormat::Hwb, nullptr},
    PickFormatEntry{"lab", PickFormat::Lab, nullptr},
    PickFormatEntry{"lch", PickFormat::Lch, nullptr},
    PickFormatEntry{"oklab", PickFormat::Oklab, nullptr},
    PickFormatEntry{"oklch", PickFormat::Oklch, nullptr},
};

inline constexpr std::string_view kDefaultPickFormat = "html";

// The entry of that name, or null.
const PickFormatEntry* FindPickFormat(std::string_view name);
// "html, json, hex, ...": every name, for the usage text and the messages.
std::string PickFormatNames();
// The line for `format`, its line break included.
std::string PickedLine(PickFormat format, const PickedColor& picked);

}  // namespace tintwright::app
