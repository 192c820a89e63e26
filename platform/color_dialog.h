#pragma once
// The system color dialog: it opens on the seed, with its custom-color section open, offers the
// 16 custom colors and leaves them changed in place, whatever the answer; it gives the chosen
// color, or nothing on cancel, close or failure to open.

#include <array>
#include <optional>

#include "engine/color_slots.h"

namespace tintwright::platform {

using CustomColors = std::array<PackedColor, 16>;

class ColorDialog {
  public:
    virtual ~ColorDialog() = default;
    virtual std::optional<PackedColor> ChooseColor(PackedColor seed,
                                                   CustomColors& customColors) = 0;
};

}  // namespace tintwright::platform
