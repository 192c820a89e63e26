#include "platform/session_screen_source.h"

#include <QDBusConnection>

#include "platform/portal_screen_source.h"
#include "platform/qt_screen_source.h"
#include "platform/screen_copy_way.h"

namespace tintwright::platform {

std::unique_ptr<ScreenSource> ScreenSourceOfThisSession() {
    switch (ScreenCopyWayOfThisSession()) {
        case ScreenCopyWay::X11Copy:
            return std::make_unique<QtScreenSource>();
        case ScreenCopyWay::Portal:
            return std::make_unique<PortalScreenSource>(QDBusConnection::sessionBus());
    }
    return std::make_unique<QtScreenSource>();
}

}  // namespace tintwright::platform
