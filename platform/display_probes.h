#pragma once
// What the display check asks of each window system, before Qt starts. Each probe answers
// nothing when a window could be shown there, else why not, in a few words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintwright::platform {

// The X display named by DISPLAY: set, its server answers, and has the screen it names.
std::optional<std::string> XDisplayFailure();

// A visual of that id on the screen DISPLAY names, one that answers.
std::optional<std::string> XVisualFailure(std::uint32_t visual);

// The Wayland display as the Wayland client library finds it: WAYLAND_DISPLAY (else
// "wayland-0") in XDG_RUNTIME_DIR, or an absolute path; a compositor listens there.
std::optional<std::string> WaylandDisplayFailure();

// Whether Qt has a platform plugin of this name ("xcb", "wayland", "offscreen", ...).
bool PlatformInstalled(std::string_view name);

}  // namespace tintwright::platform
