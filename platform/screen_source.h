#pragma once
// The whole primary screen as an image. A session that forbids reading the screen (Wayland
// without a portal, say) answers Unavailable; a read that was tried and failed answers Failed.

#include <QImage>

namespace tintwright::platform {

enum class GrabStatus { Done, Unavailable, Failed };

struct ScreenGrab {
    GrabStatus status = GrabStatus::Failed;
    QImage image;  // the primary screen at its own pixel size, when status is Done
};

class ScreenSource {
  public:
    virtual ~ScreenSource() = default;
    virtual ScreenGrab GrabPrimaryScreen() = 0;
};

}  // namespace tintwright::platform
