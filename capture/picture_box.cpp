#include "capture/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "capture/halftone_scale.h"
#include "platform/pointer_position.h"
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

// A picture of `size` pixels shown at `ratio` device pixels a pixel, not yet filled.
QImage PictureOfSize(QSize size, qreal ratio) {
    QImage picture(static_cast<int>(std::lround(size.width() * ratio)),
                   static_cast<int>(std::lround(size.height() * ratio)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFixedSize(kBoxWidth, kBoxHeight);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    picture_ = PictureOfSize(contentsRect().size(), devicePixelRatioF());
    picture_.fill(platform::ToQColor(kBlankColor));
}

void PictureBox::SetPicture(const QImage& screen) {
    if (screen.isNull()) return;  // nothing to scale: the old picture stays
    const QImage source = screen.convertToFormat(QImage::Format_RGB32);
    QImage scaled = PictureOfSize(contentsRect().size(), devicePixelRatioF());
    HalftoneScale(ViewOf(source), {reinterpret_cast<std::uint32_t*>(scaled.bits()), scaled.width(),
                                   scaled.height(), scaled.bytesPerLine() / 4});
    picture_ = scaled;
    update();
}

std::optional<PackedColor> PictureBox::ColorAt(QPoint picturePixel) const {
    if (!picture_.rect().contains(picturePixel)) return std::nullopt;
    return platform::ToPacked(picture_.pixelColor(picturePixel));
}

QPointF PictureBox::PictureOrigin(QPointF widgetOrigin) const {
    const QPointF corner = widgetOrigin + QPointF(contentsRect().topLeft()) * devicePixelRatioF();
    return QPointF(std::floor(corner.x() + 0.5), std::floor(corner.y() + 0.5)) - widgetOrigin;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Drawn in the device pixels of what is painted into, from a whole device pixel, so that each
    // pixel of the picture is one on the screen. A picture made for another device pixel ratio
    // (the window has moved to another screen since) is stretched to the client area instead.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF widgetOrigin = toDevice.map(QPointF());
    const QPointF origin = widgetOrigin + PictureOrigin(widgetOrigin);
    painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) *
                              toDevice.inverted());
    const qreal stretch = devicePixelRatioF() / picture_.devicePixelRatio();
    painter.drawImage(QRectF(QPointF(), QSizeF(picture_.size()) * stretch), picture_,
                      QRectF(picture_.rect()));
}

std::optional<PackedColor> PictureBox::ColorUnder(const QMouseEvent& event) const {
    const qreal ratio = devicePixelRatioF();
    const QPointF inPicture = platform::PointerInDevicePixels(*this, event.position()) -
                              PictureOrigin(mapTo(window(), QPointF()) * ratio);
    const qreal shrink = picture_.devicePixelRatio() / ratio;
    return ColorAt(QPoint(static_cast<int>(std::floor(inPicture.x() * shrink)),
                          static_cast<int>(std::floor(inPicture.y() * shrink))));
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
