#pragma once
// The picture box `Grab`: a sunken border around a client area that paints from a kept image, so
// the picture survives hiding and being covered. A press with any button reports the color under
// the pointer as picked, every move over it (with or without a button) as hovered; points outside
// the picture report nothing.

#include <QFrame>
#include <QImage>
#include <optional>

#include "engine/color_slots.h"

namespace tintwright {

class PictureBox : public QFrame {
    Q_OBJECT
  public:
    // The plain background before the first capture, and so the color picked from it.
    static constexpr PackedColor kBlankColor = 0xFFFFFF;

    explicit PictureBox(QWidget* parent = nullptr);

    // `screen` scaled with averaging into the whole client area; its aspect ratio is not kept.
    void SetPicture(const QImage& screen);
    const QImage& Picture() const { return picture_; }

    // The picture's color at a point of the client area, in pixels.
    std::optional<PackedColor> ColorAt(QPointF clientPoint) const;

  signals:
    void Picked(PackedColor color);
    void Hovered(PackedColor color);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    std::optional<PackedColor> ColorUnder(const QMouseEvent& event) const;

    QImage picture_;
};

}  // namespace tintwright
