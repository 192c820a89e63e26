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
#include <string>
#include <string_view>

#include "engine/color_text.h"
#include "engine/css_forms.h"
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

QMimeData* NewTextClipboardData(const std::string& text) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    return data;
}

QMimeData* NewColorClipboardData(PackedColor color) {
    return NewTextClipboardData(PackedColorText(color));
}

QMimeData* NewColorDragData(PackedColor color) {
    QMimeData* data = NewColorClipboardData(color);
    data->setColorData(ToQColor(color));
    return data;
}

std::optional<SrgbColor> ColorFromMimeData(const QMimeData* data) {
    if (data == nullptr) return std::nullopt;
    if (data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData());
        if (color.isValid()) return SrgbOf(UnpackColor(ToPacked(color)));
    }
    // A color text's bytes are read as they came, in UTF-8 or Latin-1 as text/plain comes: the
    // parser takes UTF-8, and a color text in Latin-1 is ASCII, the same bytes.
    const auto plain = std::ranges::find_if(
        kPlainTexts, [&](const char* format) { return data->hasFormat(QLatin1String(format)); });
    if (plain == std::end(kPlainTexts)) return std::nullopt;
    const QByteArray bytes = data->data(QLatin1String(*plain));
    if (static_cast<std::size_t>(bytes.size()) > kLongestColorText) return std::nullopt;
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (const auto color = ParseCssColor(text)) return color;
    // Six hexadecimal digits without their "#", as some programs copy a color, are one too.
    if (const auto packed = ParseColorText(text)) return SrgbOf(UnpackColor(*packed));
    return std::nullopt;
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
