#include "main_window/caption_on_line_style.h"

#include <QGroupBox>

namespace tintwright {

CaptionOnLineStyle::CaptionOnLineStyle(QObject* owner) { setParent(owner); }

void CaptionOnLineStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
    if (control == CC_GroupBox) {
        onLine_.drawComplexControl(control, option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect CaptionOnLineStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                         SubControl part, const QWidget* widget) const {
    if (control == CC_GroupBox) {
        return onLine_.subControlRect(control, option, part, widget);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

QGroupBox* NewFrame(const QString& caption, QWidget* window) {
    auto* style = window->findChild<CaptionOnLineStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (style == nullptr) {
        style = new CaptionOnLineStyle(window);
    }
    auto* frame = new QGroupBox(caption, window);
    frame->setStyle(style);
    return frame;
}

}  // namespace tintwright
