#pragma once
// The lowest floor of a grab's hide and show: two windows made with xcb alone, on a connection
// of their own, hidden until the window manager has them off the screen, then shown and
// painted. Beside two bare Qt windows timed the same way, it tells the window manager's share
// from Qt's.

#include <xcb/xcb.h>

#include <array>
#include <functional>

// How long the bench waits for a window to come or go before it gives up: far more than any
// window should take.
inline constexpr long long kGiveUpMs = 5000;

struct BareXcbSize {
    int width = 0;
    int height = 0;
};

// The window, or the frame the window manager has put it in, as the server maps it. A frame
// may be destroyed while it is asked about: it is gone from the screen then.
bool FrameMapped(xcb_connection_t* connection, xcb_window_t window);

class BareXcbWindows {
  public:
    // Two windows of these sizes in device pixels, shown and painted once made.
    explicit BareXcbWindows(const std::array<BareXcbSize, 2>& sizes);
    ~BareXcbWindows();
    BareXcbWindows(const BareXcbWindows&) = delete;
    BareXcbWindows& operator=(const BareXcbWindows&) = delete;

    // Milliseconds from the hide to both windows shown and painted again.
    double HideAndShow();

  private:
    void Show();
    // Reads the events that have come until `done`; exits the bench past the give-up time.
    void SpinUntil(const std::function<bool()>& done);

    xcb_connection_t* connection_ = nullptr;
    std::array<xcb_window_t, 2> windows_{};
    std::array<BareXcbSize, 2> sizes_{};
    std::array<bool, 2> exposed_{};
    xcb_gcontext_t paint_ = 0;
};
