#include <xcb/xcb.h>

#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/window_frame.h"
#include "platform/x11/qt_connection.h"

namespace tintwright::platform {
namespace {

// The Motif window manager hints, five 32-bit fields: which of the next fields count, the
// functions, the decorations, the input mode and a status.
constexpr std::string_view kHintsName = "_MOTIF_WM_HINTS";
constexpr std::uint32_t kFunctionsCount = 1U << 0;
constexpr std::uint32_t kDecorationsCount = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;
constexpr std::array<std::uint32_t, 5> kTitleOnly = {
    kFunctionsCount | kDecorationsCount, kFunctionMove, kDecorationBorder | kDecorationTitle, 0, 0};

}  // namespace

void FrameWithTitleOnly(QWidget& window) {
    xcb_connection_t* connection = QtConnection();
    if (connection == nullptr) return;
    // Makes the native window where it is not made yet, with Qt's hints, which these replace.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_intern_atom_reply_t* hints = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(kHintsName.size()),
                        kHintsName.data()),
        nullptr);
    if (hints == nullptr) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hints->atom, hints->atom, 32,
                        static_cast<std::uint32_t>(kTitleOnly.size()), kTitleOnly.data());
    std::free(hints);
    xcb_flush(connection);
}

}  // namespace tintwright::platform
