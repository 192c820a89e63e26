#pragma once
// The window is laid out in twips, at 15 twips a pixel; Qt's high-DPI scaling does the rest.

namespace tintwright {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

}  // namespace tintwright
