// Arbitrary texts through the leading-number parse, the channel texts of both styles and the HTML
// reading. Overflow is the one error the engine may report; anything else escaping is a fault.

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/color_slots.h"
#include "engine/conversions.h"
#include "engine/number_text.h"
#include "fuzz/fuzz_check.h"

namespace tintwright::fuzz {
namespace {

bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// The decimal number at the front of the text the plain way, sharing nothing with the engine's
// parse: the blanks taken out, the longest prefix that is a sign, digits, a "." with digits and
// an exponent, read by the C library (the fuzzer runs in the C locale). Checked only where the C
// library's result is exact: zero or a normal double, neither too large nor too small.
void CheckDecimal(std::string_view text) {
    std::string plain;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') plain += c;
    }
    if (plain.starts_with('&')) return;  // hexadecimal, or no number at all
    std::size_t end = 0;
    const auto digits = [&] {
        const std::size_t start = end;
        while (end < plain.size() && plain[end] >= '0' && plain[end] <= '9') ++end;
        return end > start;
    };
    if (end < plain.size() && (plain[end] == '+' || plain[end] == '-')) ++end;
    bool any = digits();
    if (end < plain.size() && plain[end] == '.') {
        ++end;
        any = digits() || any;
    }
    if (!any) {
        Check(LeadingNumber(text) == 0.0, "a text without a leading number did not read as 0");
        return;
    }
    if (end < plain.size() && (plain[end] == 'e' || plain[end] == 'E')) {
        std::size_t mark = end++;
        if (end < plain.size() && (plain[end] == '+' || plain[end] == '-')) ++end;
        if (!digits()) end = mark;
    }
    const std::string number = plain.substr(0, end);
    errno = 0;
    const double expected = std::strtod(number.c_str(), nullptr);
    if (errno != 0 || !(expected == 0.0 || std::isnormal(expected))) return;
    const double read = LeadingNumber(text);
    Check(read == expected && std::signbit(read) == std::signbit(expected),
          "the leading number is not the C library's reading of it");
}

// Written by the C library, not by the writer the HTML text uses.
std::string TwoDigitHex(std::uint8_t byte) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    return digits;
}

void CheckHtml(std::string_view text) {
    const auto color = HtmlToRgb(text);
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '#') rest.remove_prefix(1);
    // Six characters take six to twenty-four bytes.
    if (rest.size() == 6 && IsAscii(rest)) Check(color.has_value(), "six characters refused");
    if (rest.size() < 6 || rest.size() > 24) Check(!color.has_value(), "a wrong length accepted");
    if (!color) return;

    const std::uint8_t bytes[] = {color->r, color->g, color->b};
    const float units[] = {color->unit.r, color->unit.g, color->unit.b};
    std::string html = "#";
    for (int i = 0; i < 3; ++i) {
        Check(units[i] == static_cast<float>(bytes[i] / 255.0), "a unit value is not byte / 255");
        html += TwoDigitHex(bytes[i]);
    }
    Check(RgbToHtml(color->unit) == html, "the HTML text does not come back");
    const auto again = HtmlToRgb(html);
    Check(again && again->r == color->r && again->g == color->g && again->b == color->b,
          "the HTML bytes do not come back");
}

}  // namespace
}  // namespace tintwright::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tintwright;
    using namespace tintwright::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Check(!std::isnan(LeadingNumber(text)), "the parse gave NaN");
    CheckDecimal(text);
    for (NumericStyle style : {NumericStyle::FloatingPoint, NumericStyle::Decimal}) {
        float unit = 0.0f;
        try {
            unit = ParseChannel(text, style);
        } catch (const OverflowError&) {
            continue;
        }
        Check(std::isfinite(unit), "a channel read as a non-finite single");
        CheckChannelText(unit, NumericStyle::FloatingPoint);
        CheckChannelText(unit, NumericStyle::Decimal);
        CheckPattern(unit, Pattern::OneToThreeDecimals);
        CheckPattern(unit, Pattern::Whole);
        CheckPattern(unit, Pattern::TwoDigitWhole);
    }
    CheckHtml(text);
    return 0;
}
