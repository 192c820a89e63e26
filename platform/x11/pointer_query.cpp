#include "platform/x11/pointer_query.h"

#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "platform/x11/qt_connection.h"

namespace tintwright::platform {

std::optional<PointerReply> QueryPointer(const QWidget& widget) {
    xcb_connection_t* connection = QtConnection();
    const QWindow* window = widget.window()->windowHandle();
    if (connection == nullptr || window == nullptr) return std::nullopt;
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(
        connection, xcb_query_pointer(connection, static_cast<xcb_window_t>(window->winId())),
        nullptr);
    if (pointer == nullptr) return std::nullopt;
    const PointerReply answer{pointer->root, QPoint(pointer->root_x, pointer->root_y),
                              QPoint(pointer->win_x, pointer->win_y), pointer->same_screen != 0};
    std::free(pointer);
    return answer;
}

}  // namespace tintwright::platform
