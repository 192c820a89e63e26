#include "platform/window_frame.h"

namespace tintwright::platform {

// Without X11 the window flags alone ask for the frame.
void FrameWithTitleOnly(QWidget&) {}

}  // namespace tintwright::platform
