#include "platform/qt_screen_source.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

#ifdef TINTWRIGHT_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace tintwright::platform {
namespace {

#ifdef TINTWRIGHT_HAVE_XCB
// How long a grab waits at most for the window manager to take hidden windows off the screen.
constexpr qint64 kWindowManagerWaitMs = 500;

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

bool HiddenWindowStillShown(xcb_connection_t* connection) {
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() || window->handle() == nullptr) continue;
        if (OuterWindowMapped(connection, static_cast<xcb_window_t>(window->winId()))) return true;
    }
    return false;
}

// A reparenting window manager takes a frame off the screen only once it has heard that the
// window inside was unmapped, a moment after Qt has hidden it; what the frame covered repaints
// after that. So the grab waits (briefly) for the frames of this program's hidden windows, then
// lets its own uncovered windows repaint.
void WaitForHiddenFrames() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    QElapsedTimer waited;
    waited.start();
    while (HiddenWindowStillShown(x11->connection()) && waited.elapsed() < kWindowManagerWaitMs) {
        QThread::msleep(1);
    }
    // A frame may have gone just before the check, with its expose events not yet handled.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
#else
void WaitForHiddenFrames() {}
#endif

}  // namespace

ScreenGrab QtScreenSource::GrabPrimaryScreen() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return {GrabStatus::Unavailable, QImage()};
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {GrabStatus::Failed, QImage()};
    if (QGuiApplication::platformName() == QLatin1String("xcb")) WaitForHiddenFrames();
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull()) return {GrabStatus::Failed, QImage()};
    return {GrabStatus::Done, shot.toImage().convertToFormat(QImage::Format_RGB32)};
}

}  // namespace tintwright::platform
