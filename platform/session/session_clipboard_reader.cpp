#include "platform/session/session_clipboard_reader.h"

#include "platform/qt/qt_clipboard_reader.h"

#ifdef TINTWRIGHT_HAVE_XCB
#include "platform/x11/qt_connection.h"
#include "platform/x11/x11_clipboard_reader.h"
#endif

namespace tintwright::platform {

std::unique_ptr<ClipboardReader> ClipboardReaderOfThisSession() {
#ifdef TINTWRIGHT_HAVE_XCB
    if (xcb_connection_t* connection = QtConnection()) {
        return std::make_unique<X11ClipboardReader>(connection);
    }
#endif
    return std::make_unique<QtClipboardReader>();
}

}  // namespace tintwright::platform
