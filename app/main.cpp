// The window program: the main window on the Qt services, nothing read from or written to disk.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "main_window/qt/main_form.h"
#include "platform/qt_color_dialog.h"
#include "platform/qt_message_box.h"
#include "platform/qt_screen_source.h"
#include "platform/qt_window_order.h"

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt would abort with a long plugin message when it finds no display; one line says it better.
bool HasDisplay() {
#if defined(__linux__)
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("tintwright: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(TINTWRIGHT_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tintwright.svg")));

    tintwright::platform::QtMessageBox messages;
    tintwright::platform::QtWindowOrder windowOrder;
    tintwright::platform::QtColorDialog colorDialog;
    tintwright::platform::QtScreenSource screen;
    tintwright::MainForm form({messages, windowOrder, colorDialog, screen});
    messages.SetOwner(&form);
    colorDialog.SetOwner(&form);
    form.show();
    return app.exec();
}
