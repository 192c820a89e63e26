#pragma once
// The color state every color handler works on: the window's form (its fields and option
// groups) and the two slots, with the readers and writers of the form that the handlers share.
// A view of both: the window keeps them (MainForm its widgets, HeadlessWindow a form in memory),
// and the command guard hands a command a staged form and a copy of the slots instead.

#include "engine/color_slots.h"
#include "panels/panel_form.h"
#include "panels/panel_table.h"

namespace tintwright {

struct ColorState {
    PanelForm& form;
    ColorSlots& colorSlots;

    // The slot and the style as the option groups select them at this moment: slot 1 when
    // ColorOption(1) is selected, Decimal when NumberStyle(1) is.
    int ActiveSlot() const;
    NumericStyle CurrentStyle() const;
    // The active slot's color.
    PackedColor ActiveColor() const;

    // A field's number by its rule (a channel in `style`, or degrees); a text field has none.
    float ReadNumber(FieldArray array, int index, NumericStyle style) const;
    // Every field of the panel, in field order, each by its rule.
    PanelValues ReadPanel(FieldArray array, NumericStyle style) const;
    // Writes every field of the panel in field order, each by its rule.
    void WritePanel(FieldArray array, const PanelValues& values, NumericStyle style) const;
};

}  // namespace tintwright
