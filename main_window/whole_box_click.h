#pragma once
// A button that takes a click anywhere in its box from the layout table. The style's own click
// area is the indicator and the caption's single unwrapped line, so a click below a wrapped
// caption, or right of a short caption in a wide box, would change nothing, where the window
// as drawn up takes it. For the option buttons and the check box.

#include <QPoint>

namespace tintwright {

template <typename Button>
class WholeBoxClick : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

}  // namespace tintwright
