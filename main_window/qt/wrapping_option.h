#pragma once
// An option button whose caption wraps onto further lines at word breaks when it is wider than
// the button, as "Floating-Point (0.0-1.0)" does in its box. The text itself keeps no breaks,
// so it reads and is announced as one caption.

#include <QRadioButton>

namespace tintwright {

class WrappingOption : public QRadioButton {
    Q_OBJECT
  public:
    using QRadioButton::QRadioButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tintwright
