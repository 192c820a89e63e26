// Channel values between their stored, text and packed forms.

#include "engine/color_slots.h"

#include "engine/number_text.h"

namespace tintwright {
namespace {

double Scaled(float unit) { return static_cast<double>(unit) * 255.0; }

// Out-of-range values saturate; NaN, which no text can produce, has no byte and gives 0.
std::uint8_t SaturatedByte(double scaled) {
    if (!(scaled >= 0.0)) return 0;
    if (scaled >= 255.0) return 255;
    return RoundToByte(scaled);
}

}  // namespace

PatternText ChannelText(float unit, NumericStyle style) {
    if (style == NumericStyle::Decimal) {
        return FormatPatternText(std::int32_t{UnitToByte(unit)}, Pattern::OneToThreeDecimals);
    }
    return PlainText(unit);
}

PatternText PlainText(float value) { return FormatPatternText(value, Pattern::OneToThreeDecimals); }

std::string FormatChannel(float unit, NumericStyle style) {
    return std::string(ChannelText(unit, style).View());
}

std::string FormatPlain(float value) { return std::string(PlainText(value).View()); }

std::string FormatPlain(std::int16_t value) {
    return FormatPattern(std::int32_t{value}, Pattern::OneToThreeDecimals);
}

float ParseChannel(std::string_view text, NumericStyle style) {
    const double number = LeadingNumber(text);
    if (style == NumericStyle::Decimal) return ByteToUnit(RoundToInt16(number));
    return ToSingle(number);
}

float ByteToUnit(std::int16_t byte) { return ToSingle(byte * static_cast<double>(kByteUnit)); }

std::int16_t UnitToByte(float unit) { return TruncateToInt16(Scaled(unit)); }

std::int16_t UnitToNearestByte(float unit) { return RoundToInt16(Scaled(unit)); }

std::uint8_t UnitToHexByte(float unit) { return UnitToHexByte(static_cast<double>(unit)); }

std::uint8_t UnitToHexByte(double unit) { return SaturatedByte(unit * 255.0); }

PackedColor PackColor(const ColorTriple& color) {
    // Limiting to 0.0-1.0 first keeps each component in its own byte.
    const auto byte = [](float unit) { return PackedColor{SaturatedByte(Scaled(unit))}; };
    return byte(color.r) + byte(color.g) * 256 + byte(color.b) * 65536;
}

ColorTriple UnpackColor(PackedColor packed) {
    const auto unit = [](PackedColor byte) {
        return ToSingle(byte * static_cast<double>(kByteUnit));
    };
    return {unit(packed & 255), unit((packed / 256) & 255), unit(packed / 65536)};
}

}  // namespace tintwright
