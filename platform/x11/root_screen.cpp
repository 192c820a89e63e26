#include "platform/x11/root_screen.h"

#include <xcb/randr.h>

#include <cstdlib>

#include "platform/x11/x_error.h"

namespace tintwright::platform {
namespace {

// RandR names the monitors from version 1.5 on.
constexpr std::uint32_t kMonitorsMajor = 1;
constexpr std::uint32_t kMonitorsMinor = 5;

const xcb_visualtype_t* RootVisual(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen.root_visual) return visuals.data;
        }
    }
    return nullptr;
}

bool NamesMonitors(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (randr == nullptr || randr->present == 0) return false;
    xcb_randr_query_version_reply_t* version = xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, kMonitorsMajor, kMonitorsMinor), nullptr);
    if (version == nullptr) return false;
    const bool named =
        version->major_version > kMonitorsMajor ||
        (version->major_version == kMonitorsMajor && version->minor_version >= kMonitorsMinor);
    std::free(version);
    return named;
}

}  // namespace

RootScreen DescribeRoot(xcb_connection_t* connection, int screenNumber) {
    RootScreen described;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    auto screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) {
        described.unreadable = QStringLiteral("the X server names no screen");
        return described;
    }
    const xcb_screen_t& screen = *screens.data;
    described.root = screen.root;
    described.monitorsNamed = NamesMonitors(connection);
    RootPixelLayout layout;
    layout.bitsPerPixel = 0;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0;
         xcb_format_next(&formats)) {
        if (formats.data->depth != screen.root_depth) continue;
        layout.bitsPerPixel = formats.data->bits_per_pixel;
        described.padBits = formats.data->scanline_pad;
    }
    layout.mostSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    const xcb_visualtype_t* visual = RootVisual(screen);
    const bool channels = visual != nullptr && (visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                                                visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR);
    if (channels) {
        layout.redMask = visual->red_mask;
        layout.greenMask = visual->green_mask;
        layout.blueMask = visual->blue_mask;
    }
    if (!channels || !Readable(layout)) {
        described.unreadable =
            QStringLiteral(
                "the screen's pixels, of depth %1 at %2 bits each, are not of a kind "
                "the copy can read")
                .arg(screen.root_depth)
                .arg(layout.bitsPerPixel);
        return described;
    }
    described.layout = layout;
    return described;
}

std::optional<QRect> RootRectangle(xcb_connection_t* connection, const RootScreen& screen,
                                   QString& why) {
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, screen.root), &error);
    if (geometry == nullptr) {
        why = FailedBecause("asking the root window's size", error);
        return std::nullopt;
    }
    const QRect root(0, 0, geometry->width, geometry->height);
    std::free(geometry);
    return root;
}

std::vector<QRect> MonitorsIn(xcb_connection_t* connection, const RootScreen& screen, QRect root) {
    std::vector<QRect> monitors;
    xcb_randr_get_monitors_reply_t* reply =
        screen.monitorsNamed
            ? xcb_randr_get_monitors_reply(
                  connection, xcb_randr_get_monitors(connection, screen.root, 1), nullptr)
            : nullptr;
    if (reply != nullptr) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem > 0;
             xcb_randr_monitor_info_next(&it)) {
            const QRect monitor =
                QRect(it.data->x, it.data->y, it.data->width, it.data->height) & root;
            if (!monitor.isEmpty()) monitors.push_back(monitor);
        }
        std::free(reply);
    }
    if (monitors.empty()) monitors.push_back(root);
    return monitors;
}

}  // namespace tintwright::platform
