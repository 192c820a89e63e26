#include <QWidget>
#include <QWindow>
#include <cmath>
#include <optional>

#include "platform/pointer_position.h"
#include "platform/x11/pointer_query.h"

namespace tintwright::platform {
namespace {

// The pointer over the widget's top-level window, in that window's device pixels.
std::optional<QPoint> PointerInWindow(const QWidget& widget) {
    const std::optional<PointerReply> pointer = QueryPointer(widget);
    if (!pointer || !pointer->sameScreen) return std::nullopt;
    return pointer->inWindow;
}

}  // namespace

QPointF PointerInDevicePixels(const QWidget& widget, QPointF eventPosition) {
    const qreal scale = widget.devicePixelRatioF();
    const QPointF scaled = eventPosition * scale;
    // At one device pixel a pixel Qt's positions are already whole device pixels.
    if (scale == 1) return scaled;
    const std::optional<QPoint> inWindow = PointerInWindow(widget);
    if (!inWindow) return scaled;
    const QPointF there = QPointF(*inWindow) - widget.mapTo(widget.window(), QPointF()) * scale;
    // The server answers with where the pointer is now. An event that does not come from it
    // (one a test or a tool has sent) may be anywhere; that one's own position is the one meant.
    // Qt's positions are off by a little more than their rounding when the window reaches over
    // the edge of a screen, so only one further off than two logical pixels is taken as such.
    const qreal near = 2 * scale;
    if (std::abs(there.x() - scaled.x()) >= near || std::abs(there.y() - scaled.y()) >= near) {
        return scaled;
    }
    return there;
}

}  // namespace tintwright::platform
