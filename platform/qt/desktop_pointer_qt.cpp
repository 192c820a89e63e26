#include "platform/desktop_pointer.h"

namespace tintwright::platform {

// A build without xcb neither tells nor moves the pointer to the device pixel.
std::optional<QPoint> DesktopPointer(const QWidget&) { return std::nullopt; }

bool MoveDesktopPointer(const QWidget&, QPoint) { return false; }

}  // namespace tintwright::platform
