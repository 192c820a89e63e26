/*
 * Turns the form's texts into numbers and back, with each field's rule in the panel table choosing
 * the conversion. The selected slot and style are asked of the form at each call, not kept.
 * Readers and writers take the style as an argument, because a style switch must read texts in the
 * style just left.
 */
#include "panels/color_state.h"

#include <stdexcept>

#include "engine/number_text.h"

namespace tintwright {

int ColorState::ActiveSlot() const {
    return form.Selected(OptionGroup::ColorOption, 1) ? kOuterSlot : kInnerSlot;
}

PackedColor ColorState::ActiveColor() const {
    return PackColor(colorSlots[static_cast<std::size_t>(ActiveSlot())]);
}

NumericStyle ColorState::CurrentStyle() const {
    return form.Selected(OptionGroup::NumberStyle, 1) ? NumericStyle::Decimal
                                                      : NumericStyle::FloatingPoint;
}

float ColorState::ReadNumber(FieldArray array, int index, NumericStyle style) const {
    const std::string text = form.Text(array, index);
    switch (PanelOf(array).fields[index].rule) {
        case FieldRule::Channel:
            return ParseChannel(text, style);
        case FieldRule::Degrees:
            // Degrees are read the same way in both styles.
            return ToSingle(LeadingNumber(text));
        case FieldRule::Text:
            break;
    }
    // Only a text field gets here, as the other rules return; ReadPanel takes such fields aside
    // first.
    throw std::logic_error("a text field holds no number");
}

PanelValues ColorState::ReadPanel(FieldArray array, NumericStyle style) const {
    PanelValues values;
    const FieldList& fields = PanelOf(array).fields;
    for (int index = 0; index < fields.Count(); ++index) {
        if (fields[index].rule == FieldRule::Text) {
            // A panel has one `text`, so a second text field would overwrite the first.
            values.text = form.Text(array, index);
        } else {
            values.numbers[static_cast<std::size_t>(index)] = ReadNumber(array, index, style);
        }
    }
    return values;
}

// Const although it writes: the form is held by reference, and only its texts change.
void ColorState::WritePanel(FieldArray array, const PanelValues& values, NumericStyle style) const {
    const FieldList& fields = PanelOf(array).fields;
    for (int index = 0; index < fields.Count(); ++index) {
        switch (fields[index].rule) {
            case FieldRule::Channel:
                form.SetText(array, index, ChannelText(values[index], style).View());
                break;
            case FieldRule::Degrees:
                form.SetText(array, index, PlainText(values[index]).View());
                break;
            case FieldRule::Text:
                form.SetText(array, index, values.text);
                break;
        }
    }
}

}  // namespace tintwright
