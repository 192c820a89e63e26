#include "platform/x11/x11_screen_source.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <utility>

#ifdef TINTWRIGHT_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/x11/qt_connection.h"
#include "platform/x11/root_copy.h"
#else
namespace tintwright::platform {
class RootCopier {};  // a build without xcb copies nothing: the source says so
}  // namespace tintwright::platform
#endif

namespace tintwright::platform {
namespace {

// How long a grab waits at most for the window system to take the hidden windows off the screen.
constexpr qint64 kHiddenWaitMs = 500;

#ifdef TINTWRIGHT_HAVE_XCB
// The screen of the display Qt opened, as its name gives it (":0.1" is screen 1).
int QtScreenNumber() {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) return 0;
    std::free(host);
    return screen;
}

// The window as the screen shows it: itself, or the frame a window manager has put it in.
bool OuterWindowMapped(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (tree == nullptr) return false;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_NONE) break;
        window = parent;
    }
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    if (attributes == nullptr) return false;
    const bool mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    return mapped;
}

// A reparenting window manager takes a frame off the screen only once it has heard that the
// window inside was unmapped, a moment after Qt has hidden it.
bool FrameStillShown(const QWindow& window) {
    xcb_connection_t* connection = QtConnection();
    if (connection == nullptr || window.handle() == nullptr) return false;
    return OuterWindowMapped(connection, static_cast<xcb_window_t>(window.winId()));
}
#else
bool FrameStillShown(const QWindow&) { return false; }
#endif

// On X11 a window leaves the screen only when the server has unmapped it, after hide() returns.
bool StillOnScreen(const QWidget* widget) {
    const QWindow* window = widget != nullptr ? widget->windowHandle() : nullptr;
    return window != nullptr && (window->isExposed() || FrameStillShown(*window));
}

bool AnyStillOnScreen(std::span<const QWidget* const> windows) {
    for (const QWidget* window : windows) {
        if (StillOnScreen(window)) return true;
    }
    return false;
}

// The hidden windows go first (briefly waited for), then what they covered repaints: a window
// may have gone just before the check, with its expose events not yet handled.
void WaitUntilHidden(std::span<const QWidget* const> windows) {
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (AnyStillOnScreen(windows) && waited.elapsed() < kHiddenWaitMs) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

X11ScreenSource::X11ScreenSource(std::vector<CopyWay> ways) : ways_(std::move(ways)) {}

X11ScreenSource::~X11ScreenSource() = default;

void X11ScreenSource::Grab(std::span<const QWidget* const> hiddenWindows, Answer done) {
    done(CopyDesktop(hiddenWindows));
}

#ifdef TINTWRIGHT_HAVE_XCB
ScreenGrab X11ScreenSource::CopyDesktop(std::span<const QWidget* const> hiddenWindows) {
    if (copier_ == nullptr) {
        xcb_connection_t* connection = QtConnection();
        if (connection == nullptr) {
            return {GrabStatus::Failed, {}, QStringLiteral("Qt is not connected to an X server")};
        }
        copier_ = std::make_unique<RootCopier>(connection, QtScreenNumber(), ways_);
    }
    WaitUntilHidden(hiddenWindows);
    return copier_->Copy();
}

std::optional<CopyWay> X11ScreenSource::LastWay() const {
    return copier_ != nullptr ? copier_->LastWay() : std::nullopt;
}
#else
ScreenGrab X11ScreenSource::CopyDesktop(std::span<const QWidget* const>) {
    return {GrabStatus::Failed, {}, QStringLiteral("this build does not read an X server")};
}

std::optional<CopyWay> X11ScreenSource::LastWay() const { return std::nullopt; }
#endif

}  // namespace tintwright::platform
