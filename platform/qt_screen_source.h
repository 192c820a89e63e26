#pragma once
// The desktop read through Qt, each screen copied on its own and joined (desktop_image.h). A
// Wayland session does not let a program read the screen, so there the answer is Unavailable
// without trying. Elsewhere the copy waits (briefly) until
// the hidden windows it was told of are off the screen and what they covered has repainted.

#include "platform/screen_source.h"

namespace tintwright::platform {

class QtScreenSource : public ScreenSource {
  public:
    ScreenGrab GrabPrimaryScreen(std::span<const QWidget* const> hiddenWindows) override;
};

}  // namespace tintwright::platform
