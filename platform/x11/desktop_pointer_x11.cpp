#include <xcb/xcb.h>

#include "platform/desktop_pointer.h"
#include "platform/x11/pointer_query.h"
#include "platform/x11/qt_connection.h"

namespace tintwright::platform {

std::optional<QPoint> DesktopPointer(const QWidget& window) {
    const std::optional<PointerReply> pointer = QueryPointer(window);
    if (!pointer) return std::nullopt;
    return pointer->onRoot;
}

bool MoveDesktopPointer(const QWidget& window, QPoint onDesktop) {
    const std::optional<PointerReply> pointer = QueryPointer(window);
    if (!pointer) return false;
    xcb_connection_t* connection = QtConnection();
    xcb_warp_pointer(connection, XCB_NONE, pointer->root, 0, 0, 0, 0,
                     static_cast<std::int16_t>(onDesktop.x()),
                     static_cast<std::int16_t>(onDesktop.y()));
    xcb_flush(connection);
    return true;
}

}  // namespace tintwright::platform
