/*
 * Starts a program, follows its windows through X events, clicks on it, and reads its output and
 * exit. The constructor sets up the connection and event selection that the rest relies on. Launch
 * then resets the per-run state, and WaitShown, WaitTitled and WaitEnded each loop on their own
 * condition, calling Handle to take one event or sleep. Handled turns events into the shared
 * record of windows, painted regions and step times that those conditions read. Each Launch needs
 * its WaitEnded before the next, since that closes the descriptors and drains the old windows.
 */
#include "bench/pick/screen_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/x11/root_screen.h"

extern char** environ;

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes over an xcb reply, which the caller must free. A null reply gives an empty pointer, so
// callers can test the result directly.
template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

}  // namespace

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void GiveUp(const std::string& why) {
    std::fprintf(stderr, "pick_bench: %s\n", why.c_str());
    std::exit(1);
}

ScreenWatch::ScreenWatch() {
    x_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x_) != 0) GiveUp("no X display");
    const tintwright::platform::RootScreen screen = tintwright::platform::DescribeRoot(x_, 0);
    root_ = screen.root;
    QString why;
    const std::optional<QRect> whole = tintwright::platform::RootRectangle(x_, screen, why);
    if (!whole) GiveUp("the root window: " + why.toStdString());
    monitors_ = tintwright::platform::MonitorsIn(x_, screen, *whole);
    // Both lists run parallel to monitors_: index i is the same monitor in all three.
    over_.assign(monitors_.size(), XCB_NONE);
    painted_.assign(monitors_.size(), QRegion());
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(x_, &xcb_test_id);
    if (damage == nullptr || damage->present == 0) GiveUp("the X server has no DAMAGE extension");
    if (test == nullptr || test->present == 0) GiveUp("the X server has no XTEST extension");
    // The server assigns an extension's event numbers at run time, so the code to compare against
    // is its base plus the notify offset.
    damageEvent_ = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    // DAMAGE expects a client to agree on a version before it makes other requests, so this comes
    // ahead of the create below.
    if (!Own(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr))) {
        GiveUp("the DAMAGE extension does not answer");
    }
    // The top-level windows mapped and gone, and every drawing that shows on the screen.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &rootEvents);
    // At the raw level each drawn rectangle is reported as it comes, so the damage never has to be
    // subtracted to keep reports flowing.
    xcb_damage_create(x_, xcb_generate_id(x_), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A round trip: both are in force before anything is started.
    Own(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
}

ScreenWatch::~ScreenWatch() { xcb_disconnect(x_); }

void ScreenWatch::Launch(const std::vector<std::string>& argv) {
    int pipe[2];
    // Close-on-exec keeps both pipe ends out of the program; the copy that dup2 puts on its
    // standard output does not carry the flag and stays open.
    if (pipe2(pipe, O_CLOEXEC) != 0) GiveUp("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // painted_ needs no reset here: damage counts only where over_ holds a window, and Handled
    // empties the region when it sets one.
    std::fill(over_.begin(), over_.end(), XCB_NONE);
    steps_ = {};
    read_.clear();
    launched_ = Clock::now();
    const int spawned = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end left open, the read in ClickToLine would never see end of
    // file after the program exits.
    close(pipe[1]);
    if (spawned != 0) GiveUp("cannot start " + argv[0]);
    out_ = pipe[0];
    // A pidfd turns readable when the process ends, which lets one poll wait for X events and the
    // exit together.
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidFd_ < 0) GiveUp("cannot watch " + argv[0]);
}

ScreenWatch::Shown ScreenWatch::WaitShown() {
    while (!Covered()) {
        if (MsSince(launched_) > kGiveUpMs) GiveUp("the windows were not shown on every monitor");
        if (Handle(kGiveUpMs)) GiveUp("the program ended before its windows were shown");
    }
    steps_.shown = MsSince(launched_);
    return steps_;
}

bool ScreenWatch::Covered() const {
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        // Damage is clipped to the monitor before it is added, so a full painting compares equal:
        // on 1920x1080, halves of 1920x540 at y 0 and y 540 unite to the whole rectangle.
        if (over_[i] == XCB_NONE || painted_[i] != QRegion(monitors_[i])) return false;
    }
    return true;
}

void ScreenWatch::WaitTitled(const std::string& title) {
    const Clock::time_point start = Clock::now();
    // The title is read before each wait, so one set before property events were selected is still
    // found. A property event only wakes the loop; Handled has no branch for it.
    while (TitleOf(over_.front()) != title) {
        if (MsSince(start) > kGiveUpMs) GiveUp("the window never took the title " + title);
        if (Handle(kGiveUpMs)) GiveUp("the program ended before its window took " + title);
    }
}

