#pragma once
// The number and text operations that the color routines build on: the leading-number parse,
// the roundings and truncations, the "0.0##", "0" and "00" patterns and the hexadecimal text.
// Every operation here is independent of the process locale: only "." is a decimal point.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tintwright {

// Thrown wherever a value leaves the range of its form: a rounding or truncation whose result
// does not fit, or a result that is not a finite single. Commands catch it and change nothing;
// what the user reads then is theirs to say.
class OverflowError : public std::range_error {
  public:
    OverflowError() : std::range_error("value out of range") {}
};

// Blanks, tabs and line feeds are ignored wherever they stand; reads an optional sign, digits, a
// "." with digits and an exponent, and stops at the first character that does not fit. "&h" (any
// case) reads hexadecimal digits. No leading number gives 0; never fails. A number beyond the
// double range gives an infinity, which the next rounding reports as an overflow.
double LeadingNumber(std::string_view text);
// Whether that parse reads at least one digit from the text: a decimal digit, or a hexadecimal
// one after "&h". "-  2.65" and "&hF" do, "", "-", "-." and "--5" do not.
bool HasLeadingNumber(std::string_view text);

// Nearest single; OverflowError when the result is not finite. Inline: every formula's every
// result goes through it.
inline float ToSingle(double value) {
    // From here up the nearest single is infinity: halfway between the largest single and 2^128.
    constexpr double kSingleLimit = 0x1.ffffffp+127;
    if (!(value < kSingleLimit && value > -kSingleLimit)) throw OverflowError();
    return static_cast<float>(value);
}

// Nearest integer, halves to even; OverflowError when it does not fit (or value is not finite).
std::int16_t RoundToInt16(double value);
std::int32_t RoundToInt32(double value);
std::uint8_t RoundToByte(double value);

// Toward zero; OverflowError when it does not fit.
std::int16_t TruncateToInt16(double value);

enum class Pattern {
    OneToThreeDecimals,  // "0.0##": 0.5 "0.5", 0.50196 "0.502", 128 "128.0", -1 "-1.0"
    Whole,               // "0": 1 "1"
    TwoDigitWhole,       // "00": 2 "02"
};

// A pattern text held in place, written from the back of its bytes: for the callers that write
// many (the refresh writes every field's text each time it runs, the command line's batch as
// many a line) without an allocation or a copy. Room for a sign, the 39 whole digits of the
// largest single, a point, three places and a carry.
struct PatternText {
    static constexpr std::size_t kCapacity = 48;
    std::array<char, kCapacity> bytes;
    std::size_t first = kCapacity;  // where the text begins; it runs to the end

    std::string_view View() const { return {bytes.data() + first, kCapacity - first}; }
    // Takes a text built from the front elsewhere, of at most kCapacity bytes.
    void Hold(std::string_view text) {
        first = kCapacity - text.size();
        std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(first));
    }
};

// Formats the single as its seven-significant-digit decimal (as "%.7g" writes it: the precision a
// single holds), rounded to the pattern's places with halves away from zero. A value that rounds
// to zero is written without a minus sign.
PatternText FormatPatternText(float value, Pattern pattern);
PatternText FormatPatternText(std::int32_t value, Pattern pattern);
// The same texts as strings.
std::string FormatPattern(float value, Pattern pattern);
std::string FormatPattern(std::int32_t value, Pattern pattern);

// The value of a hexadecimal digit in either case, or -1.
int HexValue(char c);

// A byte's two uppercase hexadecimal digits, a "0" before a byte below 16 (15 "0F", 128 "80"),
// written at `out`, in place; gives the end of them.
char* WriteTwoHexDigits(std::uint8_t byte, char* out);

}  // namespace tintwright
