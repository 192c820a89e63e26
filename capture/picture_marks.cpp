#include "capture/picture_marks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <vector>

#include "engine/color_text.h"

namespace tintwright {
namespace {

// A mid gray, half seen through: it shows on dark and on light pixels alike.
const QColor kGridColor(128, 128, 128, 110);
// The mark's two tones, inside and out, so that one of them stands out from any color.
const QColor kMarkInner(0, 0, 0);
const QColor kMarkOuter(255, 255, 255);
const QColor kLabelBackground(0, 0, 0, 170);
const QColor kLabelText(255, 255, 255);
// In pixels of the window's design: a small face, a little room around it, off the edge.
constexpr int kLabelFontPixels = 9;
constexpr int kLabelPadding = 2;
constexpr int kLabelMargin = 4;

int Device(int pixels, qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(pixels * ratio)));
}

// A one-pixel ring just outside `inside`, drawn as lines of a one-pixel pen (see DrawGrid).
void Ring(QPainter& painter, const QRect& inside, const QColor& color) {
    painter.save();
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    // An aliased pen's rectangle covers its right and bottom edges too.
    painter.drawRect(inside.adjusted(-1, -1, 0, 0));
    painter.restore();
}

// As lines of a one-pixel pen: Qt fills a tall rectangle in bands on several threads, which for
// a hundred thin ones costs more than the whole rest of the repaint.
void DrawGrid(QPainter& painter, const Frame& frame, const View& view) {
    const Grid grid = GridOf(frame, view);
    if (grid.across.empty()) return;
    std::vector<QLine> lines;
    for (const int x : grid.across) lines.emplace_back(x, 0, x, frame.box.height - 1);
    for (const int y : grid.down) lines.emplace_back(0, y, frame.box.width - 1, y);
    painter.save();
    painter.setPen(QPen(kGridColor, 1));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    painter.restore();
}

void DrawPickMark(QPainter& painter, const Frame& frame, const View& view, Point pick) {
    const PixelRect at = PixelShownAt(view, PicturePointOf(frame, view, pick)).inPicture;
    DrawPixelMark(painter, QRect(at.left, at.top, at.width, at.height));
}

// In the corner of the quadrant facing the pick point's (or, with none, the centre's).
void DrawLabel(QPainter& painter, const Frame& frame, const View& view,
               const std::optional<PickPoint>& pick, qreal ratio) {
    QFont face = painter.font();
    face.setPixelSize(Device(kLabelFontPixels, ratio));
    painter.setFont(face);
    const QString text = LabelText(view, pick);
    const int padding = Device(kLabelPadding, ratio);
    const int margin = Device(kLabelMargin, ratio);
    const QSize size =
        QFontMetrics(face).size(Qt::TextSingleLine, text) + QSize(2 * padding, 2 * padding);
    const Point near = pick ? PicturePointOf(frame, view, pick->at) : Centre(frame.box);
    const int left =
        near.x < frame.box.width / 2.0 ? frame.box.width - margin - size.width() : margin;
    const int top =
        near.y < frame.box.height / 2.0 ? frame.box.height - margin - size.height() : margin;
    const QRect box(QPoint(left, top), size);
    painter.fillRect(box, kLabelBackground);
    painter.setPen(kLabelText);
    painter.drawText(box, Qt::AlignCenter, text);
}

QString ZoomText(const std::optional<Zoom>& zoom) {
    if (!zoom) return QStringLiteral("fit");
    if (zoom->exponent >= 0) return QStringLiteral("%1x").arg(1 << zoom->exponent);
    return QStringLiteral("1/%1x").arg(1 << -zoom->exponent);
}

QString PixelText(Pixel at) { return QStringLiteral("%1, %2").arg(at.x).arg(at.y); }

QString ColorText(PackedColor color) { return QString::fromStdString(PackedColorText(color)); }

}  // namespace

void DrawMarks(QPainter& painter, const Frame& frame, const View& view,
               const std::optional<PickPoint>& pick, qreal devicePixelRatio) {
    painter.save();
    painter.setClipRect(QRect(0, 0, frame.box.width, frame.box.height));
    DrawGrid(painter, frame, view);
    if (pick) DrawPickMark(painter, frame, view, pick->at);
    if (view.zoom) DrawLabel(painter, frame, view, pick, devicePixelRatio);
    painter.restore();
}

void DrawPixelMark(QPainter& painter, const QRect& pixel) {
    Ring(painter, pixel, kMarkInner);
    Ring(painter, pixel.adjusted(-1, -1, 1, 1), kMarkOuter);
}

void DrawFocusFrame(QPainter& painter, const Frame& frame, qreal devicePixelRatio,
                    const QPalette& palette) {
    // As wide as the border allows at this scale: it is two pixels of the design, less the half
    // device pixel the picture may start inside it.
    const int width = std::max(1, static_cast<int>(std::floor(devicePixelRatio)));
    QRect inside(0, 0, frame.box.width, frame.box.height);
    for (int i = 0; i < width; ++i) {
        Ring(painter, inside, palette.color(QPalette::Highlight));
        inside.adjust(-1, -1, 1, 1);
    }
}

QString LabelText(const View& view, const std::optional<PickPoint>& pick) {
    if (!pick) return ZoomText(view.zoom);
    return QStringLiteral("%1  %2  %3")
        .arg(ZoomText(view.zoom), PixelText(pick->onDesktop), ColorText(pick->color));
}

QString DescriptionText(const View& view, const std::optional<PickPoint>& pick) {
    const QString shown = view.zoom ? QStringLiteral("Zoom %1.").arg(ZoomText(view.zoom))
                                    : QStringLiteral("The whole desktop.");
    if (!pick) return shown + QStringLiteral(" Nothing picked.");
    return shown + QStringLiteral(" Picked %1 at %2.")
                       .arg(ColorText(pick->color), PixelText(pick->onDesktop));
}

}  // namespace tintwright
