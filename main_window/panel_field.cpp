#include "main_window/panel_field.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <climits>

namespace tintwright {

void SelectAllText(QLineEdit& box) { box.selectAll(); }

PanelField::PanelField(QWidget* parent) : QLineEdit(parent) { setMaxLength(INT_MAX); }

void PanelField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Closing the field's own context menu hands the focus back without the field being
    // entered: selecting all then would make its Paste replace the whole text.
    if (event->reason() == Qt::PopupFocusReason) {
        return;
    }
    SelectAllText(*this);
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void PanelField::focusOutEvent(QFocusEvent* event) {
    selectOnRelease_ = false;
    QLineEdit::focusOutEvent(event);
}

void PanelField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_) {
        selectOnRelease_ = false;
        SelectAllText(*this);
    }
}

}  // namespace tintwright
