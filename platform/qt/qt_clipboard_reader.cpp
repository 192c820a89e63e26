#include "platform/qt/qt_clipboard_reader.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_color_transfer.h"

namespace tintwright::platform {

void QtClipboardReader::ReadColor(Answer done) {
    const std::optional<PackedColor> color =
        ColorFromMimeData(QGuiApplication::clipboard()->mimeData());
    if (color) {
        done(*color);
    } else {
        done(PasteRefusal::NoColor);
    }
}

}  // namespace tintwright::platform
