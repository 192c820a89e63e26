#include "capture/desktop_pick.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <cmath>
#include <utility>

#include "capture/grab_messages.h"
#include "platform/qt/qt_packed_color.h"
#include "platform/session/screen_copy_way.h"

namespace tintwright {
namespace {

constexpr char kDesktopPickerNote[] =
    "the desktop's scale keeps its copy from being shown one pixel to one, so its own color "
    "picker took the color: no loupe, no coordinates";

// The portal's copy cannot be shown one pixel to one: a screen of a fractional scale, or screens
// of different scales.
bool OnlyTheDesktopsPicker() {
    if (platform::ScreenCopyWayOfThisSession() != platform::ScreenCopyWay::Portal) return false;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const qreal ratio = screen->devicePixelRatio();
        if (ratio != std::round(ratio) || ratio != screens.front()->devicePixelRatio()) return true;
    }
    return false;
}

}  // namespace

DesktopPick::DesktopPick(platform::ScreenSource& screen, ScreenPick::Done done)
    : screen_(screen), done_(std::move(done)) {}

DesktopPick::~DesktopPick() {
    if (copying_) screen_.Cancel();
}

void DesktopPick::Start(std::span<const QWidget* const> hidden) {
    if (OnlyTheDesktopsPicker()) {
        desktopPicker_ = std::make_unique<platform::PortalScreenshot>(
            QDBusConnection::sessionBus(), platform::PortalScreenshot::kAnswerLimit, nullptr,
            platform::PortalAsk::PickColor);
        connect(desktopPicker_.get(), &platform::PortalScreenshot::Finished, this,
                &DesktopPick::ColorArrived);
        desktopPicker_->Request({});
        return;
    }
    copying_ = true;
    const QPointer<DesktopPick> self(this);
    screen_.Grab(hidden, [self](platform::ScreenGrab shot) {
        if (self != nullptr) self->Arrived(std::move(shot));
    });
}

void DesktopPick::Cancel() {
    if (desktopPicker_ != nullptr && desktopPicker_->Pending()) desktopPicker_->Cancel();
    if (copying_) {
        copying_ = false;
        screen_.Cancel();
    }
    if (pick_ != nullptr) return pick_->Cancel();
    Finish(PickOutcome::Cancelled());
}

void DesktopPick::Arrived(platform::ScreenGrab shot) {
    copying_ = false;
    if (shot.status == platform::GrabStatus::Done && !shot.image.isNull()) {
        // The overlays paint from this one image; another format is converted once, in place
        // where Qt can.
        const QSize size = shot.image.size();
        if (shot.image.format() != QImage::Format_RGB32) shot.image.convertTo(QImage::Format_RGB32);
        if (!shot.image.isNull()) {
            pick_ = std::make_unique<ScreenPick>(
                std::move(shot.image), [this](PickOutcome outcome) { Finish(std::move(outcome)); });
            return pick_->Show();
        }
        shot.reason = TooLargeReason(size);
    }
    Unfinished(std::move(shot));
}

void DesktopPick::ColorArrived(const platform::ScreenGrab& shot) {
    if (shot.status != platform::GrabStatus::Done || shot.image.isNull()) return Unfinished(shot);
    PickOutcome outcome = PickOutcome::Taken(
        {std::nullopt, platform::ToPacked(QColor::fromRgb(shot.image.pixel(0, 0)))});
    outcome.reason = QString::fromUtf8(kDesktopPickerNote);
    Finish(std::move(outcome));
}

void DesktopPick::Unfinished(platform::ScreenGrab shot) {
    const QString why = GrabFailureText(shot);
    if (shot.status == platform::GrabStatus::Cancelled) {
        PickOutcome outcome = PickOutcome::Cancelled();
        outcome.reason = why;
        return Finish(std::move(outcome));
    }
    Finish(PickOutcome::Failed(why));
}

void DesktopPick::Finish(PickOutcome outcome) {
    const ScreenPick::Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(std::move(outcome));
}

}  // namespace tintwright
