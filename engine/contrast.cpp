#include "engine/contrast.h"

#include <algorithm>
#include <cmath>

#include "engine/color_slots.h"

namespace tintwright {
namespace {

// The least ratio of each level.
constexpr double kLargeText = 3.0;
constexpr double kNormalText = 4.5;
constexpr double kEnhanced = 7.0;

double Linear(std::uint8_t byte) {
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

DrawnColor DrawnBytes(const SrgbColor& color) {
    return {UnitToHexByte(color.r), UnitToHexByte(color.g), UnitToHexByte(color.b)};
}

double RelativeLuminance(const DrawnColor& color) {
    return 0.2126 * Linear(color[0]) + 0.7152 * Linear(color[1]) + 0.0722 * Linear(color[2]);
}

Contrast ContrastOf(const DrawnColor& foreground, const DrawnColor& background) {
    const double a = RelativeLuminance(foreground);
    const double b = RelativeLuminance(background);
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    const ContrastLevel level = ratio >= kEnhanced     ? ContrastLevel::AAA
                                : ratio >= kNormalText ? ContrastLevel::AA
                                : ratio >= kLargeText  ? ContrastLevel::AALarge
                                                       : ContrastLevel::None;
    return {
        ratio, ratio >= kNormalText, ratio >= kLargeText, ratio >= kEnhanced, ratio >= kNormalText,
        level};
}

std::string ContrastRatioText(double ratio) {
    // The hundredths below the ratio, exactly: the product ratio * 100 may round up onto the
    // next whole hundredth, so the remainder is taken without rounding (fma) and the count
    // moved back where it went past.
    auto hundredths = static_cast<long long>(std::floor(ratio * 100));
    if (std::fma(ratio, 100.0, -static_cast<double>(hundredths)) < 0) --hundredths;
    std::string text = std::to_string(hundredths / 100) + '.';
    text += static_cast<char>('0' + hundredths % 100 / 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text;
}

}  // namespace tintwright
