#pragma once
// A color leaving or entering a widget in Qt's conventions, by drag and drop or the clipboard:
// as application/x-color (a QColor, which Qt encodes) and as the text "#RRGGBB" (color_text.h),
// so that a color tool takes the one and a text editor the other.

#include <QPoint>
#include <optional>

#include "engine/color_slots.h"
#include "engine/css_color.h"

class QMimeData;
class QMouseEvent;
class QWidget;

namespace tintwright::platform {

// The color in both forms; the caller hands it on to a drag or the clipboard, which own it.
QMimeData* NewColorMimeData(PackedColor color);

// The color that the data carry: their application/x-color if it holds a valid color, its
// bytes as a packed color unpacks, else their text if it is a CSS color (ParseCssColor, exact)
// or six hexadecimal digits without "#" (ParseColorText); nothing for anything else.
std::optional<SrgbColor> ColorFromMimeData(const QMimeData* data);

// The drag of a color out of a widget, as Qt's widgets start one: the left button pressed on
// the widget and the pointer moved past the application's drag distance. The widget forwards
// its mouse presses and moves.
class ColorDrag {
  public:
    void Pressed(const QMouseEvent& event);
    // True when this move started the drag, which has run to its drop (or its cancel) before
    // this returns; the widget takes no further part in that press.
    bool Moved(QWidget& source, const QMouseEvent& event, PackedColor color);

  private:
    std::optional<QPoint> pressedAt_;
};

}  // namespace tintwright::platform
