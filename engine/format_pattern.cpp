// The "0.0##", "0" and "00" patterns and the hexadecimal text of a byte. A single is written from
// its seven-significant-digit decimal (the precision a single holds, as "%.7g" shows it), rounded
// on those digits: a typed 1.0005, stored just below the half, gives "1.001", and no digit that a
// single does not carry is shown or rounded on (3445.000488f gives "3445.0", not "3445.001").
// The values whose binary value rounds as those digits do, nearly all, are rounded here directly;
// seven_digit_text.cpp works out the others digit by digit.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/number_text.h"
#include "engine/seven_digit_text.h"

namespace tintwright {
namespace {

// Half a unit in the seventh significant digit is at most 5e-7 of the value. The direct rounding
// below keeps farther than 2^-20 of the value (about 9.5e-7) from a half, which leaves room to
// spare.
constexpr int kSevenDigitReachBits = 20;

// The magnitude times 10^places rounded, without the decimal expansion where it cannot matter:
// the seven-digit decimal lies within half a unit in its last digit of the single, so when the
// single is farther than that from the halfway point between two results, both round alike and
// the scaled binary value can be rounded directly. That value is exact in fixed point: the 24
// bits of the single times 1000, over a power of two. Nothing where it is that close to a half,
// which every value from 2^19 up is (the reach passes half a place).
std::optional<std::uint32_t> RoundedDirectly(float magnitude, int places) {
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const auto exponent = static_cast<int>(bits >> 23);
    constexpr int kFractionBits = 150;  // a single is its 24 bits over 2^(150 - exponent)
    const int shift = kFractionBits - exponent;
    if (exponent == 0 || shift >= 64) return 0;  // below 2^-40: far from any half
    if (shift <= 0) return std::nullopt;         // from 2^23 up
    const std::uint64_t significand = (bits & 0x7FFFFFu) | 0x800000u;
    const std::uint64_t scaled = significand * (places == 3 ? 1000u : 1u);
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t fraction = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t off = fraction > half ? fraction - half : half - fraction;
    if (off <= scaled >> kSevenDigitReachBits) return std::nullopt;
    return static_cast<std::uint32_t>(whole + (fraction > half ? 1 : 0));
}

// The point and the three places of a count of thousandths as the pattern writes them, the zeros
// after the first place dropped, at the end of four bytes: ".5" is {?, ?, '.', '5'}.
struct Thousandths {
    std::array<char, 4> bytes;
    std::uint8_t size;  // of the point and the places
};
constexpr std::array<Thousandths, 1000> kThousandths = [] {
    std::array<Thousandths, 1000> table{};
    for (int count = 0; count < 1000; ++count) {
        const std::array<char, 3> digits = {static_cast<char>('0' + count / 100),
                                            static_cast<char>('0' + count / 10 % 10),
                                            static_cast<char>('0' + count % 10)};
        const int places = count % 10 != 0 ? 3 : count % 100 != 0 ? 2 : 1;
        Thousandths& entry = table[static_cast<std::size_t>(count)];
        entry.size = static_cast<std::uint8_t>(places + 1);
        entry.bytes[static_cast<std::size_t>(3 - places)] = '.';
        for (int i = 0; i < places; ++i) {
            entry.bytes[static_cast<std::size_t>(4 - places + i)] =
                digits[static_cast<std::size_t>(i)];
        }
    }
    return table;
}();

// The pattern's text of a magnitude of `whole` units and `thousandths` (0 but in the pattern with
// decimals), built from the back in one pass: every panel field is written this way.
PatternText DirectText(bool negative, std::uint32_t whole, std::uint32_t thousandths,
                       Pattern pattern) {
    PatternText text;
    char* const end = text.bytes.data() + text.bytes.size();
    char* first = end;
    const bool zero = whole == 0 && thousandths == 0;
    if (pattern == Pattern::OneToThreeDecimals) {
        // The whole digits go over the bytes of the table's entry in front of its point.
        const Thousandths& places = kThousandths[thousandths];
        std::copy(places.bytes.begin(), places.bytes.end(), end - places.bytes.size());
        first = end - places.size;
    }
    char* const point = first;
    if (whole < 10) {
        *--first = static_cast<char>('0' + whole);  // most values are channels, below 10
    } else {
        for (; whole != 0; whole /= 10) *--first = static_cast<char>('0' + whole % 10);
    }
    if (pattern == Pattern::TwoDigitWhole && point - first < 2) *--first = '0';
    if (negative && !zero) *--first = '-';
    text.first = static_cast<std::size_t>(first - text.bytes.data());
    return text;
}

}  // namespace

PatternText FormatPatternText(float value, Pattern pattern) {
    if (!std::isfinite(value)) throw OverflowError();
    const std::optional<std::uint32_t> rounded =
        RoundedDirectly(std::fabs(value), PatternPlaces(pattern));
    if (!rounded) return SevenDigitText(value, pattern);
    if (pattern != Pattern::OneToThreeDecimals)
        return DirectText(value < 0.0f, *rounded, 0, pattern);
    return DirectText(value < 0.0f, *rounded / 1000, *rounded % 1000, pattern);
}

PatternText FormatPatternText(std::int32_t value, Pattern pattern) {
    const auto magnitude = static_cast<std::uint32_t>(value < 0 ? -std::int64_t{value} : value);
    return DirectText(value < 0, magnitude, 0, pattern);
}

std::string FormatPattern(float value, Pattern pattern) {
    return std::string(FormatPatternText(value, pattern).View());
}

std::string FormatPattern(std::int32_t value, Pattern pattern) {
    return std::string(FormatPatternText(value, pattern).View());
}

char* WriteTwoHexDigits(std::uint8_t byte, char* out) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    *out++ = kDigits[byte / 16];
    *out++ = kDigits[byte % 16];
    return out;
}

}  // namespace tintwright
