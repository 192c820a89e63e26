#include "capture/desktop_pick.h"

#include <QPointer>
#include <utility>

#include "capture/grab_messages.h"

namespace tintwright {

DesktopPick::DesktopPick(platform::ScreenSource& screen, ScreenPick::Done done)
    : screen_(screen), done_(std::move(done)) {}

DesktopPick::~DesktopPick() {
    if (copying_) screen_.Cancel();
}

void DesktopPick::Start(std::span<const QWidget* const> hidden) {
    copying_ = true;
    const QPointer<DesktopPick> self(this);
    screen_.Grab(hidden, [self](platform::ScreenGrab shot) {
        if (self != nullptr) self->Arrived(std::move(shot));
    });
}

void DesktopPick::Cancel() {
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
