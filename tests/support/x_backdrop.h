#pragma once
// A backdrop that the X server paints itself: a window on an X connection of the test's own,
// out of the window manager's hands, whose background pixmap holds the pattern. Wherever a window
// over it goes, the server repaints the part it uncovers at once, as it handles the unmap, so a
// copy of the screen taken after windows were hidden holds the pattern there whatever any
// client's event loop is doing. (A window the test paints with Qt repaints only once the test's
// own event loop runs, which a grab in the same process cannot wait for.)

#include <xcb/xcb.h>

#include <QRect>
#include <QRgb>
#include <QString>
#include <functional>

namespace tintwright::testing {

class XBackdrop {
  public:
    // The color of each device pixel x, y of the X screen, counted from the screen's top-left.
    using Pattern = std::function<QRgb(int, int)>;

    // Covers `place`, in the screen's device pixels, with the pattern there, at the bottom of
    // the stack (under every window, a window manager's frames included), and returns once the
    // server has shown it; error() says what went wrong when it could not.
    XBackdrop(QRect place, const Pattern& pixel);
    ~XBackdrop();
    XBackdrop(const XBackdrop&) = delete;
    XBackdrop& operator=(const XBackdrop&) = delete;

    const QString& error() const { return error_; }  // empty once shown
    // Another pattern in the same place, once the server has painted it (a part of the backdrop
    // must be on the screen); false with error() set.
    bool Repaint(const Pattern& pixel);

  private:
    // The pattern in a pixmap of the screen's depth, or XCB_NONE with error_ set.
    xcb_pixmap_t MakePixmap(const Pattern& pixel);
    // Waits, within a bound, until the server has handled every request sent before; `what`
    // they do, for the error.
    bool Sync(const char* what);
    bool Fail(const QString& why);

    QRect place_;
    xcb_connection_t* connection_ = nullptr;
    const xcb_screen_t* screen_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    QString error_;
};

}  // namespace tintwright::testing