std::string ScreenWatch::TitleOf(xcb_window_t window) {
    // The length is counted in 4-byte units, so up to 1024 bytes of the title are fetched. Any
    // property type is accepted.
    const auto reply = Own(xcb_get_property_reply(
        x_, xcb_get_property(x_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    if (!reply) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

void ScreenWatch::FakeButton(std::uint8_t type) {
    xcb_test_fake_input(x_, type, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void ScreenWatch::Click() {
    FakeButton(XCB_BUTTON_PRESS);
    FakeButton(XCB_BUTTON_RELEASE);
    xcb_flush(x_);
}

double ScreenWatch::ClickToLine(std::string& line) {
    const Clock::time_point start = Clock::now();
    Click();
    std::size_t end = std::string::npos;
    // A line may arrive in several pieces, so they gather in read_ until a newline is there;
    // whatever follows the newline stays for the next call.
    while ((end = read_.find('\n')) == std::string::npos) {
        if (MsSince(start) > kGiveUpMs) GiveUp("no line printed after the click");
        pollfd out{out_, POLLIN, 0};
        if (poll(&out, 1, kGiveUpMs) != 1) continue;
        char bytes[256];
        const ssize_t got = read(out_, bytes, sizeof bytes);
        if (got <= 0) GiveUp("the output ended without a line after the click");
        read_.append(bytes, static_cast<std::size_t>(got));
    }
    const double ms = MsSince(start);
    line = read_.substr(0, end);
    read_.erase(0, end + 1);
    return ms;
}

void ScreenWatch::MovePointer(QPoint at) {
    xcb_test_fake_input(x_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()), 0);
    // Waiting for a reply sends the motion and returns only after the server has processed it, so
    // a later click lands at the new place.
    Own(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
}

int ScreenWatch::WaitEnded() {
    const Clock::time_point start = Clock::now();
    pollfd ended{pidFd_, POLLIN, 0};
    if (poll(&ended, 1, kGiveUpMs) != 1) {
        // Exiting the bench does not end the child, so it is killed first.
        kill(pid_, SIGKILL);
        GiveUp("the program did not end");
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    close(pidFd_);
    close(out_);
    pidFd_ = -1;  // poll passes over it now
    // The server takes a program's windows away once it has seen the connection close.
    while (!mapped_.empty()) {
        // Waiting for the old windows to go keeps their unmap and destroy events out of the next
        // launch's timing.
        if (MsSince(start) > kGiveUpMs) GiveUp("the windows stayed after the program ended");
        Handle(kGiveUpMs);
    }
    // A death by signal is given as a shell gives it: SIGKILL, signal 9, becomes 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool ScreenWatch::Handle(int waitMs) {
    // The queue is tried before the poll because a round trip, such as the geometry query in
    // Handled, may already have read events off the socket, where poll would not see them.
    xcb_generic_event_t* event = xcb_poll_for_event(x_);
    if (event != nullptr) {
        Handled(event);
        std::free(event);
        return false;
    }
    if (xcb_connection_has_error(x_) != 0) GiveUp("the X connection broke");
    pollfd wait[] = {{xcb_get_file_descriptor(x_), POLLIN, 0}, {pidFd_, POLLIN, 0}};
    poll(wait, 2, waitMs);
    return (wait[1].revents & POLLIN) != 0;
}

void ScreenWatch::Handled(xcb_generic_event_t* event) {
    // The top bit only marks events sent by another client. Errors of unchecked requests arrive
    // here as type 0 and match no branch.
    const auto type = static_cast<std::uint8_t>(event->response_type & 0x7F);
    if (type == damageEvent_) {
        const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        const QRect area(damage->area.x, damage->area.y, damage->area.width, damage->area.height);
        for (std::size_t i = 0; i < monitors_.size(); ++i) {
            if (over_[i] != XCB_NONE) painted_[i] |= area & monitors_[i];
        }
    } else if (type == XCB_CREATE_NOTIFY) {
        const auto* made = reinterpret_cast<xcb_create_notify_event_t*>(event);
        const QRect place(made->x, made->y, made->width, made->height);
        const bool overMonitor =
            std::find(monitors_.begin(), monitors_.end(), place) != monitors_.end();
        // Only the first matching window sets the time, as steps_.made is zero just until then.
        if (made->override_redirect != 0 && overMonitor && steps_.made == 0) {
            steps_.made = MsSince(launched_);
        }
    } else if (type == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        // Windows placed by the program itself: the window manager's frames are not.
        if (map->override_redirect == 0) return;
        const auto geometry =
            Own(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, map->window), nullptr));
        if (!geometry) return;  // already gone
        // Windows of other sizes are kept too, since WaitEnded waits for all of these to go.
        mapped_.push_back(map->window);
        const QRect place(geometry->x, geometry->y, geometry->width, geometry->height);
        for (std::size_t i = 0; i < monitors_.size(); ++i) {
            if (place != monitors_[i]) continue;
            over_[i] = map->window;
            painted_[i] = QRegion();
            // Overwritten at each match, so the last window mapped gives the final value.
            steps_.mapped = MsSince(launched_);
            const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(x_, map->window, XCB_CW_EVENT_MASK, &events);
        }
    } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
        const xcb_window_t window =
            type == XCB_UNMAP_NOTIFY ? reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window
                                     : reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
        // A window may be both unmapped and destroyed; the second event finds nothing to erase and
        // does no harm.
        mapped_.erase(std::remove(mapped_.begin(), mapped_.end(), window), mapped_.end());
    }
}
