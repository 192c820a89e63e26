#pragma once
// `tintwright --pick`: the desktop frozen on every monitor for one pick, the color taken printed
// on standard output in the form asked for. Status 0 once printed; 1 when cancelled, nothing
// printed; 3 when the desktop cannot be copied or the pick cannot hold the keyboard and the
// pointer, the reason on standard error. A termination signal ends it as it ends the window.

#include "app/pick_output.h"

namespace tintwright::platform {
class TerminationSignals;
}  // namespace tintwright::platform

namespace tintwright::app {

inline constexpr int kPickCancelledStatus = 1;
inline constexpr int kPickFailedStatus = 3;

struct PickRun {
    PickFormat format = PickFormat::Html;
    // With --copy, the child's end of the pipe to the parent (pick_copy.h): the line goes there
    // and to the clipboard, which the process then serves; -1 prints it on standard output.
    int reportFd = -1;
};

// Made after the display check, as the window is; `argv` reaches Qt.
int RunPick(int argc, char* argv[], const PickRun& run, platform::TerminationSignals& termination);

}  // namespace tintwright::app
