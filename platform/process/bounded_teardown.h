#pragma once
// Qt 6.4's Wayland platform can hang while it tears down its display: the main thread waits for
// the Wayland event thread, which waits in wl_display_read_events for a read that never ends.
// Called once everything of the program's own is gone and only the application object is left
// to destroy: on Wayland, should that take more than a few seconds, the process ends with
// `status` instead of staying behind (by quick_exit, which runs only what was registered for it,
// the runtime folder's removal among them, and no destructor that could wait on the hung one).

namespace tintwright::platform {

void BoundApplicationTeardown(int status);

}  // namespace tintwright::platform
