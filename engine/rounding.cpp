// Roundings and truncations. The range is checked in double before any conversion, so no value
// that does not fit is ever cast; the halves are decided by the exact fraction, so the result does
// not depend on the floating-point rounding mode.

#include <cmath>
#include <cstdint>

#include "engine/number_text.h"

namespace tintwright {
namespace {

// The first test lets the halves just outside the bounds through, as one of them rounds to an even
// bound; the last test turns away the other.
double RoundHalfEven(double value, double lowest, double highest) {
    if (!(value >= lowest - 0.5 && value <= highest + 0.5)) throw OverflowError();
    const double whole = std::trunc(value);
    const double fraction = value - whole;  // exact for every double
    double rounded = whole;
    if (std::fabs(fraction) > 0.5 || (std::fabs(fraction) == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        rounded = whole + (fraction > 0.0 ? 1.0 : -1.0);
    }
    if (rounded < lowest || rounded > highest) throw OverflowError();
    return rounded;
}

}  // namespace

float ToSingle(double value) {
    // From here up the nearest single is infinity: halfway between the largest single and 2^128.
    constexpr double kSingleLimit = 0x1.ffffffp+127;
    if (!(std::fabs(value) < kSingleLimit)) throw OverflowError();
    return static_cast<float>(value);
}

std::int16_t RoundToInt16(double value) {
    return static_cast<std::int16_t>(RoundHalfEven(value, -32768.0, 32767.0));
}

std::int32_t RoundToInt32(double value) {
    return static_cast<std::int32_t>(RoundHalfEven(value, -2147483648.0, 2147483647.0));
}

std::uint8_t RoundToByte(double value) {
    return static_cast<std::uint8_t>(RoundHalfEven(value, 0.0, 255.0));
}

std::int16_t TruncateToInt16(double value) {
    if (!(value > -32769.0 && value < 32768.0)) throw OverflowError();
    return static_cast<std::int16_t>(value);
}

}  // namespace tintwright
