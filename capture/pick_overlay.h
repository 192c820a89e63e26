#pragma once
// One monitor's part of the pick from the frozen desktop (screen_pick.h): a frameless window over
// the whole monitor that paints the kept copy's pixels there one to one, from the copy itself,
// and the loupe while the pick pixel is on this monitor; what the user does over it goes to the
// pick.

#include <QRect>
#include <QWidget>
#include <optional>

#include "capture/loupe_geometry.h"

class QScreen;

namespace tintwright {

class ScreenPick;

class PickOverlay : public QWidget {
  public:
    PickOverlay(ScreenPick& pick, QScreen* screen);

    // The monitor's rectangle on the desktop, in device pixels.
    QRect Place() const { return place_; }
    // The pick pixel or the zoom changed: the loupe is painted again where it was and where it
    // is now.
    void ShowPick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The loupe now, in this overlay's device pixels; nothing while the pick pixel is elsewhere.
    std::optional<Loupe> LoupeNow() const;
    // "8x  1001, 500  #3366CC": the zoom, the pick pixel on the desktop and its color.
    QString CaptionText() const;
    void PaintLoupe(QPainter& painter, const Loupe& loupe) const;
    // A rectangle of device pixels repainted.
    void UpdateDevice(const QRect& inDevice);

    ScreenPick& pick_;
    QRect place_;
    std::optional<QRect> loupeShown_;  // the loupe's box as last painted, in device pixels
};

}  // namespace tintwright
