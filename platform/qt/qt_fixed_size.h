#pragma once
// A top-level window of one size in pixels of its design, whatever the scale of the monitor it
// is on. Qt hands a fixed size to the window system in device pixels, once: moved to a monitor
// of another scale, a window on X11 keeps its device pixels and Qt then lays it out at the new
// scale, so that at a larger one only a part of it shows. So on each change of screen or of
// device pixel ratio the size is set again, in that monitor's device pixels. The widget takes
// its size from its window's only when Qt reads a report of the window system's that changes
// the size Qt last read; a report made on the old screen but read after the change of screen
// (two come close together in a quick move) leaves that size the design's while the window,
// read at the new scale, is a part of it. The report of the resize then changes nothing Qt
// knows, so once the resize is asked for the widget is told its window's size as well.

class QSize;
class QWidget;

namespace tintwright::platform {

void KeepFixedSize(QWidget& window, QSize size);

}  // namespace tintwright::platform
