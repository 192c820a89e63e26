#include "panels/staged_form.h"

namespace tintwright {
namespace {

constexpr std::array<OptionGroup, 2> kGroups = {OptionGroup::NumberStyle, OptionGroup::ColorOption};

}  // namespace

std::string StagedForm::Text(FieldArray array, int index) const {
    const auto& staged = texts_[static_cast<std::size_t>(FieldPosition(array, index))];
    return staged ? *staged : base_.Text(array, index);
}

void StagedForm::SetText(FieldArray array, int index, std::string_view text) {
    texts_[static_cast<std::size_t>(FieldPosition(array, index))].emplace(text);
}

bool StagedForm::Selected(OptionGroup group, int index) const {
    const auto& staged = selected_[GroupPosition(group)];
    return staged ? *staged == index : base_.Selected(group, index);
}

void StagedForm::Select(OptionGroup group, int index) { selected_[GroupPosition(group)] = index; }

void StagedForm::Commit() {
    for (const FieldArray array : kFieldArrays) {
        for (int index = 0; index < FieldCount(array); ++index) {
            const auto& staged = texts_[static_cast<std::size_t>(FieldPosition(array, index))];
            if (staged && *staged != base_.Text(array, index)) {
                base_.SetText(array, index, *staged);
            }
        }
    }
    for (const OptionGroup group : kGroups) {
        if (const auto& staged = selected_[GroupPosition(group)]) {
            base_.Select(group, *staged);
        }
    }
    if (preview_) {
        base_.DrawPreview(*preview_);
    }
}

}  // namespace tintwright
