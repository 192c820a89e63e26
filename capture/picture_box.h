#pragma once
// The picture box `Grab`: a sunken border around a client area that paints from kept images, so
// the picture survives hiding and being covered. It keeps the desktop copy the picture was made
// from and shows it in a view (view_geometry.h): the fit view, the whole copy averaged into the
// box as the picture has always been, or a zoomed one. The picture has the screen's device
// pixels, one to one, so that at any scale every pixel of it can be seen and picked.
//
// A press with any button picks what is shown under the pointer: in an averaged view the
// picture's pixel, from one to one the copy's own pixel. Moves over it (with or without a button)
// show the same as hovered, at most once a frame; points outside the picture report nothing. The
// wheel zooms about the pointer. With the focus, `+` or `=` and `-` zoom about the pick point (the
// centre with none) and pick nothing, `0` returns to the fit view, and the arrow keys move the
// pick point by one of what is shown (with Shift by ten), picking there; both keep the pick
// point's pixel and its mark in sight where the copy allows. The grid, the pick point's mark, the
// zoom label and the focus frame are drawn over the picture, never part of it.

#include <QFrame>
#include <QImage>
#include <optional>

#include "capture/once_a_frame.h"
#include "capture/picture_marks.h"
#include "capture/view_geometry.h"
#include "capture/wheel_notches.h"
#include "engine/color_slots.h"

namespace tintwright {

class PictureBox : public QFrame {
    Q_OBJECT
  public:
    // The plain background before the first capture, and so the color picked from it.
    static constexpr PackedColor kBlankColor = 0xFFFFFF;

    // `size` is the whole box, its border included.
    PictureBox(QSize size, QWidget* parent);

    // Keeps `desktop` as the copy (in 32 bits a pixel: another format is converted once, and only
    // the converted image kept) and shows it in the fit view, with no pick point. False, with
    // everything as it was, when it cannot be held so.
    bool SetPicture(QImage desktop);
    // What the view shows, in the device pixels of the box, carrying the device pixel ratio it
    // was made for; nothing drawn over it is in it.
    const QImage& Picture() const { return view_.zoom ? zoomed_ : fit_; }
    // The desktop copy the views are made from; null before the first capture.
    const QImage& Copy() const { return copy_; }
    const View& CurrentView() const { return view_; }

  signals:
    void Picked(PackedColor color);
    void Hovered(PackedColor color);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The picture's top-left in this widget's device pixels, given the widget's own top-left in
    // the device pixels it is painted into: the picture starts on a whole device pixel there.
    QPointF PictureOrigin(QPointF widgetOrigin) const;
    // Where an event's position is in the picture, in its device pixels.
    Point InPicture(QPointF eventPosition);
    bool Inside(Point inPicture) const;
    // Since the window moved to a screen of another scale, the views are made again for the
    // box's device pixels there, from the copy.
    void FitToDevice();
    void MakeFitView(qreal ratio);
    void ShowView(const View& view);
    void ZoomTo(std::optional<Zoom> zoom, Point inCopy, Point inPicture);
    void ZoomByKey(std::optional<Zoom> zoom);
    void MovePick(Steps steps);
    PackedColor ColorOf(const ShownPixel& shown) const;
    PackedColor Pick(const ShownPixel& shown);
    void HoverLater(QPointF eventPosition);
    void ShowHover();

    QImage copy_;
    QImage fit_;     // the fit view, kept so that a return to it costs nothing
    QImage zoomed_;  // the zoomed view shown, reused from step to step
    Frame frame_;
    View view_;
    std::optional<PickPoint> pick_;
    WheelNotches wheel_;
    OnceAFrame hover_{[this] { ShowHover(); }};
    QPointF hoverAt_;
};

}  // namespace tintwright
