#include "capture/picture_marks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/color_text.h"

namespace tintwright {
namespace {

// The grid's tones, in turn along every line in dashes of kGridDash device pixels. One of them
// stands out from any two pixels beside a line: black from two that are not dark, white from
// two that are not bright, and the gray of half white's luminance (188) from a dark one beside a
// bright one. A single tone, however chosen, vanishes on pixels of its own color.
constexpr std::array<QRgb, 3> kGridTones = {qRgb(0, 0, 0), qRgb(255, 255, 255),
                                            qRgb(188, 188, 188)};
constexpr int kGridDash = 2;
// The mark's rings from its pixel out, so that one of them stands out from any color.
const std::array<QColor, kPickOutline> kMarkRings = {QColor(0, 0, 0), QColor(255, 255, 255)};
const QColor kLabelBackground(0, 0, 0, 170);
const QColor kLabelText(255, 255, 255);
// In pixels of the window's design: a small face, a little room around it, off the edge.
constexpr int kLabelFontPixels = 9;
constexpr int kLabelPadding = 2;
constexpr int kLabelMargin = 4;

int Device(int pixels, qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(pixels * ratio)));
}

// A one-pixel ring just outside `inside`, drawn with a one-pixel pen: Qt fills a thin rectangle
// in bands on several threads, at a cost above the rest of the repaint.
void Ring(QPainter& painter, const QRect& inside, const QColor& color) {
    painter.save();
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    // An aliased pen's rectangle covers its right and bottom edges too.
    painter.drawRect(inside.adjusted(-1, -1, 0, 0));
    painter.restore();
}

// The grid's tone at `along` device pixels from a line's start.
QRgb ToneAt(int along) {
    return kGridTones[static_cast<std::size_t>(along / kGridDash) % kGridTones.size()];
}

// Written into an image of its own, pixel by pixel, and drawn over the picture at once: as lines
// of a pen, the dashes of a grid at 8 times took some 3 ms at scale 2, most of a step's time.
void DrawGrid(QPainter& painter, const Frame& frame, const View& view) {
    const Grid grid = GridOf(frame, view);
    if (grid.across.empty()) return;
    QImage lines(frame.box.width, frame.box.height, QImage::Format_ARGB32_Premultiplied);
    lines.fill(Qt::transparent);
    for (int y = 0; y < lines.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(lines.scanLine(y));
        const QRgb down = ToneAt(y);
        for (const int x : grid.across) row[x] = down;
    }
    for (const int y : grid.down) {
        auto* row = reinterpret_cast<QRgb*>(lines.scanLine(y));
        for (int x = 0; x < lines.width(); ++x) row[x] = ToneAt(x);
    }
    painter.drawImage(QPoint(), lines);
}

// One axis of what the mark rings, [start, end) of the pixel: where the rings would pass the
// picture's edge past an end that lies in the picture (the copy ends there, or the view), that end
// moves in, so that they are drawn inside the pixel, when the pixel is larger than they are.
void RingedSpan(int& start, int& end, int box) {
    if (end - start <= kPickOutline) return;
    if (start >= 0) start = std::max(start, kPickOutline);
    if (end <= box) end = std::min(end, box - kPickOutline);
}

void DrawPickMark(QPainter& painter, const Frame& frame, const View& view, Point pick) {
    const PixelRect at = PixelShownAt(view, PicturePointOf(frame, view, pick)).inPicture;
    int left = at.left;
    int right = at.left + at.width;
    int top = at.top;
    int bottom = at.top + at.height;
    RingedSpan(left, right, frame.box.width);
    RingedSpan(top, bottom, frame.box.height);
    DrawPixelMark(painter, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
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
    QRect inside = pixel;
    for (const QColor& ring : kMarkRings) {
        Ring(painter, inside, ring);
        inside.adjust(-1, -1, 1, 1);
    }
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
