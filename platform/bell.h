#pragma once
// The desktop's bell: the short sound that says an action was refused and nothing changed. The
// window program rings it through Qt (the X bell; Qt's Wayland platform has none, so there it
// is silent); tests count the rings.

namespace tintwright::platform {

class Bell {
  public:
    virtual ~Bell() = default;
    virtual void Ring() = 0;
};

}  // namespace tintwright::platform
