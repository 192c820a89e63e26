#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/pointer_position.h"

namespace tintwright::platform {
namespace {

// The pointer over the widget's top-level window, in that window's device pixels.
std::optional<QPoint> PointerInWindow(const QWidget& widget) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* window = widget.window()->windowHandle();
    if (x11 == nullptr || x11->connection() == nullptr || window == nullptr) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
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
    const std::optional<QPoint> inWindow = PointerInWindow(widget);
    if (!inWindow) return scaled;
    const QPointF there = QPointF(*inWindow) - widget.mapTo(widget.window(), QPointF()) * scale;
    // The server answers with where the pointer is now; if it has moved on by more than the
    // event's rounding since the event, the event's own position is the one meant.
    if (std::abs(there.x() - scaled.x()) >= scale || std::abs(there.y() - scaled.y()) >= scale) {
        return scaled;
    }
    return there;
}

}  // namespace tintwright::platform
