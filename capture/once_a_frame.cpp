#include "capture/once_a_frame.h"

#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tintwright {
namespace {

// A frame where the screen does not tell its refresh rate.
constexpr qreal kFallbackRefreshHz = 60;

}  // namespace

OnceAFrame::OnceAFrame(std::function<void()> work) : work_(std::move(work)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &OnceAFrame::Run);
}

void OnceAFrame::Request(const QScreen* screen) {
    if (timer_.isActive()) return;
    const qreal hz =
        screen != nullptr && screen->refreshRate() > 0 ? screen->refreshRate() : kFallbackRefreshHz;
    const auto frameMs = static_cast<qint64>(std::ceil(1000 / hz));
    const qint64 since = sinceRun_.isValid() ? sinceRun_.elapsed() : frameMs;
    timer_.start(static_cast<int>(std::max<qint64>(0, frameMs - since)));
}

void OnceAFrame::Flush() {
    if (!timer_.isActive()) return;
    timer_.stop();
    Run();
}

void OnceAFrame::Run() {
    sinceRun_.start();
    work_();
}

}  // namespace tintwright
