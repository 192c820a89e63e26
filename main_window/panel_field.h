#pragma once
// A panel's text box: single line, editable, no length limit, and its whole text selected
// whenever it takes the focus, by the keyboard or by a click.

#include <QLineEdit>

namespace tintwright {

// Selects a text box's whole text, so that the next key typed replaces it.
void SelectAllText(QLineEdit& box);

class PanelField : public QLineEdit {
    Q_OBJECT
  public:
    explicit PanelField(QWidget* parent);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The click that brought the focus would put the cursor where it landed, and its release
    // would drop a selection it lands in: that click selects everything once more as it ends.
    bool selectOnRelease_ = false;
};

}  // namespace tintwright
