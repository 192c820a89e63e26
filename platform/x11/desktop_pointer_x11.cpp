#include <xcb/xcb.h>

#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "platform/desktop_pointer.h"
#include "platform/x11/qt_connection.h"

namespace tintwright::platform {
namespace {

struct RootPointer {
    xcb_window_t root;
    QPoint at;
};

std::optional<RootPointer> QueryPointer(const QWidget& window) {
    xcb_connection_t* connection = QtConnection();
    const QWindow* handle = window.window()->windowHandle();
    if (connection == nullptr || handle == nullptr) return std::nullopt;
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(
        connection, xcb_query_pointer(connection, static_cast<xcb_window_t>(handle->winId())),
        nullptr);
    if (pointer == nullptr) return std::nullopt;
    const RootPointer answer{pointer->root, QPoint(pointer->root_x, pointer->root_y)};
    std::free(pointer);
    return answer;
}

}  // namespace

std::optional<QPoint> DesktopPointer(const QWidget& window) {
    const std::optional<RootPointer> pointer = QueryPointer(window);
    if (!pointer) return std::nullopt;
    return pointer->at;
}

bool MoveDesktopPointer(const QWidget& window, QPoint onDesktop) {
    const std::optional<RootPointer> pointer = QueryPointer(window);
    if (!pointer) return false;
    xcb_connection_t* connection = QtConnection();
    xcb_warp_pointer(connection, XCB_NONE, pointer->root, 0, 0, 0, 0,
                     static_cast<std::int16_t>(onDesktop.x()),
                     static_cast<std::int16_t>(onDesktop.y()));
    xcb_flush(connection);
    return true;
}

}  // namespace tintwright::platform
