#pragma once
// A color written as CSS texts: the forms a style sheet takes, each as short as its places allow.

#include <array>
#include <string>
#include <string_view>

#include "engine/color_slots.h"
#include "engine/css_color.h"

namespace tintwright {

enum class CssForm { Hex, Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, DisplayP3 };

// Every form, in the order a list of them shows them.
inline constexpr std::array<CssForm, 9> kCssForms = {
    CssForm::Hex, CssForm::Rgb,   CssForm::Hsl,   CssForm::Hwb,      CssForm::Lab,
    CssForm::Lch, CssForm::Oklab, CssForm::Oklch, CssForm::DisplayP3};

// The forms a program writes a color's CSS texts in when it writes them all, tab-separated or as
// one JSON object: the sRGB-based ones, hex to oklch.
inline constexpr std::array<CssForm, 8> kCssListedForms = {
    CssForm::Hex, CssForm::Rgb, CssForm::Hsl,   CssForm::Hwb,
    CssForm::Lab, CssForm::Lch, CssForm::Oklab, CssForm::Oklch};

// "hex", "rgb", "hsl", "hwb", "lab", "lch", "oklab", "oklch", "display-p3".
std::string_view CssFormName(CssForm form);

// A slot's color as the fields hold it, widened exactly.
SrgbColor SrgbOf(const ColorTriple& rgb);

// The color in the form:
//   hex "#3366cc" and rgb() "rgb(51 102 204)": the bytes the HTML panel shows, the color clipped
//   to sRGB; hsl() "hsl(220 60% 50%)" and hwb() "hwb(220 20% 20%)" of those same bytes, to 2
//   places; lab() and lch() to 3 places, oklab() and oklch() to 5 (their lightness a number
//   0-1) and their hues to 3, color(display-p3 ...) to 5: these exact, beyond sRGB or not.
// Trailing zeros are dropped and no exponent is written; a saturation or chroma that shows as
// zero is 0 and its hue "none". Throws OverflowError (number_text.h) where a value of the form
// is not finite, as for a channel far beyond the single range (color(srgb 1e300 0 0)): there
// is no text for it.
std::string CssText(const SrgbColor& color, CssForm form);

// The color in every listed form, in their order. Throws as CssText does.
using CssListedTexts = std::array<std::string, kCssListedForms.size()>;
CssListedTexts CssTextsOf(const SrgbColor& color);

// {"hex": "#3366cc", "rgb": "rgb(51 102 204)", ..., "oklch": "oklch(...)"}: the listed forms'
// texts as one JSON object; they are ASCII with no quote or backslash, so none needs escaping.
std::string CssJsonObject(const CssListedTexts& texts);

}  // namespace tintwright
