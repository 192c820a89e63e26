#pragma once
// The window's place in the stacking order: moving a window into or out of the topmost band,
// without moving, resizing or hiding it. The window program does it through Qt; tests record it.

class QWidget;

namespace tintwright::platform {

class WindowOrder {
  public:
    virtual ~WindowOrder() = default;
    virtual void SetTopmost(QWidget& window, bool topmost) = 0;
};

}  // namespace tintwright::platform
