#pragma once
// The desktop's bell as Qt rings it: QApplication::beep().

#include "platform/bell.h"

namespace tintwright::platform {

class QtBell : public Bell {
  public:
    void Ring() override;
};

}  // namespace tintwright::platform
