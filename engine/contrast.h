#pragma once
// The contrast of a text color on its background as WCAG 2.2 defines it: the ratio of their
// relative luminances, each less one twentieth, from 1 (the same) to 21 (black and white).

#include <array>
#include <cstdint>
#include <string>

#include "engine/css_color.h"

namespace tintwright {

// A color as it is drawn: each channel clipped to 0-1 and rounded to a byte as the HTML panel
// rounds it (UnitToHexByte).
using DrawnColor = std::array<std::uint8_t, 3>;
DrawnColor DrawnBytes(const SrgbColor& color);

// WCAG's relative luminance, 0 for black to 1 for white, from sRGB linearised with its threshold
// 0.04045.
double RelativeLuminance(const DrawnColor& color);

// The best level a ratio passes: AAA 7, AA 4.5, AA for large text 3.
enum class ContrastLevel { AAA, AA, AALarge, None };

struct Contrast {
    double ratio;   // exact: every comparison is made on it, never on a rounded one
    bool aa;        // 4.5
    bool aaLarge;   // 3
    bool aaa;       // 7
    bool aaaLarge;  // 4.5
    ContrastLevel level;
};

Contrast ContrastOf(const DrawnColor& foreground, const DrawnColor& background);

// The ratio truncated to two decimals, "4.47" for 4.478: a ratio shown as 4.50 is at least 4.5.
std::string ContrastRatioText(double ratio);

}  // namespace tintwright
