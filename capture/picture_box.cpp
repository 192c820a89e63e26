#include "capture/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "capture/halftone_scale.h"
#include "platform/qt_packed_color.h"

namespace tintwright {
namespace {

// 404 x 304 with its border: the border takes two pixels a side.
constexpr int kBoxWidth = 404;
constexpr int kBoxHeight = 304;
constexpr int kBorder = 2;

ConstPixels ViewOf(const QImage& image) {
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
            image.height(), image.bytesPerLine() / 4};
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFixedSize(kBoxWidth, kBoxHeight);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    picture_ = QImage(contentsRect().size(), QImage::Format_RGB32);
    picture_.fill(platform::ToQColor(kBlankColor));
}

void PictureBox::SetPicture(const QImage& screen) {
    if (screen.isNull()) return;  // nothing to scale: the old picture stays
    const QImage source = screen.convertToFormat(QImage::Format_RGB32);
    QImage scaled(contentsRect().size(), QImage::Format_RGB32);
    HalftoneScale(ViewOf(source), {reinterpret_cast<std::uint32_t*>(scaled.bits()), scaled.width(),
                                   scaled.height(), scaled.bytesPerLine() / 4});
    picture_ = scaled;
    update();
}

std::optional<PackedColor> PictureBox::ColorAt(QPointF clientPoint) const {
    const double x = std::floor(clientPoint.x());
    const double y = std::floor(clientPoint.y());
    if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) return std::nullopt;
    return platform::ToPacked(picture_.pixelColor(static_cast<int>(x), static_cast<int>(y)));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), picture_);
}

std::optional<PackedColor> PictureBox::ColorUnder(const QMouseEvent& event) const {
    return ColorAt(event.position() - QPointF(contentsRect().topLeft()));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (const auto color = ColorUnder(*event)) emit Picked(*color);
    QFrame::mousePressEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (const auto color = ColorUnder(*event)) emit Hovered(*color);
    QFrame::mouseMoveEvent(event);
}

}  // namespace tintwright
