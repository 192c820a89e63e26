#pragma once
// The narrow view of the main window that the color handlers work through: the panel fields by
// array name and index, the two option groups, and the preview swatch. The Qt window implements
// it over its widgets; HeadlessForm implements it in memory for tests and the command line.

#include <string>
#include <string_view>

#include "engine/color_slots.h"
#include "panels/panel_table.h"

namespace tintwright {

enum class OptionGroup { NumberStyle, ColorOption };

// The inner drawing area of the preview (Picture1), in twips.
struct SwatchArea {
    float width = 0.0f;
    float height = 0.0f;
};

// The preview as the refresh works it out: the whole swatch in `background`, then a filled box
// in `box` between the corners (x1, y1) and (x2, y2), in twips.
struct Swatch {
    PackedColor background = 0;
    PackedColor box = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Swatch&, const Swatch&) = default;
};

class PanelForm {
  public:
    virtual ~PanelForm() = default;

    // Texts are UTF-8. Writing a text from code runs no handler.
    virtual std::string Text(FieldArray array, int index) const = 0;
    virtual void SetText(FieldArray array, int index, std::string_view text) = 0;

    // Whether element `index` of the group is the selected one.
    virtual bool Selected(OptionGroup group, int index) const = 0;
    // Moves the selection without running the group's handler (to undo a refused switch).
    virtual void Select(OptionGroup group, int index) = 0;

    virtual SwatchArea PreviewArea() const = 0;
    virtual void DrawPreview(const Swatch& swatch) = 0;
};

}  // namespace tintwright
