#pragma once
// The primary screen read through Qt. A Wayland session does not let a program read the screen,
// so there the answer is Unavailable without trying.

#include "platform/screen_source.h"

namespace tintwright::platform {

class QtScreenSource : public ScreenSource {
  public:
    ScreenGrab GrabPrimaryScreen() override;
};

}  // namespace tintwright::platform
