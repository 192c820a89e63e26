#pragma once
// A bell for tests: silent, it counts its rings.

#include "platform/bell.h"

namespace tintwright::platform {

class CountingBell : public Bell {
  public:
    void Ring() override { ++rings_; }
    int rings() const { return rings_; }

  private:
    int rings_ = 0;
};

}  // namespace tintwright::platform
