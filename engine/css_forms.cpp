#include "engine/css_forms.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/css_spaces.h"
#include "engine/number_text.h"

namespace tintwright {
namespace {

using css::Vec3;

constexpr int kPercentPlaces = 2;  // hsl(), hwb() and their hues
constexpr int kLabPlaces = 3;
constexpr int kOklabPlaces = 5;
constexpr int kHuePlaces = 3;  // lch(), oklch()
constexpr int kP3Places = 5;

// The value to `places` decimals, the nearest (to_chars rounds the exact double), trailing zeros
// and a bare point dropped; a value that shows as zero has no sign. A value that is not finite
// (a channel so far beyond sRGB that its power overflows) has no text: OverflowError.
void AppendFixed(std::string& out, double value, int places) {
    if (!std::isfinite(value)) throw OverflowError();
    // Room for the 309 whole digits of the largest double, a sign, a point and the places.
    std::array<char, 320> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::fixed, places)
                         .ptr;
    std::string_view digits(text.data(), static_cast<std::size_t>(end - text.data()));
    if (digits.find('.') != std::string_view::npos) {
        digits.remove_suffix(digits.size() - 1 - digits.find_last_not_of('0'));
        if (digits.back() == '.') digits.remove_suffix(1);
    }
    if (digits == "-0") digits = "0";
    out += digits;
}

std::string FixedText(double value, int places) {
    std::string text;
    AppendFixed(text, value, places);
    return text;
}

// A hue and the amount it depends on (a saturation, a chroma): where the amount shows as zero
// it is 0 and the hue "none"; a hue that shows as 360 is 0.
struct Polar {
    std::string amount;
    std::string hue;
};

Polar PolarTexts(double amount, int amountPlaces, double hue, int huePlaces) {
    Polar texts{FixedText(amount, amountPlaces), FixedText(hue, huePlaces)};
    if (texts.hue == "360") texts.hue = "0";
    if (texts.amount == "0") texts.hue = "none";
    return texts;
}

struct Bytes {
    std::array<std::uint8_t, 3> values;
    Vec3 Unit() const { return {values[0] / 255.0, values[1] / 255.0, values[2] / 255.0}; }
};

Bytes HtmlBytes(const SrgbColor& color) {
    return {{UnitToHexByte(color.r), UnitToHexByte(color.g), UnitToHexByte(color.b)}};
}

// The hue of an sRGB color in degrees, and its largest and smallest channel.
struct HueRange {
    double hue = 0.0;
    double max;
    double min;
};

HueRange HueOf(const Vec3& rgb) {
    const auto [r, g, b] = rgb;
    HueRange range{0.0, std::max({r, g, b}), std::min({r, g, b})};
    const double d = range.max - range.min;
    if (d == 0) return range;
    if (range.max == r) {
        range.hue = (g - b) / d + (g < b ? 6 : 0);
    } else if (range.max == g) {
        range.hue = (b - r) / d + 2;
    } else {
        range.hue = (r - g) / d + 4;
    }
    range.hue *= 60;
    return range;
}

void AppendHsl(std::string& out, const Vec3& rgb) {
    const HueRange range = HueOf(rgb);
    const double lightness = (range.max + range.min) / 2;
    const double saturation = range.max == range.min || lightness == 0 || lightness == 1
                                  ? 0.0
                                  : (range.max - lightness) / std::min(lightness, 1 - lightness);
    const Polar polar = PolarTexts(saturation * 100, kPercentPlaces, range.hue, kPercentPlaces);
    out += "hsl(" + polar.hue + ' ' + polar.amount + "% ";
    AppendFixed(out, lightness * 100, kPercentPlaces);
    out += "%)";
}

void AppendHwb(std::string& out, const Vec3& rgb) {
    const HueRange range = HueOf(rgb);
    // The hue counts for as much as the channels differ: none for a gray.
    const Polar polar =
        PolarTexts((range.max - range.min) * 100, kPercentPlaces, range.hue, kPercentPlaces);
    out += "hwb(" + polar.hue + ' ';
    AppendFixed(out, range.min * 100, kPercentPlaces);
    out += "% ";
    AppendFixed(out, (1 - range.max) * 100, kPercentPlaces);
    out += "%)";
}

void AppendThree(std::string& out, std::string_view start, const Vec3& values, int places) {
    out += start;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) out += ' ';
        AppendFixed(out, values[i], places);
    }
    out += ')';
}

