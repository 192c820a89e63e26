#pragma once
// The pick bench's observer: a connection of its own to the X server that starts a program and
// times, from the server's events alone, when its windows over the monitors are mapped and fully
// painted (the damage the server reports on the root window, which takes in the drawing into
// every window on it), clicks through the XTest extension as the user's mouse would, and times
// the line the program then prints on its standard output. Every wait is for an event, bounded
// by kGiveUpMs; past it the bench ends with the reason.

#include <sys/types.h>
#include <xcb/xcb.h>

#include <QRect>
#include <QRegion>
#include <chrono>
#include <string>
#include <vector>

// Far more than anything measured here should take, on a loaded machine.
inline constexpr int kGiveUpMs = 20000;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start);

// Ends the bench with the reason.
[[noreturn]] void GiveUp(const std::string& why);

class ScreenWatch {
  public:
    // On the display's first screen, whose monitors RandR names.
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // The monitors in root-window pixels, as the X server has them: a program's windows count
    // once one stands on each.
    const std::vector<QRect>& Monitors() const { return monitors_; }

    // Starts the program, its standard output to the watch; the clock starts just before.
    void Launch(const std::vector<std::string>& argv);
    // Milliseconds from the launch to a window of the program's mapped over every monitor and
    // painted whole, and to the steps before.
    struct Shown {
        double made = 0;    // the first of those windows made
        double mapped = 0;  // the last of them mapped
        double shown = 0;   // the last of them painted whole
    };
    Shown WaitShown();
    // Until the window over the first monitor takes `title`.
    void WaitTitled(const std::string& title);
    // A left click where the pointer is; milliseconds from it to a whole line on the program's
    // standard output, which is given in `line`.
    double ClickToLine(std::string& line);
    // A left click where the pointer is.
    void Click();
    // Moves the pointer to `at` on the root window.
    void MovePointer(QPoint at);
    // Until the program has ended and its windows are gone; its exit status.
    int WaitEnded();

  private:
    // Handles the events that have come; waits up to `waitMs` for one when there are none, and
    // says whether the program has ended meanwhile.
    bool Handle(int waitMs);
    void Handled(xcb_generic_event_t* event);
    bool Covered() const;
    std::string TitleOf(xcb_window_t window);
    void FakeButton(std::uint8_t type);

    xcb_connection_t* x_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::uint8_t damageEvent_ = 0;
    std::vector<QRect> monitors_;
    // The program's windows mapped over each monitor, and what has been painted of each since.
    std::vector<xcb_window_t> over_;
    std::vector<QRegion> painted_;
    std::vector<xcb_window_t> mapped_;  // every window the program has on the screen
    Shown steps_;                       // the times of the steps seen so far
    Clock::time_point launched_;
    pid_t pid_ = -1;
    int pidFd_ = -1;
    int out_ = -1;
    std::string read_;  // read from the program's output and not yet taken
};
