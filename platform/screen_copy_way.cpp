#include "platform/screen_copy_way.h"

#include <QGuiApplication>

namespace tintwright::platform {

ScreenCopyWay ChooseScreenCopyWay(QStringView platformName, QStringView waylandDisplay,
                                  QStringView sessionType) {
    // Qt names its Wayland platform plugins "wayland", "wayland-egl" and so on.
    if (platformName.startsWith(u"wayland")) return ScreenCopyWay::Portal;
    const bool waylandSession = !waylandDisplay.isEmpty() || sessionType == u"wayland";
    if (platformName == u"xcb" && waylandSession) return ScreenCopyWay::Portal;
    return ScreenCopyWay::X11Copy;
}

ScreenCopyWay ScreenCopyWayOfThisSession() {
    return ChooseScreenCopyWay(QGuiApplication::platformName(),
                               qEnvironmentVariable("WAYLAND_DISPLAY"),
                               qEnvironmentVariable("XDG_SESSION_TYPE"));
}

}  // namespace tintwright::platform
