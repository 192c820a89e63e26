#include <QString>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_probes.h"
#include "platform/process/display_check.h"
#include "platform/wayland/wayland_session.h"

namespace tintwright::platform {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The platforms Qt 6 tries, in its order: -platform's list when given, else QT_QPA_PLATFORM's
// when it is set, else Wayland first in a Wayland session, then X11 (this build's default).
std::vector<std::string> PlatformsToTry(std::optional<std::string_view> given) {
    if (!given && Set("QT_QPA_PLATFORM")) given = std::getenv("QT_QPA_PLATFORM");
    std::vector<std::string> platforms;
    if (given) {
        std::string_view list = *given;
        while (!list.empty()) {
            const std::string_view entry = list.substr(0, list.find(';'));
            list.remove_prefix(std::min(list.size(), entry.size() + 1));
            // A platform's options follow its name after a colon.
            const std::string_view name = entry.substr(0, entry.find(':'));
            if (!name.empty()) platforms.emplace_back(name);
        }
        return platforms;
    }
    if (InWaylandSession()) platforms.emplace_back("wayland");
    platforms.emplace_back("xcb");
    return platforms;
}

// Nothing when Qt can start this platform, else why not.
std::optional<std::string> PlatformFailure(const std::string& name) {
    if (!PlatformInstalled(name)) return "Qt has no platform plugin named " + name;
    if (name == "xcb") return XDisplayFailure();
    if (IsWaylandPlatform(QString::fromStdString(name))) return WaylandDisplayFailure();
    return std::nullopt;  // offscreen, vnc and the like need no display
}

// The platform Qt will start, or why none can show a window.
struct Start {
    std::string platform;
    std::string failure;  // empty when one can
};

Start PlatformToStart(std::optional<std::string_view> given) {
    if (!given && !Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !InWaylandSession()) {
        return {"", "neither DISPLAY nor WAYLAND_DISPLAY is set"};
    }
    const std::vector<std::string> platforms = PlatformsToTry(given);
    // "-platform ''" or QT_QPA_PLATFORM=";": Qt finds no plugin of an empty name, and aborts.
    if (platforms.empty()) {
        return {"", std::string(given ? "-platform" : "QT_QPA_PLATFORM") + " names no platform"};
    }
    std::string reasons;
    for (const std::string& platform : platforms) {
        const std::optional<std::string> failure = PlatformFailure(platform);
        if (!failure) return {platform, ""};
        reasons += (reasons.empty() ? "" : ", and ") + *failure;
    }
    return {"", reasons};
}

}  // namespace

DisplayVerdict CheckDisplay(const DisplayRequest& request) {
    const Start start = PlatformToStart(request.platforms);
    if (!start.failure.empty()) return {DisplayProblem::NoDisplay, start.failure};
    // Only Qt's xcb platform reads -visual.
    if (request.visual && start.platform == "xcb") {
        if (std::optional<std::string> missing = XVisualFailure(*request.visual)) {
            return {DisplayProblem::NoSuchVisual, *std::move(missing)};
        }
    }
    return {};
}

}  // namespace tintwright::platform
