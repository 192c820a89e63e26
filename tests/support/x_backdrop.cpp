#include "tests/support/x_backdrop.h"

#include <poll.h>
#include <xcb/xcbext.h>

#include <QDeadlineTimer>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tintwright::testing {
namespace {

// How long the X server may take to show or repaint the backdrop: long enough for a loaded
// machine running the sanitized build beside another.
constexpr int kWaitMs = 30000;

struct FreeEvent {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeEvent>;

const xcb_visualtype_t* RootVisual(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen.root_visual) return visuals.data;
        }
    }
    return nullptr;
}

const xcb_format_t* PixmapFormat(const xcb_setup_t& setup, std::uint8_t depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth) return formats.data;
    }
    return nullptr;
}

// A byte of a color in the visual's field for it: the nearest of the field's steps, as a screen
// of fewer bits a channel shows it.
std::uint32_t InField(int byte, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t top = mask >> shift;
    return (static_cast<std::uint32_t>(byte) * top + 127) / 255 << shift;
}

}  // namespace

XBackdrop::XBackdrop(QRect place, const Pattern& pixel) : place_(place) {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        Fail(QStringLiteral("cannot connect to the X display"));
        return;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) {
        Fail(QStringLiteral("the X display has no screen %1").arg(screenNumber));
        return;
    }
    screen_ = screens.data;
    const xcb_pixmap_t pixmap = MakePixmap(pixel);
    if (pixmap == XCB_NONE) return;

    // Out of the window manager's hands, so that it stands exactly where it is put and at once;
    // the pointer's buttons go no further, to a window manager's desktop bindings on the root.
    window_ = xcb_generate_id(connection_);
    const std::uint32_t values[] = {pixmap, 1,
                                    XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
    xcb_create_window(
        connection_, XCB_COPY_FROM_PARENT, window_, screen_->root,
        static_cast<std::int16_t>(place.x()), static_cast<std::int16_t>(place.y()),
        static_cast<std::uint16_t>(place.width()), static_cast<std::uint16_t>(place.height()), 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
        XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_DONT_PROPAGATE, values);
    // The window keeps the pattern as its background: the pixmap itself is no longer wanted.
    xcb_free_pixmap(connection_, pixmap);
    // The server paints what a window shows as it maps it, and what is uncovered later as it is
    // uncovered: once it has answered a request sent after the map, the backdrop is on the screen.
    const std::uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_STACK_MODE, &below);
    xcb_map_window(connection_, window_);
    Sync("show the backdrop");
}

XBackdrop::~XBackdrop() {
    // The server destroys the window with the connection, and repaints what it covered.
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

bool XBackdrop::Repaint(const Pattern& pixel) {
    if (!error_.isEmpty()) return false;
    const xcb_pixmap_t pixmap = MakePixmap(pixel);
    if (pixmap == XCB_NONE) return false;
    xcb_change_window_attributes(connection_, window_, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_free_pixmap(connection_, pixmap);
    // Cleared, the window is painted with its new background wherever it is shown.
    xcb_clear_area(connection_, 0, window_, 0, 0, 0, 0);
    return Sync("repaint the backdrop");
}

xcb_pixmap_t XBackdrop::MakePixmap(const Pattern& pixel) {
    const xcb_setup_t& setup = *xcb_get_setup(connection_);
    const xcb_visualtype_t* visual = RootVisual(*screen_);
    const xcb_format_t* format = PixmapFormat(setup, screen_->root_depth);
    if (visual == nullptr || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR || format == nullptr ||
        format->bits_per_pixel % 8 != 0) {
        Fail(QStringLiteral("the screen of depth %1 is no true-color one of whole bytes a pixel")
                 .arg(screen_->root_depth));
        return XCB_NONE;
    }
    const int bytes = format->bits_per_pixel / 8;
    const int padBytes = format->scanline_pad / 8;
    const int stride = (place_.width() * bytes + padBytes - 1) / padBytes * padBytes;
    const bool lowFirst = setup.image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;

    const xcb_pixmap_t pixmap = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, screen_->root_depth, pixmap, screen_->root,
                      static_cast<std::uint16_t>(place_.width()),
                      static_cast<std::uint16_t>(place_.height()));
    const xcb_gcontext_t gc = xcb_generate_id(connection_);
    xcb_create_gc(connection_, gc, pixmap, 0, nullptr);
    // In bands of rows, each within the longest request the server takes.
    constexpr int kPutImageHeader = 24;
    const int maxBytes = static_cast<int>(
        std::min<std::uint32_t>(xcb_get_maximum_request_length(connection_), 1u << 22) * 4);
    const int bandRows = std::max(1, (maxBytes - kPutImageHeader) / stride);
    std::vector<std::uint8_t> band;
    for (int top = 0; top < place_.height(); top += bandRows) {
        const int rows = std::min(bandRows, place_.height() - top);
        band.assign(static_cast<std::size_t>(rows) * stride, 0);
        for (int y = 0; y < rows; ++y) {
            std::uint8_t* out = band.data() + static_cast<std::size_t>(y) * stride;
            for (int x = 0; x < place_.width(); ++x, out += bytes) {
                const QRgb color = pixel(place_.x() + x, place_.y() + top + y);
                const std::uint32_t value = InField(qRed(color), visual->red_mask) |
                                            InField(qGreen(color), visual->green_mask) |
                                            InField(qBlue(color), visual->blue_mask);
                for (int b = 0; b < bytes; ++b) {
                    out[lowFirst ? b : bytes - 1 - b] = static_cast<std::uint8_t>(value >> 8 * b);
                }
            }
        }
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc,
                      static_cast<std::uint16_t>(place_.width()), static_cast<std::uint16_t>(rows),
                      0, static_cast<std::int16_t>(top), 0, screen_->root_depth,
                      static_cast<std::uint32_t>(band.size()), band.data());
    }
    xcb_free_gc(connection_, gc);
    return pixmap;
}

bool XBackdrop::Sync(const char* what) {
    const unsigned sequence = xcb_get_input_focus(connection_).sequence;
    xcb_flush(connection_);
    const QDeadlineTimer deadline(kWaitMs);
    for (;;) {
        // The requests before went unchecked: their errors come as events.
        while (const Event event{xcb_poll_for_event(connection_)}) {
            if ((event->response_type & 0x7F) == 0) {
                return Fail(
                    QStringLiteral("the X server refused to %1 (X error %2)")
                        .arg(QLatin1String(what))
                        .arg(
                            reinterpret_cast<const xcb_generic_error_t*>(event.get())->error_code));
            }
        }
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(connection_, sequence, &reply, &error) != 0) {
            std::free(error);
            if (reply == nullptr) break;
            std::free(reply);
            return true;
        }
        if (deadline.hasExpired()) {
            return Fail(QStringLiteral("the X server did not %1 within %2 ms")
                            .arg(QLatin1String(what))
                            .arg(kWaitMs));
        }
        pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&socket, 1, static_cast<int>(deadline.remainingTime()));
    }
    return Fail(QStringLiteral("the X connection broke before the server could %1")
                    .arg(QLatin1String(what)));
}

bool XBackdrop::Fail(const QString& why) {
    error_ = why;
    return false;
}

}  // namespace tintwright::testing
