#include "platform/qt_screen_source.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace tintwright::platform {

ScreenGrab QtScreenSource::GrabPrimaryScreen() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return {GrabStatus::Unavailable, QImage()};
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {GrabStatus::Failed, QImage()};
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull()) return {GrabStatus::Failed, QImage()};
    return {GrabStatus::Done, shot.toImage().convertToFormat(QImage::Format_RGB32)};
}

}  // namespace tintwright::platform
