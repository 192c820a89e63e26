#include "platform/process/bounded_teardown.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/wayland/wayland_session.h"

namespace tintwright::platform {
namespace {

// Far longer than a sound teardown takes, short enough that nobody is left waiting on a hung one.
constexpr std::chrono::seconds kTeardownLimit{5};

}  // namespace

void BoundApplicationTeardown(int status) {
    if (!IsWaylandPlatform()) return;
    std::thread([status] {
        std::this_thread::sleep_for(kTeardownLimit);
        std::quick_exit(status);
    }).detach();
}

}  // namespace tintwright::platform
