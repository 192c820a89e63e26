#include "capture/screen_pick.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "capture/pick_overlay.h"
#include "platform/desktop_pointer.h"
#include "platform/pointer_position.h"
#include "platform/qt/qt_packed_color.h"

namespace tintwright {
namespace {

// The title the overlays take once they hold the keyboard and the pointer.
constexpr char kTitle[] = "Tintwright: pick a color";
// A window manager or a desktop shell may hold the keyboard for a moment (a shortcut's key still
// down as the pick starts): the grab is tried again for about a second before it is given up.
constexpr int kHoldTries = 50;
constexpr int kHoldRetryMs = 20;
constexpr char kNotHeldReason[] =
    "the keyboard and the pointer could not be held for the pick (another program holds them, "
    "or Qt was told -nograb)";

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

ScreenPick::ScreenPick(QImage desktop, Done done)
    : desktop_(std::move(desktop)), done_(std::move(done)), zoom_(kLoupeStartZoom) {}

ScreenPick::~ScreenPick() {
    for (const QPointer<PickOverlay>& overlay : overlays_) delete overlay.data();
}

PackedColor ScreenPick::ColorAt(Pixel onDesktop) const {
    const QPoint at = QPoint(onDesktop.x, onDesktop.y) - desktop_.offset();
    if (!desktop_.valid(at)) return 0;
    return platform::ToPacked(QColor::fromRgb(desktop_.pixel(at)));
}

void ScreenPick::Show() {
    for (QScreen* screen : QGuiApplication::screens()) {
        overlays_.emplace_back(new PickOverlay(*this, screen));
    }
    if (overlays_.empty())
        return End(PickOutcome::Failed(QStringLiteral("there is no screen to show it on")));
    for (const QPointer<PickOverlay>& overlay : overlays_) {
        // On X11 placed by the program itself, out of the window manager's hands; a Wayland
        // client cannot place a window, so there it asks for the whole of its output.
        if (OnX11()) {
            overlay->show();
        } else {
            overlay->showFullScreen();
        }
    }
    overlays_.front()->activateWindow();
    // The pick pixel starts under the pointer.
    const QPoint pointer = QCursor::pos();
    PickOverlay* under = overlays_.front();
    for (const QPointer<PickOverlay>& overlay : overlays_) {
        if (overlay->geometry().contains(pointer)) under = overlay;
    }
    MoveTo(PointerOnDesktop(*under, under->mapFromGlobal(QPointF(pointer))));
}

Pixel ScreenPick::PointerOnDesktop(PickOverlay& overlay, QPointF position) const {
    if (const std::optional<QPoint> pointer = platform::DesktopPointer(overlay)) {
        return {pointer->x(), pointer->y()};
    }
    const QPointF inDevice = platform::PointerInDevicePixels(overlay, position);
    return {overlay.Place().left() + static_cast<int>(std::floor(inDevice.x())),
            overlay.Place().top() + static_cast<int>(std::floor(inDevice.y()))};
}

void ScreenPick::MoveTo(Pixel onDesktop) {
    const QRect copy(desktop_.offset(), desktop_.size());
    pick_ = {std::clamp(onDesktop.x, copy.left(), copy.right()),
             std::clamp(onDesktop.y, copy.top(), copy.bottom())};
    for (const QPointer<PickOverlay>& overlay : overlays_) {
        if (overlay != nullptr) overlay->ShowPick();
    }
}

void ScreenPick::PointerMoved(PickOverlay& overlay, QPointF position) {
    if (ended_) return;
    movedOver_ = &overlay;
    movedAt_ = position;
    follow_.Request(overlay.screen());
}

void ScreenPick::FollowPointer() {
    if (ended_ || movedOver_ == nullptr) return;
    MoveTo(PointerOnDesktop(*movedOver_, movedAt_));
}

void ScreenPick::MoveBy(PickOverlay& overlay, Steps steps) {
    // Where the pointer went before the key, then the key's step from there.
    follow_.Flush();
    MoveTo({pick_.x + steps.right, pick_.y + steps.down});
    // Where the pointer follows, the move it makes comes back as a pointer move to the same
    // pixel; where it cannot, the pointer's next move takes the pick pixel back to it.
    platform::MoveDesktopPointer(overlay, {pick_.x, pick_.y});
}

void ScreenPick::Pressed(PickOverlay& overlay, QPointF position, Qt::MouseButton button) {
    if (ended_) return;
    if (button == Qt::RightButton) return End(PickOutcome::Cancelled());
    if (button != Qt::LeftButton) return;
    follow_.Drop();
    MoveTo(PointerOnDesktop(overlay, position));
    End(PickOutcome::Taken({pick_, ColorAt(pick_)}));
}

void ScreenPick::Wheeled(const QWheelEvent& event) {
    if (ended_) return;
    const int notches = wheel_.Add(event.angleDelta().y(), event.timestamp());
    if (notches == 0) return;
    zoom_ = LoupeZoomStepped(zoom_, notches);
    MoveTo(pick_);
}

void ScreenPick::KeyPressed(PickOverlay& overlay, const QKeyEvent& event) {
    if (ended_) return;
    const int step = event.modifiers().testFlag(Qt::ShiftModifier) ? kShiftSteps : 1;
    switch (event.key()) {
        case Qt::Key_Left:
            return MoveBy(overlay, {-step, 0});
        case Qt::Key_Right:
            return MoveBy(overlay, {step, 0});
        case Qt::Key_Up:
            return MoveBy(overlay, {0, -step});
        case Qt::Key_Down:
            return MoveBy(overlay, {0, step});
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoom_ = LoupeZoomStepped(zoom_, 1);
            return MoveTo(pick_);
        case Qt::Key_Minus:
            zoom_ = LoupeZoomStepped(zoom_, -1);
            return MoveTo(pick_);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            follow_.Flush();
            return End(PickOutcome::Taken({pick_, ColorAt(pick_)}));
        case Qt::Key_Escape:
            return End(PickOutcome::Cancelled());
        default:
            return;
    }
}

void ScreenPick::Painted(PickOverlay&) {
    if (++painted_ != static_cast<int>(overlays_.size())) return;
    HoldInput();
    // From the event loop's next turn, once the frozen desktop and the grab have gone out.
    QTimer::singleShot(0, this, [this] {
        loupeShown_ = true;
        MoveTo(pick_);
    });
}

void ScreenPick::HoldInput() {
    if (ended_ || overlays_.front() == nullptr) return;
    QWindow* window = overlays_.front()->windowHandle();
    // A Wayland compositor gives a full-screen window the keyboard itself; no client may grab.
    bool held = !OnX11();
    if (!held && window->setKeyboardGrabEnabled(true)) {
        held = window->setMouseGrabEnabled(true);
        if (!held) window->setKeyboardGrabEnabled(false);
    }
    if (held) {
        for (const QPointer<PickOverlay>& overlay : overlays_) {
            overlay->setWindowTitle(QString::fromUtf8(kTitle));
        }
        return;
    }
    if (++holdTries_ < kHoldTries) {
        QTimer::singleShot(kHoldRetryMs, this, [this] { HoldInput(); });
        return;
    }
    End(PickOutcome::Failed(QString::fromUtf8(kNotHeldReason)));
}

void ScreenPick::Cancel() { End(PickOutcome::Cancelled()); }

void ScreenPick::End(PickOutcome outcome) {
    if (ended_) return;
    ended_ = true;
    follow_.Drop();
    // `done` runs while the overlay still holds the focus (a clipboard set there is set on the
    // input event that took the pixel, which Wayland asks for), then the overlays go at once.
    // The owner may end this pick's life from `done` (later, or with the overlays in it).
    const std::vector<QPointer<PickOverlay>> overlays = overlays_;
    const bool release = OnX11();
    const Done done = std::move(done_);
    if (done) done(std::move(outcome));
    if (release && !overlays.empty() && overlays.front() != nullptr &&
        overlays.front()->windowHandle() != nullptr) {
        overlays.front()->windowHandle()->setMouseGrabEnabled(false);
        overlays.front()->windowHandle()->setKeyboardGrabEnabled(false);
    }
    for (const QPointer<PickOverlay>& overlay : overlays) {
        if (overlay != nullptr) overlay->hide();
    }
}

}  // namespace tintwright
