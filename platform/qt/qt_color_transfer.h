#pragma once
// A color leaving or entering a widget in Qt's conventions, by drag and drop or the clipboard.
// A drag carries it as application/x-color (a QColor, which Qt encodes) and as the text
// "#RRGGBB" (color_text.h), so that a color tool takes the one and a text editor the other. The
// clipboard carries the text alone: some programs read the clipboard's application/x-color (four
// 16-bit values) as bytes and paste a wrong color, while every one reads the text right; a
// dropped application/x-color is read right everywhere.

#include <QPoint>
#include <optional>
#include <string>

#include "engine/color_slots.h"
#include "engine/css_color.h"

class QMimeData;
class QMouseEvent;
class QWidget;

namespace tintwright::platform {

// The color as a drag carries it, in both forms; the caller hands it on to the drag, which owns
// it.
QMimeData* NewColorDragData(PackedColor color);
// A text as the clipboard carries a color's (plain text alone); the clipboard takes it over.
QMimeData* NewTextClipboardData(const std::string& text);
// The color as the clipboard carries it, its text "#RRGGBB" alone.
QMimeData* NewColorClipboardData(PackedColor color);

// The color that the data carry: their application/x-color if it holds a valid color, its
// bytes as a packed color unpacks, else their text/plain if it is a CSS color (ParseCssColor,
// exact) or six hexadecimal digits without "#" (ParseColorText); nothing for anything else. A
// text longer than kLongestColorText is refused on its length, its bytes never decoded, and data
// of neither format are refused on their formats alone, nothing of them read.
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
