#pragma once
// The whole desktop as an image. A session that forbids reading the screen (Wayland
// without a portal, say) answers Unavailable; a read that was tried and failed answers Failed.
// The caller hides its own windows first and names them: the source waits for the window system
// to take them off the screen before it copies, so they never show in the picture (a null entry,
// a window already gone, is passed over).

#include <QImage>
#include <span>

class QWidget;

namespace tintwright::platform {

enum class GrabStatus { Done, Unavailable, Failed };

struct ScreenGrab {
    GrabStatus status = GrabStatus::Failed;
    QImage image;  // every screen at its place in device pixels, when status is Done
};

class ScreenSource {
  public:
    virtual ~ScreenSource() = default;
    virtual ScreenGrab GrabPrimaryScreen(std::span<const QWidget* const> hiddenWindows) = 0;
};

}  // namespace tintwright::platform