void AppendLch(std::string& out, std::string_view start, const Vec3& lab, int places) {
    const Vec3 lch = css::ToPolar(lab);
    const Polar polar = PolarTexts(lch[1], places, lch[2], kHuePlaces);
    out += start;
    AppendFixed(out, lch[0], places);
    out += ' ' + polar.amount + ' ' + polar.hue + ')';
}

Vec3 LabOf(const SrgbColor& color) {
    return css::XyzD50ToLab(css::D65ToD50(css::SrgbToXyzD65({color.r, color.g, color.b})));
}

Vec3 OklabOf(const SrgbColor& color) {
    return css::XyzD65ToOklab(css::SrgbToXyzD65({color.r, color.g, color.b}));
}

}  // namespace

std::string_view CssFormName(CssForm form) {
    switch (form) {
        case CssForm::Hex:
            return "hex";
        case CssForm::Rgb:
            return "rgb";
        case CssForm::Hsl:
            return "hsl";
        case CssForm::Hwb:
            return "hwb";
        case CssForm::Lab:
            return "lab";
        case CssForm::Lch:
            return "lch";
        case CssForm::Oklab:
            return "oklab";
        case CssForm::Oklch:
            return "oklch";
        case CssForm::DisplayP3:
            return "display-p3";
    }
    return "";
}

SrgbColor SrgbOf(const ColorTriple& rgb) { return {rgb.r, rgb.g, rgb.b}; }

std::string CssText(const SrgbColor& color, CssForm form) {
    std::string out;
    switch (form) {
        case CssForm::Hex: {
            static constexpr char kDigits[] = "0123456789abcdef";
            out += '#';
            for (const std::uint8_t byte : HtmlBytes(color).values) {
                out += kDigits[byte >> 4];
                out += kDigits[byte & 0xF];
            }
            break;
        }
        case CssForm::Rgb: {
            const Bytes bytes = HtmlBytes(color);
            out += "rgb(";
            for (std::size_t i = 0; i < 3; ++i) {
                if (i > 0) out += ' ';
                out += std::to_string(bytes.values[i]);
            }
            out += ')';
            break;
        }
        case CssForm::Hsl:
            AppendHsl(out, HtmlBytes(color).Unit());
            break;
        case CssForm::Hwb:
            AppendHwb(out, HtmlBytes(color).Unit());
            break;
        case CssForm::Lab:
            AppendThree(out, "lab(", LabOf(color), kLabPlaces);
            break;
        case CssForm::Lch:
            AppendLch(out, "lch(", LabOf(color), kLabPlaces);
            break;
        case CssForm::Oklab:
            AppendThree(out, "oklab(", OklabOf(color), kOklabPlaces);
            break;
        case CssForm::Oklch:
            AppendLch(out, "oklch(", OklabOf(color), kOklabPlaces);
            break;
        case CssForm::DisplayP3:
            AppendThree(out, "color(display-p3 ",
                        css::XyzD65ToDisplayP3(css::SrgbToXyzD65({color.r, color.g, color.b})),
                        kP3Places);
            break;
    }
    return out;
}

CssListedTexts CssTextsOf(const SrgbColor& color) {
    CssListedTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = CssText(color, kCssListedForms[i]);
    return texts;
}

std::string CssJsonObject(const CssListedTexts& texts) {
    std::string object = "{";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) object += ", ";
        object += '"';
        object += CssFormName(kCssListedForms[i]);
        object += "\": \"";
        object += texts[i];
        object += '"';
    }
    return object + "}";
}

}  // namespace tintwright
