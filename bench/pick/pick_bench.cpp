// `tintwright --pick` on the X server the bench runs on, beside its floor timed in the same run,
// by turns, round after round:
//   - from the command to the frozen desktop shown: the program started as a user starts it,
//     until a window of its own is mapped over every monitor and painted whole, against
//     pick_floor (a bare Qt program that copies the root window the same way and maps one
//     full-screen window per monitor) timed the same way; the aim is within 1.2 times the floor;
//     the same bare program drawing a line of text too, as the loupe's caption, tells the fonts'
//     share;
//   - from a click to the line on the program's standard output, beside one frame;
//   - the loupe behind a pointer moved a thousand times a second (loupe_follow.h): at most one
//     repaint a frame, and the pointer's last position shown.
// The times are the X server's events as an observer of its own sees them (screen_watch.h), never
// a wait of a set length. Needs an X display with a window manager, of the size to measure:
//   tests/with_xvfb.sh --wm --size 1920x1080 -- build/bench/pick/pick_bench [ROUNDS]
// (bench/pick/pick_bench.sh runs every size).

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/pick/loupe_follow.h"
#include "bench/pick/screen_watch.h"
#include "platform/process/runtime_folder.h"
#include "platform/process/session_bus.h"

namespace {

// The title the pick's overlays take once they hold the keyboard and the pointer: from then on
// a click is the user's.
constexpr char kHeldTitle[] = "Tintwright: pick a color";

struct Spread {
    double median = 0;
    double least = 0;
    double most = 0;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// The steps of each launch of a program, round after round.
struct Steps {
    std::vector<double> made, mapped, shown;
    void Add(const ScreenWatch::Shown& steps) {
        made.push_back(steps.made);
        mapped.push_back(steps.mapped);
        shown.push_back(steps.shown);
    }
};

ScreenWatch::Shown FloorShown(ScreenWatch& watch, bool text = false) {
    watch.Launch(text ? std::vector<std::string>{PICK_FLOOR, "--text"}
                      : std::vector<std::string>{PICK_FLOOR});
    const ScreenWatch::Shown shown = watch.WaitShown();
    watch.Click();
    if (watch.WaitEnded() != 0) GiveUp("the floor did not end well");
    return shown;
}

// The steps to the frozen desktop shown, and the time from the click to the line printed.
std::pair<ScreenWatch::Shown, double> PickShownAndClicked(ScreenWatch& watch) {
    watch.Launch({TINTWRIGHT_PROGRAM, "--pick"});
    const ScreenWatch::Shown shown = watch.WaitShown();
    watch.WaitTitled(kHeldTitle);
    std::string line;
    const double clicked = watch.ClickToLine(line);
    if (!QRegularExpression(QStringLiteral("^#[0-9A-F]{6}$"))
             .match(QString::fromStdString(line))
             .hasMatch()) {
        GiveUp("the pick printed \"" + line + "\", not a color");
    }
    if (const int status = watch.WaitEnded(); status != 0) {
        GiveUp("the pick ended with status " + std::to_string(status));
    }
    return {shown, clicked};
}

// One figure a line: the label in a column, the median, least and most, and what follows.
void Line(const char* what, const Spread& spread, const std::string& after = {}) {
    std::printf("  %-44s %8.2f ms %8.2f %8.2f%s\n", what, spread.median, spread.least, spread.most,
                after.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does: the session's bus where it has one, else none (Qt would start one
    // that outlives the bench), and where the session has no runtime folder of the user's own, a
    // private one, so that Qt makes none in the temporary folder and leaves it.
    tintwright::platform::UseOnlyARunningSessionBus();
    const tintwright::platform::RuntimeFolder runtime;
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "pick_bench: needs an X display (tests/with_xvfb.sh --wm)\n");
        return 1;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    ScreenWatch watch;
    const std::vector<QRect>& monitors = watch.Monitors();
    watch.MovePointer(monitors.front().center());
    // One of each first, unmeasured, so that both find their libraries in the page cache.
    FloorShown(watch);
    PickShownAndClicked(watch);
    FloorShown(watch, true);
    Steps floor, withText, pick;
    std::vector<double> clicked;
    for (int round = 0; round < rounds; ++round) {
        floor.Add(FloorShown(watch));
        withText.Add(FloorShown(watch, true));
        const auto [shown, toLine] = PickShownAndClicked(watch);
        pick.Add(shown);
        clicked.push_back(toLine);
    }
    const LoupeFigures loupe = FollowThePointer(monitors.front());

    QRect desktop;
    for (const QRect& monitor : monitors) desktop |= monitor;
    std::printf("desktop %d x %d, %d monitors, %s build, %d rounds by turns\n", desktop.width(),
                desktop.height(), static_cast<int>(monitors.size()), TINTWRIGHT_BUILD_TYPE, rounds);
    std::printf("  %-44s %11s %8s %8s\n", "", "median", "least", "most");
    const Spread floorSpread = SpreadOf(floor.shown);
    const Spread shownSpread = SpreadOf(pick.shown);
    char ratio[64];
    std::snprintf(ratio, sizeof ratio, "  %.2f x the floor (aim 1.2 x)",
                  shownSpread.median / floorSpread.median);
    char frame[64];
    std::snprintf(frame, sizeof frame, "  beside one frame %.1f ms", loupe.frameMs);
    Line("floor: bare Qt copy, a window a monitor shown", floorSpread);
    Line("the same with a line of text drawn", SpreadOf(withText.shown));
    Line("tintwright --pick to the frozen desktop shown", shownSpread, ratio);
    Line("the click to the line printed", SpreadOf(clicked), frame);
    std::printf("  the steps, medians: the first window made, the last mapped, all painted\n");
    const auto steps = [](const char* what, const Steps& of) {
        std::printf("    %-42s %8.2f %8.2f %8.2f ms\n", what, SpreadOf(of.made).median,
                    SpreadOf(of.mapped).median, SpreadOf(of.shown).median);
    };
    steps("floor", floor);
    steps("floor with a line of text", withText);
    steps("tintwright --pick", pick);
    std::printf("  the loupe, the pointer moved %d times in %.0f ms round a circle:\n", loupe.moves,
                loupe.movingMs);
    std::printf(
        "    %d moves reached the overlay, %d repaints: %.2f a frame, at most %d in one "
        "frame, at least %.1f ms apart\n",
        loupe.reached, loupe.repaints, loupe.repaints * loupe.frameMs / loupe.movingMs,
        loupe.mostInAFrame, loupe.leastGapMs);
    std::printf("    the last position shown %.1f ms after the last move%s\n", loupe.lastPaintMs,
                frame);
    return 0;
}
