#pragma once
// The X server's answer to where the pointer is, over a widget's top-level window: on the root
// window (the desktop's device pixels) and in that window's device pixels, on Qt's connection.

#include <xcb/xcb.h>

#include <QPoint>
#include <optional>

class QWidget;

namespace tintwright::platform {

struct PointerReply {
    xcb_window_t root = XCB_NONE;
    QPoint onRoot;
    QPoint inWindow;
    bool sameScreen = false;  // the pointer is on the window's screen: inWindow means something
};

// Nothing where Qt is not on X11, the window has no handle yet, or the server does not answer.
std::optional<PointerReply> QueryPointer(const QWidget& widget);

}  // namespace tintwright::platform
