#pragma once
// The desktop copied as "Grab Screen" copies it (at once, or later from the event loop), then
// frozen on every monitor for one pick (screen_pick.h). A copy that brings no picture shows
// nothing frozen and ends the pick as Failed with the reason, or as Cancelled where the user
// declined the copy on the desktop. `done` runs exactly once, unless the pick is destroyed first;
// it must not destroy the pick itself (deleteLater may).
//
// Where the desktop is copied through the portal and the overlays could not show it one pixel
// to one (a Wayland compositor scales a window of a fractional scale itself, Qt 6.4 knowing no
// fractional scale; and the portal does not say how its image lies on outputs of different
// scales), the desktop's own picker takes the color instead: no loupe, no place, and the
// outcome's reason says so.

#include <QObject>
#include <memory>
#include <span>

#include "capture/screen_pick.h"
#include "platform/portal/portal_screenshot.h"
#include "platform/screen_source.h"

class QWidget;

namespace tintwright {

class DesktopPick : public QObject {
  public:
    DesktopPick(platform::ScreenSource& screen, ScreenPick::Done done);
    ~DesktopPick() override;  // a copy still pending is cancelled

    // `hidden` are windows the caller has just hidden: the copy waits until they are off the
    // screen. Once only.
    void Start(std::span<const QWidget* const> hidden);
    // Ends the pick as a cancel, nothing picked; nothing once it has ended.
    void Cancel();

  private:
    void Arrived(platform::ScreenGrab shot);
    void ColorArrived(const platform::ScreenGrab& shot);
    // A grab that brought no picture ends the pick so.
    void Unfinished(platform::ScreenGrab shot);
    void Finish(PickOutcome outcome);

    platform::ScreenSource& screen_;
    ScreenPick::Done done_;
    std::unique_ptr<ScreenPick> pick_;
    std::unique_ptr<platform::PortalScreenshot> desktopPicker_;
    bool copying_ = false;
};

}  // namespace tintwright
