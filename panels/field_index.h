#pragma once
// The panel fields laid out one after another, TRGB first, so that a form can keep every text
// in one flat array.

#include <array>
#include <cstddef>
#include <stdexcept>

#include "panels/panel_form.h"
#include "panels/panel_table.h"

namespace tintwright {

inline constexpr std::array<FieldArray, kPanelCount> kFieldArrays = [] {
    std::array<FieldArray, kPanelCount> arrays{};
    for (std::size_t i = 0; i < kPanelCount; ++i) arrays[i] = kPanels[i].array;
    return arrays;
}();

// Where a form keeps the selection of each option group.
constexpr std::size_t GroupPosition(OptionGroup group) {
    return group == OptionGroup::NumberStyle ? 0 : 1;
}

// Each array's first position, worked out once: the handlers look fields up all the time.
inline constexpr std::array<int, kPanelCount> kFieldOffsets = [] {
    std::array<int, kPanelCount> offsets{};
    for (std::size_t i = 0; i < kPanelCount; ++i) offsets[i] = FieldOffset(kPanels[i].array);
    return offsets;
}();

// Where element `index` of `array` stands; an index the array does not have is a caller's bug.
inline int FieldPosition(FieldArray array, int index) {
    if (index < 0 || index >= FieldCount(array)) {
        throw std::out_of_range("no such panel field");
    }
    return kFieldOffsets[PanelIndex(array)] + index;
}

}  // namespace tintwright
