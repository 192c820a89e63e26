#include "platform/qt_bounded_teardown.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace tintwright::platform {
namespace {

// Far longer than a sound teardown takes, short enough that nobody is left waiting on a hung one.
constexpr std::chrono::seconds kTeardownLimit{5};

}  // namespace

void BoundApplicationTeardown(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    std::thread([status] {
        std::this_thread::sleep_for(kTeardownLimit);
        std::_Exit(status);
    }).detach();
}

}  // namespace tintwright::platform
