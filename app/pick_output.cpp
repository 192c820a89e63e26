/*
 * Turns a picked pixel into the text to print. The writers build a line without its break, and
 * PickedLine, which picks the writer, adds it. Lookup by name, the list of names and that choice
 * all walk kPickFormats, so a new row there reaches all three.
 */
#include "app/pick_output.h"

#include "engine/color_text.h"

namespace tintwright::app {

std::string HtmlLine(const PickedColor& picked) { return PackedColorText(picked.color); }

std::string JsonLine(const PickedColor& picked) {
    std::string line = "{";
    // Both coordinates bring their own trailing comma, so "html" can follow the brace directly
    // when the place is unknown.
    if (picked.at) {
        line += "\"x\": " + std::to_string(picked.at->x) +
                ", \"y\": " + std::to_string(picked.at->y) + ", ";
    }
    line += "\"html\": \"" + PackedColorText(picked.color) + "\"";
    line += ", \"CSS\": " + CssJsonObject(CssTextsOf(SrgbOf(UnpackColor(picked.color))));
    return line + "}";
}

const PickFormatEntry* FindPickFormat(std::string_view name) {
    for (const PickFormatEntry& entry : kPickFormats) {
        // Matched exactly, case included: "HTML" finds nothing.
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
        if (entry.format == format) return entry.write(picked) + "\n";
    }
    return HtmlLine(picked) + "\n";
}

}  // namespace tintwright::app
