#pragma once
// The topmost band through the window's own native window: on X11 this becomes an
// _NET_WM_STATE_ABOVE request to the window manager, so the window keeps its place and size.

#include "platform/window_order.h"

namespace tintwright::platform {

class QtWindowOrder : public WindowOrder {
  public:
    void SetTopmost(QWidget& window, bool topmost) override;
};

}  // namespace tintwright::platform
