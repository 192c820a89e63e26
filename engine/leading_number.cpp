// The leading-number parse. The text is read through a cursor that skips blanks, tabs and line
// feeds, so nothing is copied but the number itself; from_chars only ever sees a prefix that has
// already been checked, because it would otherwise take "inf", "nan" and hexadecimal forms.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace tintwright {
namespace {

class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) { Skip(); }

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Next() {
        ++pos_;
        Skip();
    }

  private:
    void Skip() {
        while (pos_ < text_.size() && IsIgnored(text_[pos_])) ++pos_;
    }
    // Every character that can be part of a number comes after the blank: one test passes them.
    static bool IsIgnored(char c) {
        return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t' || c == '\n');
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exact to the nearest double however many digits there are: fifteen significant digits fill 60
// bits, and any nonzero digit beyond them is folded into the lowest bit, which is enough for the
// conversion to round as the whole number would.
double ReadHex(Cursor& in) {
    std::uint64_t mantissa = 0;
    int significant = 0;
    std::int64_t dropped = 0;
    bool sticky = false;
    for (int d = HexValue(in.Peek()); d >= 0; in.Next(), d = HexValue(in.Peek())) {
        if (significant == 0 && d == 0) continue;
        if (significant < 15) {
            mantissa = mantissa * 16 + static_cast<std::uint64_t>(d);
            ++significant;
        } else {
            ++dropped;
            sticky = sticky || d != 0;
        }
    }
    if (sticky) mantissa |= 1;
    constexpr std::int64_t kBeyondRange = 1 << 20;
    const auto shift = static_cast<int>(dropped < kBeyondRange ? dropped * 4 : kBeyondRange);
    return std::ldexp(static_cast<double>(mantissa), shift);
}

struct DecimalText {
    std::string chars;  // digits, "." and exponent, without the sign
    bool negative = false;
    bool any_digit = false;
    bool nonzero = false;
};

void ReadDigits(Cursor& in, DecimalText& num, bool fraction, std::int64_t& int_digits,
                std::int64_t& leading_fraction_zeros) {
    for (; IsDigit(in.Peek()); in.Next()) {
        const char c = in.Peek();
        num.chars.push_back(c);
        num.any_digit = true;
        if (num.nonzero) {
            if (!fraction) ++int_digits;
        } else if (c != '0') {
            num.nonzero = true;
            if (!fraction) int_digits = 1;
        } else if (fraction) {
            ++leading_fraction_zeros;
        }
    }
}

// An "e" with no digit after it is not part of the number; reading stops there anyway.
void ReadExponent(Cursor& in, DecimalText& num, std::int64_t& exponent) {
    if (in.Peek() != 'e' && in.Peek() != 'E') return;
    std::string part = "e";
    in.Next();
    bool negative = false;
    if (in.Peek() == '+' || in.Peek() == '-') {
        negative = in.Peek() == '-';
        part.push_back(in.Peek());
        in.Next();
    }
    if (!IsDigit(in.Peek())) return;
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    for (; IsDigit(in.Peek()); in.Next()) {
        part.push_back(in.Peek());
        if (exponent < kCap) exponent = exponent * 10 + (in.Peek() - '0');
    }
    if (negative) exponent = -exponent;
    num.chars += part;
}

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// At most this many significant digits: below 2^53, so the digits are a double exactly.
constexpr int kShortDigits = 15;
// An exponent beyond this cannot be short; the cap keeps the count from overflowing.
constexpr int kShortExponent = 400;

// The short decimals that nearly every text holds, without the general conversion: when the
// significant digits are exact in a double and so is the power of ten that scales them, one
// multiplication or division rounds once, to the nearest double, as the whole number would.
// Nothing when the text needs the general conversion; the cursor is a copy, so the caller reads
// the text again from the start.
std::optional<double> ReadShortDecimal(Cursor in) {
    bool negative = false;
    if (in.Peek() == '+' || in.Peek() == '-') {
        negative = in.Peek() == '-';
        in.Next();
    }
    std::uint64_t digits = 0;
    int significant = 0;
    int scale = 0;  // digits read after the point
    bool any_digit = false;
    const auto read_digits = [&](bool fraction) {
        for (; IsDigit(in.Peek()); in.Next()) {
            any_digit = true;
            if (fraction && ++scale > kShortExponent) return false;
            const int d = in.Peek() - '0';
            if (significant == 0 && d == 0) continue;
            if (++significant > kShortDigits) return false;
            digits = digits * 10 + static_cast<std::uint64_t>(d);
        }
        return true;
    };
    if (!read_digits(false)) return std::nullopt;
    if (in.Peek() == '.') {
        in.Next();
        if (!read_digits(true)) return std::nullopt;
    }
    if (!any_digit) return 0.0;
    int exponent = 0;
    if (in.Peek() == 'e' || in.Peek() == 'E') {
        in.Next();
        bool negative_exponent = false;
        if (in.Peek() == '+' || in.Peek() == '-') {
            negative_exponent = in.Peek() == '-';
            in.Next();
        }
        for (; IsDigit(in.Peek()); in.Next()) {
            exponent = exponent * 10 + (in.Peek() - '0');
            if (exponent > kShortExponent) return std::nullopt;
        }
        if (negative_exponent) exponent = -exponent;
    }
    const int power = exponent - scale;
    const auto magnitude = static_cast<double>(digits);
    double value = 0.0;
    if (digits == 0) {
        value = 0.0;
    } else if (power >= 0 && power < static_cast<int>(kExactPowers.size())) {
        value = magnitude * kExactPowers[static_cast<std::size_t>(power)];
    } else if (power < 0 && -power < static_cast<int>(kExactPowers.size())) {
        value = magnitude / kExactPowers[static_cast<std::size_t>(-power)];
    } else {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double ReadDecimal(Cursor& in) {
    if (const std::optional<double> value = ReadShortDecimal(in)) return *value;
    DecimalText num;
    if (in.Peek() == '+' || in.Peek() == '-') {
        num.negative = in.Peek() == '-';
        in.Next();
    }
    std::int64_t int_digits = 0;
    std::int64_t leading_fraction_zeros = 0;
    ReadDigits(in, num, false, int_digits, leading_fraction_zeros);
    if (in.Peek() == '.') {
        num.chars.push_back('.');
        in.Next();
        ReadDigits(in, num, true, int_digits, leading_fraction_zeros);
    }
    if (!num.any_digit) return 0.0;
    std::int64_t exponent = 0;
    ReadExponent(in, num, exponent);

    const char* first = num.chars.data();
    const char* last = first + num.chars.size();
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Decimal exponent of the first significant digit: at or above zero the number is too
        // large, below it too small.
        const std::int64_t leading =
            int_digits > 0 ? int_digits - 1 : -(leading_fraction_zeros + 1);
        value = leading + exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return num.negative ? -value : value;
}

// What the text begins with: "&h" (either case) and then hexadecimal digits, a "&" followed by
// anything else, which holds no number, or a decimal number; the cursor is left after "&h".
enum class Start { Hexadecimal, None, Decimal };

Start ReadStart(Cursor& in) {
    if (in.Peek() != '&') return Start::Decimal;
    in.Next();
    if (in.Peek() != 'h' && in.Peek() != 'H') return Start::None;
    in.Next();
    return Start::Hexadecimal;
}

}  // namespace

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

double LeadingNumber(std::string_view text) {
    Cursor in(text);
    switch (ReadStart(in)) {
        case Start::Hexadecimal:
            return ReadHex(in);
        case Start::Decimal:
            return ReadDecimal(in);
        case Start::None:
            break;
    }
    return 0.0;
}

bool HasLeadingNumber(std::string_view text) {
    Cursor in(text);
    switch (ReadStart(in)) {
        case Start::Hexadecimal:
            return HexValue(in.Peek()) >= 0;
        case Start::Decimal:
            if (in.Peek() == '+' || in.Peek() == '-') in.Next();
            if (in.Peek() == '.') in.Next();
            return IsDigit(in.Peek());
        case Start::None:
            break;
    }
    return false;
}

}  // namespace tintwright
