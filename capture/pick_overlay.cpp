#include "capture/pick_overlay.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "capture/picture_marks.h"
#include "capture/screen_pick.h"
#include "platform/qt/qt_first_frame.h"

namespace tintwright {
namespace {

// In pixels of the design, times the monitor's scale: the lens at most, the gap between the
// pick pixel and the loupe (clear of the cross-hair pointer), the caption's face and padding.
constexpr int kLensPixels = 168;
constexpr int kGapPixels = 24;
constexpr int kCaptionFontPixels = 12;
constexpr int kCaptionPadding = 4;

const QColor kGridColor(128, 128, 128, 140);
const QColor kCaptionBackground(0, 0, 0, 210);
const QColor kCaptionText(255, 255, 255);
const QColor kLoupeEdge(255, 255, 255);
// Beyond the copy's edges: nothing of the desktop.
const QColor kOutside(0, 0, 0);

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

int Device(int pixels, qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(pixels * ratio)));
}

QRect ToQRect(const PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

// The monitor on the desktop in device pixels. On X11 a screen's top-left is the root window's
// device pixel where the monitor starts, whatever its scale; elsewhere it is in Qt's pixels too.
QRect PlaceOnDesktop(const QScreen& screen) {
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    const QSize size(static_cast<int>(std::lround(logical.width() * ratio)),
                     static_cast<int>(std::lround(logical.height() * ratio)));
    if (OnX11()) return {logical.topLeft(), size};
    return {QPoint(static_cast<int>(std::lround(logical.x() * ratio)),
                   static_cast<int>(std::lround(logical.y() * ratio))),
            size};
}

QFont CaptionFace(QFont face, qreal ratio) {
    face.setPixelSize(Device(kCaptionFontPixels, ratio));
    return face;
}

}  // namespace

PickOverlay::PickOverlay(ScreenPick& pick, QScreen* screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::NoDropShadowWindowHint |
                           (OnX11() ? Qt::X11BypassWindowManagerHint : Qt::Widget)),
      pick_(pick),
      place_(PlaceOnDesktop(*screen)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setScreen(screen);
    setGeometry(screen->geometry());
    platform::AfterFirstFrame(*this, [this] { pick_.Painted(*this); });
}

std::optional<Loupe> PickOverlay::LoupeNow() const {
    const Pixel at = pick_.PickPixel();
    if (!pick_.LoupeShown() || !place_.contains(QPoint(at.x, at.y))) return std::nullopt;
    const qreal ratio = devicePixelRatioF();
    const QFontMetrics metrics(CaptionFace(font(), ratio));
    const int padding = Device(kCaptionPadding, ratio);
    const QString caption = CaptionText();
    const LoupeSizes sizes{
        Device(kLensPixels, ratio),
        {metrics.horizontalAdvance(caption) + 2 * padding, metrics.height() + 2 * padding},
        Device(kGapPixels, ratio)};
    return PlaceLoupe({place_.width(), place_.height()},
                      {at.x - place_.left(), at.y - place_.top()}, pick_.LoupeZoom(), sizes);
}

QString PickOverlay::CaptionText() const {
    const Pixel at = pick_.PickPixel();
    return LabelText(View{pick_.LoupeZoom()}, PickPoint{{}, pick_.ColorAt(at), at});
}

void PickOverlay::ShowPick() {
    const std::optional<Loupe> loupe = LoupeNow();
    if (loupeShown_) UpdateDevice(*loupeShown_);
    loupeShown_.reset();
    if (!loupe) return;
    // With the edge drawn just outside the box.
    loupeShown_ = ToQRect(loupe->box).adjusted(-1, -1, 1, 1);
    UpdateDevice(*loupeShown_);
}

void PickOverlay::UpdateDevice(const QRect& inDevice) {
    const qreal ratio = devicePixelRatioF();
    const QRectF logical(QPointF(inDevice.topLeft()) / ratio, QSizeF(inDevice.size()) / ratio);
    update(logical.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void PickOverlay::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // In device pixels from the window's top-left, the monitor's top-left on the desktop: each
    // copy pixel lands on its own device pixel, never scaled.
    const QTransform toDevice = painter.deviceTransform();
    painter.setWorldTransform(toDevice.inverted());
    const QRect dirty =
        toDevice.mapRect(QRectF(event->rect())).toAlignedRect() & QRect(QPoint(), place_.size());
    const QImage& desktop = pick_.Desktop();
    const QRect source = dirty.translated(place_.topLeft() - desktop.offset());
    if (!QRect(QPoint(), desktop.size()).contains(source)) painter.fillRect(dirty, kOutside);
    painter.drawImage(dirty.topLeft(), desktop, source);
    if (const std::optional<Loupe> loupe = LoupeNow()) PaintLoupe(painter, *loupe);
}

void PickOverlay::PaintLoupe(QPainter& painter, const Loupe& loupe) const {
    const QImage& desktop = pick_.Desktop();
    const Pixel at = pick_.PickPixel();
    // The copy pixels around the pick pixel, each then drawn as a square of whole device pixels.
    QImage cells(loupe.cells, loupe.cells, QImage::Format_RGB32);
    cells.fill(kOutside);
    const QPoint first = QPoint(at.x, at.y) - desktop.offset() - QPoint(1, 1) * (loupe.cells / 2);
    for (int y = 0; y < loupe.cells; ++y) {
        for (int x = 0; x < loupe.cells; ++x) {
            const QPoint in = first + QPoint(x, y);
            if (desktop.valid(in)) cells.setPixel(x, y, desktop.pixel(in));
        }
    }
    const QRect lens = ToQRect(loupe.lens);
    painter.drawImage(lens, cells);
    if (pick_.LoupeZoom().exponent >= kGridZoomExponent) {
        std::vector<QLine> lines;
        for (int i = 1; i < loupe.cells; ++i) {
            const int offset = i * loupe.cellSize;
            lines.emplace_back(lens.left() + offset, lens.top(), lens.left() + offset,
                               lens.bottom());
            lines.emplace_back(lens.left(), lens.top() + offset, lens.right(), lens.top() + offset);
        }
        painter.setPen(QPen(kGridColor, 1));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    DrawPixelMark(painter, ToQRect(loupe.pick));

    const QRect caption = ToQRect(loupe.caption);
    painter.fillRect(caption, kCaptionBackground);
    painter.setFont(CaptionFace(font(), devicePixelRatioF()));
    painter.setPen(kCaptionText);
    painter.drawText(caption, Qt::AlignCenter, CaptionText());
    painter.setPen(QPen(kLoupeEdge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(ToQRect(loupe.box).adjusted(-1, -1, 0, 0));
}

void PickOverlay::mouseMoveEvent(QMouseEvent* event) {
    pick_.PointerMoved(*this, event->position());
}

void PickOverlay::mousePressEvent(QMouseEvent* event) {
    pick_.Pressed(*this, event->position(), event->button());
}

void PickOverlay::wheelEvent(QWheelEvent* event) {
    event->accept();
    pick_.Wheeled(*event);
}

void PickOverlay::keyPressEvent(QKeyEvent* event) { pick_.KeyPressed(*this, *event); }

}  // namespace tintwright
