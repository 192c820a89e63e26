#pragma once
// The screen read through Qt on X11, answered at once. A Wayland session does not let a program
// read the screen, so there the answer is Unavailable without trying. Elsewhere the copy waits
// (briefly) until the hidden windows it was told of are off the screen and what they covered has
// repainted.

#include "platform/screen_source.h"

namespace tintwright::platform {

class QtScreenSource : public ScreenSource {
  public:
    void Grab(std::span<const QWidget* const> hiddenWindows, Answer done) override;
    void Cancel() override {}  // nothing is ever pending

  private:
    static ScreenGrab GrabPrimaryScreen(std::span<const QWidget* const> hiddenWindows);
};

}  // namespace tintwright::platform
