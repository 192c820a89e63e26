// The pick's second figure: from the click to the line printed. Starts the program with its
// standard output on a pipe, waits (on the server's events) until a window of the given title is
// viewable, has the X server press and release the left button there through XTEST, and prints
// the milliseconds from the release to the line on the pipe, then waits for the program to end.
//   click_watch TITLE PROGRAM [ARGS...]

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Times one click by joining an X connection, a spawned child and a pipe. The root window's events
// are selected before the child starts, so its top-level windows are noticed as they are created,
// and each is then watched for mapping and title changes. Once one matches, the fake click is sent
// and the clock starts, and reading the pipe up to a newline stops it. The figure goes to standard
// output and complaints to standard error, with exit code 2 for bad usage and 1 for other
// failures.
extern char** environ;

namespace {

constexpr int kGiveUpMs = 20000;

using Clock = std::chrono::steady_clock;

// xcb hands out replies as malloc'ed blocks that the caller must release with free, hence the
// deleter passed at each use.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Asks the server afresh on each call. A window destroyed in the meantime yields a null reply and
// counts as no match. The title must equal the wanted one byte for byte, and the length 1024 is in
// 4-byte units, so up to 4096 bytes are fetched.
bool TitledAndViewable(xcb_connection_t* x, xcb_window_t window, const std::string& wanted) {
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr),
        &std::free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return false;
    const Owned<xcb_get_property_reply_t> title(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    return title &&
           std::string(static_cast<const char*>(xcb_get_property_value(title.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(title.get()))) ==
               wanted;
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: click_watch TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "click_watch: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
    // The reply itself is unused: waiting for it proves the server has handled the event mask
    // above, so no window the child creates can be missed.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    int out[2];
    if (pipe(out) != 0) return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[2], &actions, nullptr, argv + 2, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, the read loop sees end of file if the child
    // exits without printing.
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "click_watch: cannot start %s\n", argv[2]);
        return 1;
    }

    const Clock::time_point start = Clock::now();
    std::vector<xcb_window_t> seen;
    bool shown = false;
    pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!shown && MsSince(start) < kGiveUpMs) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        // The queue is emptied before sleeping, since events xcb has already read no longer make
        // the socket readable. The 50 ms limit lets the deadline be checked again.
        if (event == nullptr) {
            if (xcb_connection_has_error(x) != 0) break;
            poll(&wait, 1, 50);
            continue;
        }
        // The top bit only marks events sent by another client, so it is masked off.
        const auto type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
            const uint32_t events =
                XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &events);
            seen.push_back(window);
        }
        std::free(event);
        for (const xcb_window_t window : seen)
            shown = shown || TitledAndViewable(x, window, wanted);
    }
    if (!shown) {
        std::fprintf(stderr, "click_watch: no window \"%s\"\n", wanted.c_str());
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    xcb_test_fake_input(x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Another round trip: it flushes both button events and returns after the server has processed
    // them, so the clock starts at the release.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    const Clock::time_point clicked = Clock::now();
    std::string line;
    char chunk[256];
    while (line.find('\n') == std::string::npos) {
        const ssize_t got = read(out[0], chunk, sizeof chunk);
        if (got <= 0) break;
        line.append(chunk, static_cast<std::size_t>(got));
    }
    // Taken before waitpid, so the child's shutdown is not counted.
    const double ms = MsSince(clicked);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(x);
    if (line.empty()) {
        std::fprintf(stderr, "click_watch: no line after the click\n");
        return 1;
    }
    std::printf("%.2f\n", ms);
    return 0;
}
