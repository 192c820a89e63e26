#pragma once
// The conversions' one rule of evaluation, forward and back alike: each operand is widened to
// double with D, the formula is evaluated there in the order written, and ToSingle
// (number_text.h) rounds its result to the nearest single.

namespace tintwright::widened {

constexpr double D(float value) { return static_cast<double>(value); }

}  // namespace tintwright::widened
