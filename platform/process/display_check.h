#pragma once
// Whether the window program has a display to show its window on, asked before Qt starts: Qt
// itself would abort with a long message about platform plugins that points the user the wrong
// way, or crash where the command line names an X visual the screen does not have. Each
// platform's answer lives in its own source file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintwright::platform {

// What the command line tells Qt about its platform, beside the environment.
struct DisplayRequest {
    // -platform's list, which Qt takes in place of QT_QPA_PLATFORM's; none when not given.
    std::optional<std::string_view> platforms;
    // -visual, the X visual Qt's xcb platform draws with; none when not given.
    std::optional<std::uint32_t> visual;
};

enum class DisplayProblem {
    None,
    NoDisplay,     // no platform Qt would try can show a window
    NoSuchVisual,  // Qt would start on X11, whose screen has no visual of the id asked for
};

struct DisplayVerdict {
    DisplayProblem problem = DisplayProblem::None;
    std::string reason;  // with a problem: why, in a few words for a one-line message
};

DisplayVerdict CheckDisplay(const DisplayRequest& request);

}  // namespace tintwright::platform
