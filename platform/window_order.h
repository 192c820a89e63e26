#pragma once
// The window's place in the stacking order: moving a window into or out of the topmost band,
// without moving, resizing or hiding it. The window program does it through Qt; tests record it.
// Not every window system lets a program into that band: the window asks first.

class QWidget;

namespace tintwright::platform {

enum class TopmostSupport { Offered, NotOffered };

class WindowOrder {
  public:
    virtual ~WindowOrder() = default;
    virtual TopmostSupport Support() const = 0;
    virtual void SetTopmost(QWidget& window, bool topmost) = 0;
};

}  // namespace tintwright::platform
