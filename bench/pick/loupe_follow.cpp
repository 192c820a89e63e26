#include "bench/pick/loupe_follow.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

#include "bench/pick/screen_watch.h"
#include "capture/pick_overlay.h"
#include "capture/screen_pick.h"
#include "platform/x11/x11_screen_source.h"

namespace {

constexpr int kMoves = 1000;
constexpr auto kMoveEvery = std::chrono::milliseconds(1);
// Where the screen does not tell its refresh rate, Qt's own default.
constexpr double kDefaultRefreshHz = 60;

// The pointer's path: once round a circle in the middle of the monitor.
QPoint OnCircle(QRect monitor, int move) {
    const double radius = std::min(monitor.width(), monitor.height()) / 4.0;
    const double angle = 2 * std::numbers::pi * move / kMoves;
    return monitor.center() + QPoint(static_cast<int>(std::lround(radius * std::cos(angle))),
                                     static_cast<int>(std::lround(radius * std::sin(angle))));
}

struct Paint {
    Clock::time_point at;
    tintwright::Pixel pick;
};

// The paints of an overlay, each with the pick pixel it showed, and the pointer moves it heard.
class PaintLog : public QObject {
  public:
    PaintLog(QWidget& overlay, const tintwright::ScreenPick& pick) : pick_(pick) {
        overlay.installEventFilter(this);
    }
    std::vector<Paint> paints;
    int moves = 0;
    std::function<void()> painted;  // after each paint is logged

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) ++moves;
        if (event->type() == QEvent::Paint) {
            paints.push_back({Clock::now(), pick_.PickPixel()});
            if (painted) painted();
        }
        return false;
    }

  private:
    const tintwright::ScreenPick& pick_;
};

// Runs the event loop until `done` holds, checked at each paint; ends the bench past the bound.
void RunUntil(PaintLog& log, const std::function<bool()>& done, const char* what) {
    if (done()) return;
    QEventLoop loop;
    bool late = false;
    QTimer::singleShot(kGiveUpMs, &loop, [&] {
        late = true;
        loop.quit();
    });
    log.painted = [&] {
        if (done()) loop.quit();
    };
    loop.exec();
    log.painted = nullptr;
    if (late) GiveUp(what);
}

// The moves, each at its time whatever the program is doing. Gives the times of the first and
// the last one sent.
void Move(QRect monitor, Clock::time_point& first, Clock::time_point& last) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) GiveUp("the pointer's connection failed");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const Clock::time_point start = Clock::now();
    for (int move = 0; move < kMoves; ++move) {
        // Paced at the pointer's rate: this is the user's hand, not a wait for the program.
        std::this_thread::sleep_until(start + move * kMoveEvery);
        const QPoint at = OnCircle(monitor, move);
        xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                            static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()),
                            0);
        xcb_flush(x);
        (move == 0 ? first : last) = Clock::now();
    }
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    xcb_disconnect(x);
}

}  // namespace

LoupeFigures FollowThePointer(QRect monitor) {
    tintwright::platform::X11ScreenSource source;
    QImage desktop;
    source.Grab({},
                [&](tintwright::platform::ScreenGrab shot) { desktop = std::move(shot.image); });
    if (desktop.isNull()) GiveUp("the desktop could not be copied");
    QCursor::setPos(OnCircle(monitor, 0));
    tintwright::ScreenPick pick(desktop, [](const tintwright::PickOutcome&) {});
    pick.Show();
    tintwright::PickOverlay* overlay = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* over = dynamic_cast<tintwright::PickOverlay*>(window);
        if (over != nullptr && over->Place().contains(monitor.center())) overlay = over;
    }
    if (overlay == nullptr) GiveUp("no overlay over the first monitor");
    PaintLog log(*overlay, pick);
    RunUntil(
        log, [&] { return !log.paints.empty(); }, "the overlay was never painted");

    LoupeFigures figures;
    const double hz = overlay->screen()->refreshRate();
    figures.frameMs = 1000 / (hz > 0 ? hz : kDefaultRefreshHz);
    const int movesBefore = log.moves;
    Clock::time_point first;
    Clock::time_point last;
    QEventLoop moving;
    std::thread mover([&] {
        Move(monitor, first, last);
        QMetaObject::invokeMethod(&moving, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer::singleShot(kGiveUpMs, &moving, &QEventLoop::quit);
    moving.exec();
    mover.join();
    const QPoint end = OnCircle(monitor, kMoves - 1);
    const auto showsEnd = [&](const Paint& paint) {
        return paint.at >= last && paint.pick.x == end.x() && paint.pick.y == end.y();
    };
    RunUntil(
        log, [&] { return std::any_of(log.paints.begin(), log.paints.end(), showsEnd); },
        "the loupe never showed the pointer's last position");
    pick.Cancel();

    // From the first paint that shows a move on: one the pick had left to do from its start
    // (a part of the loupe again, with the pick pixel still where it started) is not the
    // pointer's.
    const QPoint start = OnCircle(monitor, 0);
    const auto moved = std::find_if(log.paints.begin(), log.paints.end(), [&](const Paint& paint) {
        return paint.at >= first && (paint.pick.x != start.x() || paint.pick.y != start.y());
    });
    const std::vector<Paint> paints(moved, log.paints.end());
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    figures.moves = kMoves;
    figures.movingMs = ms(first, last);
    figures.reached = log.moves - movesBefore;
    figures.repaints = static_cast<int>(paints.size());
    figures.leastGapMs = paints.size() > 1 ? ms(paints[0].at, paints[1].at) : 0;
    for (std::size_t i = 0; i < paints.size(); ++i) {
        if (i > 0)
            figures.leastGapMs = std::min(figures.leastGapMs, ms(paints[i - 1].at, paints[i].at));
        int inFrame = 0;
        for (std::size_t j = i;
             j < paints.size() && ms(paints[i].at, paints[j].at) < figures.frameMs; ++j) {
            ++inFrame;
        }
        figures.mostInAFrame = std::max(figures.mostInAFrame, inFrame);
    }
    figures.lastPaintMs = ms(last, std::find_if(paints.begin(), paints.end(), showsEnd)->at);
    return figures;
}
