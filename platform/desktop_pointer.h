#pragma once
// The pointer on the desktop to the device pixel, and moved there, for the pick overlay: on X11
// in the root window's device pixels, asked of the server and moved by it. Where the window
// system neither tells nor lets a client move the pointer (Wayland), there is no answer and the
// pointer stays where it is.

#include <QPoint>
#include <optional>

class QWidget;

namespace tintwright::platform {

// `window` is a shown window of the program on the desktop asked about.
std::optional<QPoint> DesktopPointer(const QWidget& window);
// False where the pointer cannot be moved.
bool MoveDesktopPointer(const QWidget& window, QPoint onDesktop);

}  // namespace tintwright::platform
