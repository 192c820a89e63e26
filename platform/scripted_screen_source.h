#pragma once
// A screen for tests: "the screen shows this image", or it cannot be read; counts the grabs,
// keeps the windows each was told were hidden, and runs a hook at each one, so a test can look
// at the windows at the moment of the copy.

#include <functional>
#include <utility>
#include <vector>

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

    ScreenGrab GrabPrimaryScreen(std::span<const QWidget* const> hiddenWindows) override {
        ++grabs_;
        hiddenWindows_.assign(hiddenWindows.begin(), hiddenWindows.end());
        if (onGrab_) onGrab_();
        if (status_ != GrabStatus::Done) return {status_, QImage()};
        return {GrabStatus::Done, image_};
    }

    int grabs() const { return grabs_; }
    const std::vector<const QWidget*>& hiddenWindows() const { return hiddenWindows_; }

  private:
    GrabStatus status_ = GrabStatus::Unavailable;
    QImage image_;
    std::function<void()> onGrab_;
    int grabs_ = 0;
    std::vector<const QWidget*> hiddenWindows_;
};

}  // namespace tintwright::platform
