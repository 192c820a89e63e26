#pragma once
// A screen for tests: "the screen shows this image", or it cannot be read; counts the grabs and
// runs a hook at each one, so a test can look at the windows at the moment of the copy.

#include <functional>
#include <utility>

#include "platform/screen_source.h"

namespace tintwright::platform {

class ScriptedScreenSource : public ScreenSource {
  public:
    void SetImage(QImage image) {
        status_ = GrabStatus::Done;
        image_ = std::move(image);
    }
    void SetStatus(GrabStatus status) { status_ = status; }
    void SetOnGrab(std::function<void()> hook) { onGrab_ = std::move(hook); }

    ScreenGrab GrabPrimaryScreen() override {
        ++grabs_;
        if (onGrab_) onGrab_();
        if (status_ != GrabStatus::Done) return {status_, QImage()};
        return {GrabStatus::Done, image_};
    }

    int grabs() const { return grabs_; }

  private:
    GrabStatus status_ = GrabStatus::Unavailable;
    QImage image_;
    std::function<void()> onGrab_;
    int grabs_ = 0;
};

}  // namespace tintwright::platform
