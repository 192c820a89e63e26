#include "platform/process/display_check.h"

namespace tintwright::platform {

// Windows and macOS always have their desktop; Qt reports anything stranger itself.
DisplayVerdict CheckDisplay(const DisplayRequest& /*request*/) { return {}; }

}  // namespace tintwright::platform
