#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/display_check.h"

namespace tintwright::platform {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> NoDisplayReason() {
    // A Wayland session, or a platform chosen by hand, is Qt's to open.
    if (Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM")) return std::nullopt;
    if (!Set("DISPLAY")) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool refused = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (refused) return std::string("cannot connect to the X display ") + std::getenv("DISPLAY");
    return std::nullopt;
}

}  // namespace tintwright::platform
