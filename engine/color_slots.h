#pragma once
// The stored colors and the routines that move one channel between its stored form (a unit
// value), its text form in the numeric style, and the packed form that windows draw with.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace tintwright {

// R, G, B in the unit scale. Any value is kept as it is: nothing clamps a channel on its way in.
struct ColorTriple {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    friend bool operator==(const ColorTriple&, const ColorTriple&) = default;
};

inline constexpr int kInnerSlot = 0;
inline constexpr int kOuterSlot = 1;
using ColorSlots = std::array<ColorTriple, 2>;  // 0 "Inner", 1 "Outer"

// R + G * 256 + B * 65536, red in the lowest byte.
using PackedColor = std::int32_t;

enum class NumericStyle {
    FloatingPoint,  // NumberStyle(0), "Floating-Point (0.0-1.0)"
    Decimal,        // NumberStyle(1), "Decimal (0-255)"
};

// The single just above 1/255, so that 255 of it is exactly 1.0 and every byte survives the
// trip to a unit value and back.
inline constexpr float kByteUnit = std::bit_cast<float>(0x3B808081u);

std::string FormatChannel(float unit, NumericStyle style);
std::string FormatPlain(float value);
std::string FormatPlain(std::int16_t value);
// FormatChannel's and FormatPlain's texts held in place (number_text.h).
PatternText ChannelText(float unit, NumericStyle style);
PatternText PlainText(float value);
float ParseChannel(std::string_view text, NumericStyle style);
float ByteToUnit(std::int16_t byte);
std::int16_t UnitToByte(float unit);  // times 255, toward zero: the Decimal texts' byte
// Times 255, to the nearest with halves to even: the byte the switch to Decimal writes, so that
// a switch of the style and back gives the same color again.
std::int16_t UnitToNearestByte(float unit);
std::uint8_t UnitToHexByte(float unit);           // saturates at 0 and 255, never fails
std::uint8_t UnitToHexByte(double unit);          // the same for a value read in double
PackedColor PackColor(const ColorTriple& color);  // channels limited to 0.0-1.0 on a copy
ColorTriple UnpackColor(PackedColor packed);

}  // namespace tintwright
