// The reading of a CSS color: its tokens matched against the color functions' grammars, the
// channels scaled and clamped as CSS does when it reads them, then converted to sRGB.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <span>

#include "engine/css_color.h"
#include "engine/css_named.h"
#include "engine/css_spaces.h"
#include "engine/css_tokens.h"
#include "engine/utf8.h"

namespace tintwright {
namespace {

using css::Token;
using css::TokenKind;
using css::Vec3;

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// What one channel of a function takes and how it is scaled: a number times numberScale, a
// percentage times percentScale (none where it is 0), an angle only where it is a hue, and the
// range CSS clamps it to as it reads it.
struct Channel {
    double numberScale;
    double percentScale;
    double lowest = -kUnbounded;
    double highest = kUnbounded;
    bool hue = false;
};

constexpr Channel kRgbChannel{1.0 / 255, 1.0 / 100, 0.0, 1.0};
constexpr Channel kHue{1.0, 0.0, -kUnbounded, kUnbounded, true};
constexpr Channel kHslPercent{1.0, 1.0};  // a number is read as that percentage
constexpr Channel kHslSaturation{1.0, 1.0, 0.0};
constexpr Channel kLabLightness{1.0, 1.0, 0.0, 100.0};
constexpr Channel kLabAxis{1.0, 125.0 / 100};
constexpr Channel kLabChroma{1.0, 150.0 / 100, 0.0};
constexpr Channel kOklabLightness{1.0, 1.0 / 100, 0.0, 1.0};
constexpr Channel kOklabAxis{1.0, 0.4 / 100};
constexpr Channel kOklabChroma{1.0, 0.4 / 100, 0.0};
constexpr Channel kSpaceChannel{1.0, 1.0 / 100};

// The units of an angle, in degrees.
struct AngleUnit {
    std::string_view name;
    double degrees;
};
constexpr AngleUnit kAngleUnits[] = {
    {"deg", 1.0}, {"grad", 360.0 / 400}, {"rad", 180 / std::numbers::pi}, {"turn", 360.0}};

// The tokens between a function's "(" and its ")", at most as many as any color function takes.
struct Arguments {
    static constexpr std::size_t kMost = 8;  // a space, three channels, "/", an alpha, spare
    std::array<Token, kMost> tokens;
    std::size_t count = 0;
};

// Reads up to the ")" (or the end of the text, where CSS closes what is open); false when a
// token no color function takes stands there, or too many do.
bool ReadArguments(css::Tokens& tokens, Arguments& arguments) {
    for (;;) {
        const Token token = tokens.Next();
        switch (token.kind) {
            case TokenKind::Close:
            case TokenKind::End:
                return true;
            case TokenKind::Function:  // calc() and the other math functions among them
            case TokenKind::Hash:
            case TokenKind::Other:
                return false;
            default:
                if (arguments.count == Arguments::kMost) return false;
                arguments.tokens[arguments.count++] = token;
        }
    }
}

// A channel's value from its token, or nothing when the channel does not take that token. None
// is 0, as CSS converts a missing channel; `none` tells when it was.
std::optional<double> ChannelValue(const Token& token, const Channel& channel, bool* none) {
    switch (token.kind) {
        case TokenKind::Number:
            return std::clamp(token.value * channel.numberScale, channel.lowest, channel.highest);
        case TokenKind::Percentage:
            if (channel.percentScale == 0.0) return std::nullopt;
            return std::clamp(token.value * channel.percentScale, channel.lowest, channel.highest);
        case TokenKind::Dimension:
            if (!channel.hue) return std::nullopt;
            for (const AngleUnit& unit : kAngleUnits) {
                if (css::SameName(token.text, unit.name)) return token.value * unit.degrees;
            }
            return std::nullopt;
        case TokenKind::Ident:
            if (!css::SameName(token.text, "none")) return std::nullopt;
            if (none != nullptr) *none = true;
            return 0.0;
        default:
            return std::nullopt;
    }
}

bool IsAlpha(const Token& token, bool noneAllowed) {
    return token.kind == TokenKind::Number || token.kind == TokenKind::Percentage ||
           (noneAllowed && token.kind == TokenKind::Ident && css::SameName(token.text, "none"));
}

enum class Syntax { Modern, Legacy };

// Three channels as the function's grammar lays them out from `first`: space-separated with an
// optional "/ alpha", or, where the function has a legacy form, comma-separated with an
// optional ", alpha" and no none.
struct Read {
    Vec3 values{};
    Syntax syntax = Syntax::Modern;
    std::array<TokenKind, 3> kinds{};
};

std::optional<Read> ReadChannels(const Arguments& arguments, std::size_t first,
                                 const std::array<Channel, 3>& channels, bool legacyAllowed) {
    const std::span<const Token> t(arguments.tokens.data() + first, arguments.count - first);
    Read read;
    const bool legacy = legacyAllowed && t.size() > 1 && t[1].kind == TokenKind::Comma;
    read.syntax = legacy ? Syntax::Legacy : Syntax::Modern;
    const std::size_t step = legacy ? 2 : 1;  // a channel and its comma
    const std::size_t channelTokens = 2 * step + 1;
    if (t.size() < channelTokens) return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        const Token& token = t[i * step];
        if (legacy && i > 0 && t[i * step - 1].kind != TokenKind::Comma) return std::nullopt;
        bool none = false;
        const std::optional<double> value = ChannelValue(token, channels[i], &none);
        if (!value || (legacy && none)) return std::nullopt;
        read.values[i] = *value;
        read.kinds[i] = token.kind;
    }
    const std::span<const Token> alpha = t.subspan(channelTokens);
    if (alpha.empty()) return read;
    const TokenKind separator = legacy ? TokenKind::Comma : TokenKind::Slash;
    if (alpha.size() != 2 || alpha[0].kind != separator || !IsAlpha(alpha[1], !legacy)) {
        return std::nullopt;
    }
    return read;
}

// The sRGB of the hue, saturation and lightness, the last two as fractions.
Vec3 HslToSrgb(double hue, double saturation, double lightness) {
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

Vec3 HwbToSrgb(double hue, double whiteness, double blackness) {
    if (whiteness + blackness >= 1) {
        const double gray = whiteness / (whiteness + blackness);
        return {gray, gray, gray};
    }
    Vec3 rgb = HslToSrgb(hue, 1.0, 0.5);
    for (double& c : rgb) c = c * (1 - whiteness - blackness) + whiteness;
    return rgb;
}

// color()'s spaces by name.
struct SpaceName {
    std::string_view name;
    enum class Kind { Rgb, XyzD50, XyzD65 } kind;
    css::RgbSpace rgb = css::RgbSpace::Srgb;
};
constexpr SpaceName kSpaces[] = {
    {"srgb", SpaceName::Kind::Rgb, css::RgbSpace::Srgb},
    {"srgb-linear", SpaceName::Kind::Rgb, css::RgbSpace::SrgbLinear},
    {"display-p3", SpaceName::Kind::Rgb, css::RgbSpace::DisplayP3},
    {"a98-rgb", SpaceName::Kind::Rgb, css::RgbSpace::A98Rgb},
    {"prophoto-rgb", SpaceName::Kind::Rgb, css::RgbSpace::ProphotoRgb},
    {"rec2020", SpaceName::Kind::Rgb, css::RgbSpace::Rec2020},
    {"xyz", SpaceName::Kind::XyzD65},
    {"xyz-d50", SpaceName::Kind::XyzD50},
    {"xyz-d65", SpaceName::Kind::XyzD65},
};

std::optional<Vec3> ColorFunction(const Arguments& arguments) {
    if (arguments.count == 0 || arguments.tokens[0].kind != TokenKind::Ident) return std::nullopt;
    const SpaceName* space = nullptr;
    for (const SpaceName& candidate : kSpaces) {
        if (css::SameName(arguments.tokens[0].text, candidate.name)) space = &candidate;
    }
    if (space == nullptr) return std::nullopt;
    const std::optional<Read> read =
        ReadChannels(arguments, 1, {kSpaceChannel, kSpaceChannel, kSpaceChannel}, false);
    if (!read) return std::nullopt;
    switch (space->kind) {
        case SpaceName::Kind::XyzD65:
            return css::XyzD65ToSrgb(read->values);
        case SpaceName::Kind::XyzD50:
            return css::XyzD65ToSrgb(css::D50ToD65(read->values));
        case SpaceName::Kind::Rgb:
            if (space->rgb == css::RgbSpace::Srgb) return read->values;
            const css::XyzOf xyz = css::RgbSpaceToXyz(space->rgb, read->values);
            return css::XyzD65ToSrgb(xyz.d50 ? css::D50ToD65(xyz.xyz) : xyz.xyz);
    }
    return std::nullopt;
}

// The functions with three channels of their own, by name.
enum class Function { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch };
struct FunctionName {
    std::string_view name;
    Function function;
    std::array<Channel, 3> channels;
    bool legacy;  // has the comma syntax
};
constexpr FunctionName kFunctions[] = {
    {"rgb", Function::Rgb, {kRgbChannel, kRgbChannel, kRgbChannel}, true},
    {"rgba", Function::Rgb, {kRgbChannel, kRgbChannel, kRgbChannel}, true},
    {"hsl", Function::Hsl, {kHue, kHslSaturation, kHslPercent}, true},
    {"hsla", Function::Hsl, {kHue, kHslSaturation, kHslPercent}, true},
    {"hwb", Function::Hwb, {kHue, kHslPercent, kHslPercent}, false},
    {"lab", Function::Lab, {kLabLightness, kLabAxis, kLabAxis}, false},
    {"lch", Function::Lch, {kLabLightness, kLabChroma, kHue}, false},
    {"oklab", Function::Oklab, {kOklabLightness, kOklabAxis, kOklabAxis}, false},
    {"oklch", Function::Oklch, {kOklabLightness, kOklabChroma, kHue}, false},
};

// The legacy forms' own rules: rgb()'s channels all numbers or all percentages, hsl()'s
// saturation and lightness percentages.
bool LegacyKindsAgree(Function function, const Read& read) {
    if (read.syntax != Syntax::Legacy) return true;
    if (function == Function::Rgb) {
        return read.kinds[0] == read.kinds[1] && read.kinds[1] == read.kinds[2];
    }
    return read.kinds[1] == TokenKind::Percentage && read.kinds[2] == TokenKind::Percentage;
}

std::optional<Vec3> ChannelFunction(const FunctionName& function, const Arguments& arguments) {
    const std::optional<Read> read = ReadChannels(arguments, 0, function.channels, function.legacy);
    if (!read || !LegacyKindsAgree(function.function, *read)) return std::nullopt;
    const Vec3& v = read->values;
    switch (function.function) {
        case Function::Rgb:
            return v;
        case Function::Hsl:
            return HslToSrgb(css::NormalHue(v[0]), v[1] / 100, v[2] / 100);
        case Function::Hwb:
            return HwbToSrgb(css::NormalHue(v[0]), v[1] / 100, v[2] / 100);
        case Function::Lab:
            return css::XyzD65ToSrgb(css::D50ToD65(css::LabToXyzD50(v)));
        case Function::Lch:
            return css::XyzD65ToSrgb(css::D50ToD65(
                css::LabToXyzD50(css::FromPolar({v[0], v[1], css::NormalHue(v[2])}))));
        case Function::Oklab:
            return css::XyzD65ToSrgb(css::OklabToXyzD65(v));
        case Function::Oklch:
            return css::XyzD65ToSrgb(
                css::OklabToXyzD65(css::FromPolar({v[0], v[1], css::NormalHue(v[2])})));
    }
    return std::nullopt;
}

std::optional<Vec3> FunctionColor(std::string_view name, css::Tokens& tokens) {
    Arguments arguments;
    if (!ReadArguments(tokens, arguments)) return std::nullopt;
    if (css::SameName(name, "color")) return ColorFunction(arguments);
    for (const FunctionName& function : kFunctions) {
        if (css::SameName(name, function.name)) return ChannelFunction(function, arguments);
    }
    return std::nullopt;
}

std::optional<Vec3> HexColor(std::string_view digits) {
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    const bool shortForm = size <= 4;  // one digit a channel, doubled
    Vec3 rgb{};
    for (std::size_t i = 0; i < size; ++i) {
        const char c = digits[i];
        const int value = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (value < 0) return std::nullopt;
        const std::size_t channel = shortForm ? i : i / 2;
        if (channel >= 3) continue;  // the alpha's digits
        const int byte = shortForm ? value * 17 : (i % 2 == 0 ? value * 16 : value);
        rgb[channel] += byte;
    }
    for (double& c : rgb) c /= 255;
    return rgb;
}

std::optional<Vec3> NamedColor(std::string_view name) {
    constexpr std::size_t kLongestName = 20;  // "lightgoldenrodyellow"
    if (name.size() > kLongestName) return std::nullopt;
    std::array<char, kLongestName> lower{};
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
    }
    const std::optional<std::uint32_t> rgb = css::NamedColor({lower.data(), name.size()});
    if (!rgb) return std::nullopt;
    return Vec3{((*rgb >> 16) & 0xFF) / 255.0, ((*rgb >> 8) & 0xFF) / 255.0, (*rgb & 0xFF) / 255.0};
}

bool WithinLimit(std::string_view text) {
    if (text.size() <= kCssTextLimit) return true;
    std::size_t characters = 0;
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        text.remove_prefix(length == 0 ? 1 : length);
        if (++characters > kCssTextLimit) return false;
    }
    return true;
}

}  // namespace

std::optional<SrgbColor> ParseCssColor(std::string_view text) {
    if (!WithinLimit(text)) return std::nullopt;
    css::Tokens tokens(text);
    const Token first = tokens.Next();
    std::optional<Vec3> rgb;
    switch (first.kind) {
        case TokenKind::Hash:
            rgb = HexColor(first.text);
            break;
        case TokenKind::Ident:
            rgb = NamedColor(first.text);
            break;
        case TokenKind::Function:
            rgb = FunctionColor(first.text, tokens);
            break;
        default:
            return std::nullopt;
    }
    if (!rgb || tokens.Next().kind != TokenKind::End) return std::nullopt;
    for (const double c : *rgb) {
        if (!std::isfinite(c)) return std::nullopt;  // a channel too large to convert
    }
    return SrgbColor{(*rgb)[0], (*rgb)[1], (*rgb)[2]};
}

}  // namespace tintwright
