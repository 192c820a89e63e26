// The HTML color text back to RGB. Its length is counted in characters, not bytes, so that a
// six-character text with accented letters is read (as zeros) rather than refused.

#include <array>
#include <string>
#include <string_view>

#include "engine/conversions.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace tintwright {
namespace {

// Bytes taken by the character at the front of a non-empty text: any byte that does not start a
// well-formed sequence counts as one character by itself.
std::size_t CharacterSize(std::string_view text) {
    const std::size_t length = Utf8SequenceLength(text);
    return length == 0 ? 1 : length;
}

}  // namespace

std::optional<HtmlColor> HtmlToRgb(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);

    std::array<std::string_view, 6> characters;
    std::size_t count = 0;
    while (!text.empty()) {
        if (count == characters.size()) return std::nullopt;
        const std::size_t size = CharacterSize(text);
        characters[count++] = text.substr(0, size);
        text.remove_prefix(size);
    }
    if (count != characters.size()) return std::nullopt;

    std::array<std::uint8_t, 3> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string pair = "&h";
        pair += characters[2 * i];
        pair += characters[2 * i + 1];
        bytes[i] = RoundToByte(LeadingNumber(pair));
    }
    const auto unit = [](std::uint8_t byte) {
        return ToSingle(static_cast<double>(byte) / static_cast<double>(255.0f));
    };
    return HtmlColor{bytes[0], bytes[1], bytes[2],
                     ColorTriple{unit(bytes[0]), unit(bytes[1]), unit(bytes[2])}};
}

}  // namespace tintwright
