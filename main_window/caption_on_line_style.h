#pragma once
// The window's frames with their captions on the border line, as the layout was drawn up: the
// border runs through the middle of the caption, and the contents start just below it. Some
// styles (Fusion among them) put the caption above the border instead, which pushes the border
// and the contents down past the controls placed near a frame's top. Only the frames take this
// style; every other control keeps the application's own.

#include <QCommonStyle>
#include <QProxyStyle>

class QGroupBox;

namespace tintwright {

class CaptionOnLineStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // Over the default style, which draws everything but the frames' border and caption.
    explicit CaptionOnLineStyle(QObject* owner);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

  private:
    // Qt's common base of its styles places a frame's caption on the line.
    QCommonStyle onLine_;
};

// A frame with its caption on the line; every frame of one window shares that window's style.
QGroupBox* NewFrame(const QString& caption, QWidget* window);

}  // namespace tintwright
