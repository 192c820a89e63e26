// The start-up bench's stopwatch: starts a program and prints "MS PID", the milliseconds until a
// window of the given title is viewable on the X display and the program's process id, then
// leaves the program running. It waits for the server's events, not in polls, so neither its
// steps nor its own work blur a start-up time.
//   map_watch TITLE PROGRAM [ARGS...]

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kGiveUpMs = 20000;  // callgrind takes seconds to bring a window up

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

std::string Title(xcb_connection_t* x, xcb_window_t window) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    if (!reply) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

bool Viewable(xcb_connection_t* x, xcb_window_t window) {
    const Owned<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr),
        &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_watch TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "map_watch: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // New top-level windows, and the maps of the window manager's frames.
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootEvents);
    // A round trip: the selection is in force before the program starts.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // The program's own output would mix with the figures, and hold the reader of them.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, argv[2], &quiet, nullptr, argv + 2, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::fprintf(stderr, "map_watch: cannot start %s\n", argv[2]);
        return 1;
    }
    const auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };

    std::vector<xcb_window_t> seen;  // the top-level windows made since the start
    pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
    while (elapsedMs() < kGiveUpMs) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x) != 0) break;
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "map_watch: %s ended without a window\n", argv[2]);
                return 1;
            }
            poll(&wait, 1, 50);
            continue;
        }
        const auto type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
            const uint32_t events =
                XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &events);
            seen.push_back(window);
        }
        std::free(event);
        if (type != XCB_CREATE_NOTIFY && type != XCB_MAP_NOTIFY && type != XCB_PROPERTY_NOTIFY) {
            continue;
        }
        // Any of them may have become the one: a window is viewable once its frame is mapped too.
        for (const xcb_window_t window : seen) {
            if (Viewable(x, window) && Title(x, window) == wanted) {
                std::printf("%.1f %d\n", elapsedMs(), static_cast<int>(pid));
                xcb_disconnect(x);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "map_watch: no window \"%s\"\n", wanted.c_str());
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    return 1;
}
