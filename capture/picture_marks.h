#pragma once
// What is drawn over the picture and is never part of it: the grid between copy pixels from 8
// times on, the pick point's mark, the zoom label in the corner away from the pick point, and the
// focus frame on the border; and the texts that say what the view shows, for the label and for a
// screen reader. All drawing is in the picture's device pixels, from its top-left.

#include <QString>
#include <optional>

#include "capture/view_geometry.h"
#include "engine/color_slots.h"

class QPainter;
class QPalette;
class QRect;

namespace tintwright {

// The pick point, in the copy (the centre of the pixel picked), the color picked there, and
// the copy pixel at that point where the desktop has it (on X11 in the root window's device
// pixels: the copy is the rectangle around the monitors, which need not start at the corner).
struct PickPoint {
    Point at;
    PackedColor color;
    Pixel onDesktop;
};

// The grid, the mark and, when zoomed, the label, within the picture.
void DrawMarks(QPainter& painter, const Frame& frame, const View& view,
               const std::optional<PickPoint>& pick, qreal devicePixelRatio);
// The pick point's mark around a shown pixel: two one-pixel rings, dark inside, light outside.
void DrawPixelMark(QPainter& painter, const QRect& pixel);
// A frame in the palette's highlight color just outside the picture, over the border.
void DrawFocusFrame(QPainter& painter, const Frame& frame, qreal devicePixelRatio,
                    const QPalette& palette);

// "8x 1200, 350 #12E07B": the zoom, and the pick point's desktop pixel and color when there is
// one.
QString LabelText(const View& view, const std::optional<PickPoint>& pick);
// The same in words, for the picture's accessible description.
QString DescriptionText(const View& view, const std::optional<PickPoint>& pick);

}  // namespace tintwright
