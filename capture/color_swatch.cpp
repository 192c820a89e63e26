#include "capture/color_swatch.h"

namespace tintwright {

ColorSwatch::ColorSwatch(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    SetColor(0);
}

void ColorSwatch::SetColor(PackedColor color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window,
                    QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    setPalette(colors);
}

PackedColor ColorSwatch::Color() const {
    const QColor color = palette().color(QPalette::Window);
    return color.red() + color.green() * 256 + color.blue() * 65536;
}

}  // namespace tintwright
