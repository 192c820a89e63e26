#include "platform/qt/qt_color_transfer.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/color_text.h"
#include "platform/qt/qt_packed_color.h"

namespace tintwright::platform {

namespace {

// The picture that follows the pointer: a swatch of the color with a dark edge, as large as a
// small icon.
constexpr int kDragSwatchPixels = 24;

QPixmap DragSwatch(PackedColor color, qreal scale) {
    QPixmap swatch(QSize(kDragSwatchPixels, kDragSwatchPixels) * scale);
    swatch.setDevicePixelRatio(scale);
    swatch.fill(ToQColor(color));
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kDragSwatchPixels - 1, kDragSwatchPixels - 1);
    return swatch;
}

// The formats a text comes in, as Qt names them, the one it reads first first.
constexpr const char* kPlainTexts[] = {"text/plain;charset=utf-8", "text/plain"};

}  // namespace

QMimeData* NewColorClipboardData(PackedColor color) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(PackedColorText(color)));
    return data;
}

QMimeData* NewColorDragData(PackedColor color) {
    QMimeData* data = NewColorClipboardData(color);
    data->setColorData(ToQColor(color));
    return data;
}

std::optional<PackedColor> ColorFromMimeData(const QMimeData* data) {
    if (data == nullptr) return std::nullopt;
    if (data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData());
        if (color.isValid()) return ToPacked(color);
    }
    // A color text is ASCII, whose bytes in UTF-8 or Latin-1, as text/plain comes, are the text
    // itself: read as they came, they need no decoding.
    const auto plain = std::ranges::find_if(
        kPlainTexts, [&](const char* format) { return data->hasFormat(QLatin1String(format)); });
    if (plain == std::end(kPlainTexts)) return std::nullopt;
    const QByteArray text = data->data(QLatin1String(*plain));
    if (static_cast<std::size_t>(text.size()) > kLongestColorText) return std::nullopt;
    return ParseColorText(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

void ColorDrag::Pressed(const QMouseEvent& event) {
    pressedAt_.reset();
    if (event.button() == Qt::LeftButton) pressedAt_ = event.position().toPoint();
}

bool ColorDrag::Moved(QWidget& source, const QMouseEvent& event, PackedColor color) {
    if (!pressedAt_ || !(event.buttons() & Qt::LeftButton)) return false;
    const QPoint moved = event.position().toPoint() - *pressedAt_;
    if (moved.manhattanLength() < QApplication::startDragDistance()) return false;
    pressedAt_.reset();
    auto* drag = new QDrag(&source);
    drag->setMimeData(NewColorDragData(color));
    drag->setPixmap(DragSwatch(color, source.devicePixelRatioF()));
    drag->setHotSpot(QPoint(kDragSwatchPixels / 2, kDragSwatchPixels / 2));
    drag->exec(Qt::CopyAction);
    return true;
}

}  // namespace tintwright::platform
