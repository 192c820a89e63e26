#include "app/pick_output.h"

#include "engine/color_text.h"

namespace tintwright::app {
namespace {

// The CSS color object of `tintwright-convert --json --css`, when it can be written; none yet.
constexpr std::string (*kCssObject)(PackedColor) = nullptr;

}  // namespace

std::string HtmlLine(const PickedColor& picked) { return PackedColorText(picked.color); }

std::string JsonLine(const PickedColor& picked) {
    std::string line = "{";
    if (picked.at) {
        line += "\"x\": " + std::to_string(picked.at->x) +
                ", \"y\": " + std::to_string(picked.at->y) + ", ";
    }
    line += "\"html\": \"" + PackedColorText(picked.color) + "\"";
    if (kCssObject != nullptr) line += ", \"CSS\": " + kCssObject(picked.color);
    return line + "}";
}

const PickFormatEntry* FindPickFormat(std::string_view name) {
    for (const PickFormatEntry& entry : kPickFormats) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

std::string PickFormatNames() {
    std::string names;
    for (const PickFormatEntry& entry : kPickFormats) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

std::string PickedLine(PickFormat format, const PickedColor& picked) {
    for (const PickFormatEntry& entry : kPickFormats) {
        if (entry.format == format && entry.write != nullptr) return entry.write(picked) + "\n";
    }
    return HtmlLine(picked) + "\n";
}

}  // namespace tintwright::app
