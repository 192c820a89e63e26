#pragma once
// The system color dialog, with the meaning of the record it is given: it opens on rgbResult,
// fully expanded, offers the 16 custom colors and leaves them changed in place, and returns
// nonzero with the chosen color in rgbResult, or 0 on cancel, close or failure to open.

#include <array>

#include "engine/color_slots.h"

namespace tintwright::platform {

using CustomColors = std::array<PackedColor, 16>;

namespace choose_flags {
inline constexpr int kRgbInit = 1;   // start on rgbResult
inline constexpr int kFullOpen = 2;  // custom-color section open
}  // namespace choose_flags

struct ChooseColorRecord {
    PackedColor rgbResult = 0;
    CustomColors* custColors = nullptr;
    int flags = 0;
};

class ColorDialog {
  public:
    virtual ~ColorDialog() = default;
    virtual int ChooseColor(ChooseColorRecord& record) = 0;
};

}  // namespace tintwright::platform
