#include "engine/color_text.h"

#include <array>

#include "engine/number_text.h"

namespace tintwright {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr std::size_t kDigitCount = 6;

}  // namespace

std::string PackedColorText(PackedColor color) {
    std::array<char, 1 + kDigitCount> text{'#'};
    char* next = text.data() + 1;
    for (const int shift : {0, 8, 16})
        next = WriteTwoHexDigits(static_cast<std::uint8_t>((color >> shift) & 0xFF), next);
    return std::string(text.data(), next);
}

std::optional<PackedColor> ParseColorText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (text.front() == '#') text.remove_prefix(1);
    if (text.size() != kDigitCount) return std::nullopt;

    PackedColor color = 0;
    for (std::size_t pair = 0; pair < 3; ++pair) {
        const int high = HexValue(text[2 * pair]);
        const int low = HexValue(text[2 * pair + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        color += (high * 16 + low) << (8 * pair);
    }
    return color;
}

}  // namespace tintwright
