#pragma once
// One pick from the frozen desktop. The copy of the desktop is shown on every monitor by an
// overlay of its own (pick_overlay.h), one copy pixel a device pixel, each where the monitor
// shows it, with the loupe beside the pick pixel. The pointer moves the pick pixel (once a frame
// at most, to where the pointer is then), the arrow keys by one device pixel and with Shift by
// ten (the pointer following where the window system lets a program move it), the wheel (and +
// and -) zooms the loupe. A left click, Enter or Space takes the pick pixel; Esc or a right click
// cancels. On X11 the first overlay holds the keyboard and the pointer from when all are shown, so
// that keys reach it wherever the focus was; once it holds them its title says what it is for. When
// the pick ends `done` runs, exactly once, and the overlays go at once.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "capture/once_a_frame.h"
#include "capture/view_geometry.h"
#include "capture/wheel_notches.h"
#include "engine/color_slots.h"

class QKeyEvent;
class QWheelEvent;

namespace tintwright {

class PickOverlay;

// A pixel of the desktop, in the desktop's device pixels (on X11 the root window's; none where the
// desktop's own picker took the color), and its color.
struct PickedPixel {
    std::optional<Pixel> onDesktop;
    PackedColor color = 0;
};

enum class PickEnd { Taken, Cancelled, Failed };

struct PickOutcome {
    static PickOutcome Taken(PickedPixel picked) { return {PickEnd::Taken, picked, {}}; }
    static PickOutcome Cancelled() { return {PickEnd::Cancelled, {}, {}}; }
    static PickOutcome Failed(QString reason) { return {PickEnd::Failed, {}, std::move(reason)}; }

    PickEnd end = PickEnd::Cancelled;
    PickedPixel picked;  // when Taken
    // When Failed, or Cancelled by the desktop: why; when Taken by the desktop's own picker: so.
    QString reason;
};

class ScreenPick : public QObject {
  public:
    using Done = std::function<void(PickOutcome)>;

    // `desktop` as a screen source gives it: its offset() is the copy's top-left on the desktop.
    ScreenPick(QImage desktop, Done done);
    ~ScreenPick() override;

    // Shows an overlay on each screen, the pick pixel under the pointer.
    void Show();
    // Ends the pick as a cancel; nothing once it has ended.
    void Cancel();

    // What the overlays show.
    const QImage& Desktop() const { return desktop_; }
    Pixel PickPixel() const { return pick_; }
    Zoom LoupeZoom() const { return zoom_; }
    // Once every overlay has shown the frozen desktop and what that sent has gone out: the
    // loupe's caption starts the fonts, which takes some milliseconds the freeze need not wait.
    bool LoupeShown() const { return loupeShown_; }
    PackedColor ColorAt(Pixel onDesktop) const;

    // What the overlays hear.
    void PointerMoved(PickOverlay& overlay, QPointF position);
    void Pressed(PickOverlay& overlay, QPointF position, Qt::MouseButton button);
    void Wheeled(const QWheelEvent& event);
    void KeyPressed(PickOverlay& overlay, const QKeyEvent& event);
    void Painted(PickOverlay& overlay);

  private:
    // Where the pointer is on the desktop: asked of the window system where it tells, else from
    // the event's position over the overlay.
    Pixel PointerOnDesktop(PickOverlay& overlay, QPointF position) const;
    void FollowPointer();
    void MoveTo(Pixel onDesktop);
    void MoveBy(PickOverlay& overlay, Steps steps);
    void HoldInput();
    void End(PickOutcome outcome);

    QImage desktop_;
    Done done_;
    std::vector<QPointer<PickOverlay>> overlays_;
    Pixel pick_;
    Zoom zoom_;
    WheelNotches wheel_;
    OnceAFrame follow_{[this] { FollowPointer(); }};
    QPointer<PickOverlay> movedOver_;  // where the pointer last moved, and the event's position
    QPointF movedAt_;
    int painted_ = 0;    // overlays painted so far
    int holdTries_ = 0;  // attempts at the keyboard and pointer
    bool loupeShown_ = false;
    bool ended_ = false;
};

}  // namespace tintwright
