#pragma once
// A packed color as a text that other programs exchange: "#" and six hexadecimal digits, two
// each for red, green and blue, as the HTML panel shows a color.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/color_slots.h"

namespace tintwright {

// The longest text from elsewhere (a drop, the clipboard) that is read as a color: a color text
// is seven characters and a few blanks, so a longer one holds no color anyone meant. Refused on
// its length alone, such a text is never decoded: a drop of a whole file, read in full, would
// cost the window its memory and seconds of its time.
inline constexpr std::size_t kLongestColorText = 1000;

// "#RRGGBB", uppercase: 0x0080FF (red 255, green 128, blue 0) gives "#FF8000".
std::string PackedColorText(PackedColor color);

// "#RRGGBB" or "RRGGBB", the digits in either case, blanks (spaces, tabs, line breaks) around
// it ignored; nothing for any other text. Stricter than the HTML field's reading, which takes any
// six characters: a text from elsewhere that is not a color must change nothing.
std::optional<PackedColor> ParseColorText(std::string_view text);

}  // namespace tintwright
