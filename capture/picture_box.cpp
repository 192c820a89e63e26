#include "capture/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "capture/image_pixels.h"
#include "capture/view_render.h"
#include "platform/pointer_position.h"
#include "platform/qt/qt_packed_color.h"

namespace tintwright {
namespace {

// The border takes two pixels a side.
constexpr int kBorder = 2;

constexpr char kKeysTip[] =
    "Wheel: zoom in and out about the pointer. With the focus here: + or = and - zoom about the "
    "pick point, 0 shows the whole desktop again, the arrow keys move the pick point by one pixel "
    "(with Shift by ten) and pick there, Enter is Ok.";

// A picture of the box's device pixels, shown at `ratio` device pixels a pixel, not yet filled.
QImage PictureOfSize(Extent box, qreal ratio) {
    QImage picture(box.width, box.height, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

PackedColor PackedAt(const QImage& image, int x, int y) {
    return platform::ToPacked(QColor::fromRgb(image.pixel(x, y)));
}

}  // namespace

PictureBox::PictureBox(QSize size, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFixedSize(size);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QString::fromUtf8(kKeysTip));
    MakeFitView(devicePixelRatioF());
    setAccessibleDescription(DescriptionText(view_, pick_));
}

bool PictureBox::SetPicture(QImage desktop) {
    if (desktop.isNull()) return false;
    // In place where Qt can; where it cannot, the new image is made and the old one let go. A
    // desktop too large for 32 bits a pixel ends up null.
    if (desktop.format() != QImage::Format_RGB32) desktop.convertTo(QImage::Format_RGB32);
    if (desktop.isNull()) return false;
    copy_ = std::move(desktop);
    frame_.copy = {copy_.width(), copy_.height()};
    pick_.reset();
    MakeFitView(devicePixelRatioF());
    ShowView({});
    return true;
}

void PictureBox::MakeFitView(qreal ratio) {
    frame_.box = BoxInDevicePixels({contentsRect().width(), contentsRect().height()}, ratio);
    fit_ = PictureOfSize(frame_.box, ratio);
    if (copy_.isNull()) {
        fit_.fill(platform::ToQColor(kBlankColor));
    } else {
        RenderView(PixelsOf(copy_), {}, TargetOf(fit_));
    }
}

void PictureBox::FitToDevice() {
    const qreal ratio = devicePixelRatioF();
    if (fit_.devicePixelRatio() == ratio) return;
    const Frame before = frame_;
    MakeFitView(ratio);
    ShowView(ViewForBox(before, view_, frame_));
}

void PictureBox::ShowView(const View& view) {
    view_ = view;
    if (view_.zoom) {
        const qreal ratio = fit_.devicePixelRatio();
        if (zoomed_.width() != frame_.box.width || zoomed_.height() != frame_.box.height ||
            zoomed_.devicePixelRatio() != ratio) {
            zoomed_ = PictureOfSize(frame_.box, ratio);
        }
        RenderView(PixelsOf(copy_), view_, TargetOf(zoomed_));
    }
    setAccessibleDescription(DescriptionText(view_, pick_));
    update();
}

void PictureBox::ZoomTo(std::optional<Zoom> zoom, Point inCopy, Point inPicture) {
    if (zoom == view_.zoom) return;  // at either end: the view stays where it is
    ShowView(ViewAbout(frame_, zoom, inCopy, inPicture));
}

void PictureBox::ZoomByKey(std::optional<Zoom> zoom) {
    if (pick_) {
        // About the pick point, which stays in sight with its mark.
        if (zoom == view_.zoom) return;
        const View about =
            ViewAbout(frame_, zoom, pick_->at, PicturePointOf(frame_, view_, pick_->at));
        return ShowView(PickInSight(frame_, about, pick_->at));
    }
    const Point centre = Centre(frame_.box);
    ZoomTo(zoom, CopyPointAt(frame_, view_, centre), centre);
}

void PictureBox::MovePick(Steps steps) {
    const MovedPick moved =
        PickMoved(frame_, view_, pick_ ? std::optional(pick_->at) : std::nullopt, steps);
    if (moved.view != view_) ShowView(moved.view);
    const PackedColor color = Pick(PixelShownAt(view_, PicturePointOf(frame_, view_, moved.pick)));
    // What the pointer last showed is old news now.
    hover_.Drop();
    emit Hovered(color);
}

PackedColor PictureBox::ColorOf(const ShownPixel& shown) const {
    if (shown.ofCopy) return PackedAt(copy_, shown.ofCopy->x, shown.ofCopy->y);
    return PackedAt(Picture(), shown.inPicture.left, shown.inPicture.top);
}

PackedColor PictureBox::Pick(const ShownPixel& shown) {
    const PackedColor color = ColorOf(shown);
    // Before the first capture there is nothing to mark a point in.
    if (!copy_.isNull()) {
        const Point at = CentreInCopy(frame_, view_, shown);
        const Pixel onDesktop{static_cast<int>(std::floor(at.x)) + copy_.offset().x(),
                              static_cast<int>(std::floor(at.y)) + copy_.offset().y()};
        pick_ = PickPoint{at, color, onDesktop};
    }
    setAccessibleDescription(DescriptionText(view_, pick_));
    update();
    emit Picked(color);
    return color;
}

QPointF PictureBox::PictureOrigin(QPointF widgetOrigin) const {
    const QPointF corner = widgetOrigin + QPointF(contentsRect().topLeft()) * devicePixelRatioF();
    return QPointF(std::floor(corner.x() + 0.5), std::floor(corner.y() + 0.5)) - widgetOrigin;
}

Point PictureBox::InPicture(QPointF eventPosition) {
    const QPointF at = platform::PointerInDevicePixels(*this, eventPosition) -
                       PictureOrigin(mapTo(window(), QPointF()) * devicePixelRatioF());
    return {at.x(), at.y()};
}

bool PictureBox::Inside(Point inPicture) const {
    return inPicture.x >= 0 && inPicture.y >= 0 && inPicture.x < frame_.box.width &&
           inPicture.y < frame_.box.height;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    FitToDevice();
    QPainter painter(this);
    // Drawn in the device pixels of what is painted into, from a whole device pixel, so that each
    // pixel of the picture is one on the screen.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF widgetOrigin = toDevice.map(QPointF());
    const QPointF origin = widgetOrigin + PictureOrigin(widgetOrigin);
    painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) *
                              toDevice.inverted());
    const QImage& picture = Picture();
    painter.drawImage(QRectF(QPointF(), QSizeF(picture.size())), picture, QRectF(picture.rect()));
    DrawMarks(painter, frame_, view_, pick_, picture.devicePixelRatio());
    if (hasFocus()) DrawFocusFrame(painter, frame_, picture.devicePixelRatio(), palette());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // The hover swatch catches up first, so that it shows where the press is.
    hover_.Flush();
    FitToDevice();
    const Point at = InPicture(event->position());
    if (Inside(at)) Pick(PixelShownAt(view_, at));
    QFrame::mousePressEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    HoverLater(event->position());
    QFrame::mouseMoveEvent(event);
}

