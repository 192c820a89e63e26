#pragma once
// An option button whose caption wraps onto further lines at word breaks when it is wider than
// the button, as "Floating-Point (0.0-1.0)" does in its box. The text itself keeps no breaks,
// so it reads and is announced as one caption. A click anywhere in its box selects it.

#include <QRadioButton>
#include <QStyleOptionButton>

#include "main_window/whole_box_click.h"

namespace tintwright {

class WrappingOption : public WholeBoxClick<QRadioButton> {
    Q_OBJECT
  public:
    using WholeBoxClick::WholeBoxClick;

    // What it is painted with: the button's own option, its caption broken into lines that fit.
    QStyleOptionButton PaintOption() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tintwright
