// The "0.0##", "0" and "00" patterns and the hexadecimal text of a byte. A single is written from
// its shortest round-trip decimal, rounded on its decimal digits, so that 1.0005f, whose shortest
// form is 1.0005, gives "1.001" although the binary value lies just below the half.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/run_time.h"

namespace tintwright {
namespace {

int Places(Pattern pattern) { return pattern == Pattern::OneToThreeDecimals ? 3 : 0; }

// The digits of the value with exactly `places` digits after the point (not written), rounded
// halves away from zero; the digits before them have no leading zeros and may be none.
std::string RoundedDigits(float magnitude, int places) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific)
                         .ptr;
    const std::string scientific(buffer.data(), end);  // "d.ddde+XX"
    const auto e = scientific.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (scientific[i] != '.') digits.push_back(scientific[i]);
    }
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    // Where the point falls in `digits`; may lie before its start or after its end.
    const int point = exponent + 1;
    const int keep = point + places;  // digits kept, counted from the first significant one
    const int size = static_cast<int>(digits.size());
    bool round_up = false;
    if (keep < size) {
        round_up = keep >= 0 && digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep > 0 ? keep : 0));
    } else {
        digits.append(static_cast<std::size_t>(keep - size), '0');
    }
    if (round_up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    return digits;
}

}  // namespace

std::string FormatPattern(float value, Pattern pattern) {
    if (!std::isfinite(value)) throw OverflowError();
    const int places = Places(pattern);
    std::string digits = value == 0.0f ? std::string() : RoundedDigits(std::fabs(value), places);
    const auto whole_size = digits.size() > static_cast<std::size_t>(places)
                                ? digits.size() - static_cast<std::size_t>(places)
                                : 0;
    std::string whole = digits.substr(0, whole_size);
    std::string fraction = digits.substr(whole_size);
    fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    const std::size_t min_whole = pattern == Pattern::TwoDigitWhole ? 2 : 1;
    if (whole.size() < min_whole) whole.insert(0, min_whole - whole.size(), '0');

    std::string text = (value < 0.0f && !zero) ? "-" : "";
    text += whole;
    if (places > 0) {
        while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
        text += '.';
        text += fraction;
    }
    return text;
}

std::string FormatPattern(std::int32_t value, Pattern pattern) {
    std::array<char, 16> buffer{};
    const auto magnitude = static_cast<std::uint32_t>(value < 0 ? -std::int64_t{value} : value);
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
    std::string whole(buffer.data(), end);
    if (pattern == Pattern::TwoDigitWhole && whole.size() < 2) whole.insert(0, 1, '0');
    std::string text = value < 0 ? "-" : "";
    text += whole;
    if (pattern == Pattern::OneToThreeDecimals) text += ".0";
    return text;
}

std::string HexText(std::uint8_t byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    if (byte >= 16) text.push_back(kDigits[byte / 16]);
    text.push_back(kDigits[byte % 16]);
    return text;
}

}  // namespace tintwright
