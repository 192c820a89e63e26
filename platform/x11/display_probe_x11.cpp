#include <xcb/xcb.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/display_probes.h"

namespace tintwright::platform {
namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// The connection to DISPLAY's server and the number of the screen DISPLAY names; none where it
// does not answer.
Connection Connect(int& screen) {
    Connection connection(xcb_connect(nullptr, &screen));
    if (xcb_connection_has_error(connection.get()) != 0) connection.reset();
    return connection;
}

// That screen of the server; nullptr where it has none of that number.
const xcb_screen_t* ScreenOf(xcb_connection_t* connection, int number) {
    if (number < 0) return nullptr;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem > 0 && number > 0; --number) xcb_screen_next(&screens);
    return screens.rem > 0 ? screens.data : nullptr;
}

std::string Display() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? display : "";
}

}  // namespace

std::optional<std::string> XDisplayFailure() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return "DISPLAY is not set";
    // Qt's xcb platform, given a screen the server does not have, finds no screen and aborts;
    // the X library refuses such a connection.
    int screen = 0;
    const Connection connection(xcb_connect(nullptr, &screen));
    switch (xcb_connection_has_error(connection.get())) {
        case 0:
            return std::nullopt;
        case XCB_CONN_CLOSED_INVALID_SCREEN:
            return "the X display " + Display() + " has no screen " + std::to_string(screen);
        default:
            return "cannot connect to the X display " + Display();
    }
}

std::optional<std::string> XVisualFailure(std::uint32_t visual) {
    int number = 0;
    const Connection connection = Connect(number);
    if (!connection) return "cannot connect to the X display " + Display();
    if (const xcb_screen_t* screen = ScreenOf(connection.get(), number)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == visual) return std::nullopt;
            }
        }
    }
    std::array<char, 16> id{};
    std::snprintf(id.data(), id.size(), "0x%x", static_cast<unsigned>(visual));
    return "the X display " + Display() + " has no visual " + id.data();
}

}  // namespace tintwright::platform
