#pragma once
// A frame of a border and a title bar and nothing else, for a window of a fixed size that only
// its own buttons hide: it can be moved, but not resized, minimized, maximized or closed from
// its frame. Qt's window flags ask for that on every window system; on X11, though, Qt turns a
// title with no buttons into hints for the move and resize functions with no decorations field,
// which window managers take for "the usual frame", buttons and all. There the Motif hints are
// written out as meant, once the native window exists and before each showing.

class QWidget;

namespace tintwright::platform {

void FrameWithTitleOnly(QWidget& window);

}  // namespace tintwright::platform
