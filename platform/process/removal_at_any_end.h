#pragma once
// The program's private runtime folder goes however the program ends, not only when its owner
// unwinds: Qt's xcb platform calls exit(1) when the X connection breaks, a fatal Qt message
// aborts, a crash kills by its signal, and a signal that comes before the event loop watches
// for it ends the program at once (termination_signals.h). One folder is armed at a time;
// whichever end comes first removes it, with calls that are safe in a signal handler, and
// disarms it, so that the others find nothing left to do.

#include <string>

namespace tintwright::platform {

// Arms the removal of `folder`, an absolute path: on exit() and quick_exit(), before a fatal Qt
// message aborts, and on each signal whose default action ends the process (but SIGTERM, SIGINT
// and SIGHUP, which TerminationSignals handles, and those the program was started ignoring),
// which then goes on to the action it had before.
void RemoveOnAnyEnd(const std::string& folder);

// Removes the armed folder with everything in it and disarms it; nothing when none is armed.
// Safe in a signal handler.
void RemoveArmedFolderNow() noexcept;

}  // namespace tintwright::platform
