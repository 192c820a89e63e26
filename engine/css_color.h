#pragma once
// A CSS color text, as style sheets write one that needs no document: hex, the named colors,
// rgb() rgba() hsl() hsla() hwb() lab() lch() oklab() oklch() and color() in the RGB and XYZ
// spaces. What it names is given as sRGB; the program has no alpha, so an alpha is read (a text
// with a malformed one is no color) and dropped.

#include <cstddef>
#include <optional>
#include <string_view>

namespace tintwright {

// Gamma-encoded sRGB, 0-1 inside the sRGB gamut. A color from a wider space (lab(), oklch(),
// color(display-p3 ...)) keeps its exact values beyond 0-1: only what CSS clamps as it reads a
// text is clamped (rgb() channels to 0-255, hsl() saturation below 0, Lab and OKLab lightness,
// a chroma below 0).
struct SrgbColor {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    friend bool operator==(const SrgbColor&, const SrgbColor&) = default;
};

// Longest text read, in characters (code points): a longer one is no color, so that nothing
// from elsewhere takes unbounded work.
inline constexpr std::size_t kCssTextLimit = 1000;

// The color the UTF-8 text names, blanks and comments around and between its parts as CSS allows
// them, names and keywords in any ASCII case; nothing for a text that is not such a color.
// Refused as needing a document or another color: calc() and the other math functions, relative
// colors ("from"), color-mix(), currentcolor and the system colors.
std::optional<SrgbColor> ParseCssColor(std::string_view text);

}  // namespace tintwright
