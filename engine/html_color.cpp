// The HTML color text back to RGB. Its length is counted in characters, not bytes, so that a
// six-character text with accented letters is read (as zeros) rather than refused.

#include <array>
#include <string>
#include <string_view>

#include "engine/conversions.h"
#include "engine/run_time.h"

namespace tintwright {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes taken by the character at the front of a non-empty text. Only well-formed UTF-8 makes a
// character of several bytes; any other byte counts as one character by itself.
std::size_t CharacterSize(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t size = 1;
    unsigned char low = 0x80;   // the range allowed for the second byte excludes overlong forms,
    unsigned char high = 0xBF;  // surrogates and values above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    if (size == 1 || text.size() < size || byte(1) < low || byte(1) > high) return 1;
    for (std::size_t i = 2; i < size; ++i) {
        if (!IsContinuation(byte(i))) return 1;
    }
    return size;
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
