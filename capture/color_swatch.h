#pragma once
// A swatch label of the capture window: no text, a single-line border, and a background color
// that is the swatch's value, read back as the packed color it was given.

#include <QLabel>

#include "engine/color_slots.h"

namespace tintwright {

class ColorSwatch : public QLabel {
    Q_OBJECT
  public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    void SetColor(PackedColor color);
    PackedColor Color() const;
};

}  // namespace tintwright
