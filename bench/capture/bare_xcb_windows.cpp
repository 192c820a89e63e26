/*
 * Times how long two windows made straight through xcb take to leave the screen and come back. The
 * constructor makes them and one graphics context, then shows them; HideAndShow unmaps both, waits
 * until their frames are gone and shows them again. SpinUntil drives both waits, and it alone
 * turns expose events into the exposed_ flags that Show waits on. It polls and does not flush, so
 * requests are flushed before each wait.
 */
#include "bench/capture/bare_xcb_windows.h"

#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// The top bit of an event's type marks one that a client sent.
constexpr std::uint8_t kSentEvent = 0x80;

[[noreturn]] void GiveUp(const char* why) {
    std::fprintf(stderr, "capture_bench: %s\n", why);
    std::exit(1);
}

}  // namespace

// Climbs parent by parent to the window directly under the root, then asks whether that one is
// mapped. A window that was never put in a frame is its own top. No reply on the way up counts as
// not mapped.
bool FrameMapped(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (tree == nullptr) return false;
        const bool top = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (top) break;
        window = parent;
    }
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool mapped = attributes != nullptr && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    return mapped;
}

BareXcbWindows::BareXcbWindows(const std::array<BareXcbSize, 2>& sizes)
    : connection_(xcb_connect(nullptr, nullptr)), sizes_(sizes) {
    // xcb_connect returns a connection object even when it fails, so the failure has to be asked
    // for.
    if (xcb_connection_has_error(connection_)) GiveUp("no X display for the bare xcb windows");
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const std::uint32_t mask = XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK;
    // The server reads these in the order of the mask's bits, lowest first, so the back pixel must
    // stay before the event mask.
    const std::uint32_t values[] = {screen.white_pixel, XCB_EVENT_MASK_EXPOSURE};
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        windows_[i] = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, windows_[i], screen.root, 0, 0,
                          static_cast<std::uint16_t>(sizes_[i].width),
                          static_cast<std::uint16_t>(sizes_[i].height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, mask, values);
    }
    paint_ = xcb_generate_id(connection_);
    const std::uint32_t foreground[] = {screen.black_pixel};
    // Made for the first window but good for both, since they share the root and the depth.
    xcb_create_gc(connection_, paint_, windows_[0], XCB_GC_FOREGROUND, foreground);
    Show();
}

// The server destroys the windows and the graphics context when their connection closes.
BareXcbWindows::~BareXcbWindows() { xcb_disconnect(connection_); }

double BareXcbWindows::HideAndShow() {
    QElapsedTimer clock;
    clock.start();
    for (const xcb_window_t window : windows_) xcb_unmap_window(connection_, window);
    xcb_flush(connection_);
    SpinUntil([&] {
        for (const xcb_window_t window : windows_) {
            if (FrameMapped(connection_, window)) return false;
        }
        return true;
    });
    Show();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Shown once each window has had its expose and been painted, the server done with it all.
void BareXcbWindows::Show() {
    // Cleared before mapping, or the flags of the last showing would end the wait at once.
    exposed_ = {};
    for (const xcb_window_t window : windows_) xcb_map_window(connection_, window);
    xcb_flush(connection_);
    SpinUntil([&] { return exposed_[0] && exposed_[1]; });
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const xcb_rectangle_t all = {0, 0, static_cast<std::uint16_t>(sizes_[i].width),
                                     static_cast<std::uint16_t>(sizes_[i].height)};
        xcb_poly_fill_rectangle(connection_, windows_[i], paint_, 1, &all);
    }
    // The reply comes only after the server has handled the fills sent before it, so the painting
    // falls within the measured time.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void BareXcbWindows::SpinUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & ~kSentEvent) == XCB_EXPOSE) {
                const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
                for (std::size_t i = 0; i < windows_.size(); ++i) {
                    // One showing can bring several exposes; a count of 0 marks the last of them.
                    if (expose->window == windows_[i] && expose->count == 0) exposed_[i] = true;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection_)) GiveUp("the X connection broke");
        if (done()) return;
        if (waited.elapsed() > kGiveUpMs) GiveUp("a bare xcb window did not come or go");
    }
}