void PictureBox::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (copy_.isNull()) return;
    const int notches = wheel_.Add(event->angleDelta().y(), event->timestamp());
    if (notches == 0) return;
    FitToDevice();
    std::optional<Zoom> zoom = view_.zoom;
    for (int i = 0; i < std::abs(notches); ++i) {
        zoom = notches > 0 ? ZoomedIn(frame_, zoom) : ZoomedOut(frame_, zoom);
    }
    const Point at = InPicture(event->position());
    ZoomTo(zoom, CopyPointAt(frame_, view_, at), at);
    // Another pixel may be under the pointer now.
    HoverLater(event->position());
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (copy_.isNull()) return QFrame::keyPressEvent(event);
    FitToDevice();
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? kShiftSteps : 1;
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return ZoomByKey(ZoomedIn(frame_, view_.zoom));
        case Qt::Key_Minus:
            return ZoomByKey(ZoomedOut(frame_, view_.zoom));
        case Qt::Key_0:
            return ZoomTo(std::nullopt, {}, {});
        case Qt::Key_Left:
            return MovePick({-step, 0});
        case Qt::Key_Right:
            return MovePick({step, 0});
        case Qt::Key_Up:
            return MovePick({0, -step});
        case Qt::Key_Down:
            return MovePick({0, step});
        default:
            QFrame::keyPressEvent(event);  // Enter reaches the window: Ok
    }
}

// The hover swatch follows the last position once a frame.
void PictureBox::HoverLater(QPointF eventPosition) {
    hoverAt_ = eventPosition;
    hover_.Request(screen());
}

void PictureBox::ShowHover() {
    FitToDevice();
    const Point at = InPicture(hoverAt_);
    if (Inside(at)) emit Hovered(ColorOf(PixelShownAt(view_, at)));
}

}  // namespace tintwright
