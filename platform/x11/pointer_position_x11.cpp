#include <xcb/xcb.h>

#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/pointer_position.h"
#include "platform/x11/qt_connection.h"

namespace tintwright::platform {
namespace {

// The pointer over the widget's top-level window, in that window's device pixels.
std::optional<QPoint> PointerInWindow(const QWidget& widget) {
    xcb_connection_t* connection = QtConnection();
    const QWindow* window = widget.window()->windowHandle();
    if (connection == nullptr || window == nullptr) return std::nullopt;
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(
        connection, xcb_query_pointer(connection, static_cast<xcb_window_t>(window->winId())),
        nullptr);
    if (pointer == nullptr) return std::nullopt;
    const bool sameScreen = pointer->same_screen != 0;
    const QPoint at(pointer->win_x, pointer->win_y);
    std::free(pointer);
    if (!sameScreen) return std::nullopt;
    return at;
}

}  // namespace

QPointF PointerInDevicePixels(const QWidget& widget, QPointF eventPosition) {
    const qreal scale = widget.devicePixelRatioF();
    const QPointF scaled = eventPosition * scale;
    // At one device pixel a pixel Qt's positions are already whole device pixels.
    if (scale == 1) return scaled;
    const std::optional<QPoint> inWindow = PointerInWindow(widget);
    if (!inWindow) return scaled;
    const QPointF there = QPointF(*inWindow) - widget.mapTo(widget.window(), QPointF()) * scale;
    // The server answers with where the pointer is now. An event that does not come from it
    // (one a test or a tool has sent) may be anywhere; that one's own position is the one meant.
    // Qt's positions are off by a little more than their rounding when the window reaches over
    // the edge of a screen, so only one further off than two logical pixels is taken as such.
    const qreal near = 2 * scale;
    if (std::abs(there.x() - scaled.x()) >= near || std::abs(there.y() - scaled.y()) >= near) {
        return scaled;
    }
    return there;
}

}  // namespace tintwright::platform
