#pragma once
// The X connection Qt opened, for the requests Qt has no call for.

#include <xcb/xcb.h>

#include <QGuiApplication>

namespace tintwright::platform {

// Qt's own connection, or none where Qt does not run on X11.
inline xcb_connection_t* QtConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace tintwright::platform
