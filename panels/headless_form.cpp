/*
 * Holds a window's texts and selections in memory. A short text lies in its field's own slot and a
 * longer one in a side vector, with the slot's size telling which.
 */
#include "panels/headless_form.h"

#include <stdexcept>
#include <string>

namespace tintwright {
namespace {

void CheckOption(int index) {
    if (index != 0 && index != 1) {
        throw std::out_of_range("no such option button");
    }
}

}  // namespace

void FieldTexts::SetAny(std::size_t field, std::string_view text) {
    Held& held = held_[field];
    if (text.size() > kHeldBytes) {
        // Sized for every field at once, so `field` indexes it directly. It stays non-empty from
        // then on, which sends each later Set through here.
        if (longer_.empty()) longer_.resize(kFieldTotal);
        longer_[field].assign(text);
        // 23 bytes still fit in place; from 24 on, the size is only this mark.
        held.size = kLonger;
        return;
    }
    CopyText(text, held.bytes.data());
    held.size = static_cast<std::uint8_t>(text.size());
    if (!longer_.empty()) longer_[field] = std::string();  // its memory goes back at once
}

bool operator==(const FieldTexts& a, const FieldTexts& b) {
    for (std::size_t field = 0; field < a.held_.size(); ++field) {
        // Compares the texts, not the storage: bytes left behind by an earlier, longer text do not
        // count.
        if (a[field] != b[field]) return false;
    }
    return true;
}

// A field's design-time text is its panel's label and its place counted from 1: "CMYK4".
HeadlessForm::HeadlessForm() {
    for (const PanelRow& panel : kPanels) {
        for (int index = 0; index < panel.fields.Count(); ++index) {
            texts_.Set(static_cast<std::size_t>(FieldPosition(panel.array, index)),
                       std::string(panel.label) + std::to_string(index + 1));
        }
    }
}

std::string HeadlessForm::Text(FieldArray array, int index) const {
    return std::string(TextView(array, index));
}

bool HeadlessForm::Selected(OptionGroup group, int index) const {
    CheckOption(index);
    return selected_[GroupPosition(group)] == index;
}

void HeadlessForm::Select(OptionGroup group, int index) {
    CheckOption(index);
    selected_[GroupPosition(group)] = index;
}

}  // namespace tintwright
