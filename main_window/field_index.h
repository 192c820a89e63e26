#pragma once
// The panel fields laid out one after another, TRGB first, so that a form can keep every text
// in one flat array.

#include <array>
#include <cstddef>
#include <stdexcept>

#include "main_window/panel_form.h"

namespace tintwright {

inline constexpr int kFieldTotal = 20;

inline constexpr std::array<FieldArray, kFieldArrayCount> kFieldArrays = {
    FieldArray::TRGB, FieldArray::THSV, FieldArray::TCMY, FieldArray::TCMYK,
    FieldArray::TYIQ, FieldArray::TYUV, FieldArray::THTML};

// Where a form keeps the selection of each option group.
constexpr std::size_t GroupPosition(OptionGroup group) {
    return group == OptionGroup::NumberStyle ? 0 : 1;
}

constexpr int FieldOffset(FieldArray array) {
    switch (array) {
        case FieldArray::TRGB:
            return 0;
        case FieldArray::THSV:
            return 3;
        case FieldArray::TCMY:
            return 6;
        case FieldArray::TCMYK:
            return 9;
        case FieldArray::TYIQ:
            return 13;
        case FieldArray::TYUV:
            return 16;
        case FieldArray::THTML:
            return 19;
    }
    return 0;
}

// Where element `index` of `array` stands; an index the array does not have is a caller's bug.
inline int FieldPosition(FieldArray array, int index) {
    if (index < 0 || index >= FieldCount(array)) {
        throw std::out_of_range("no such panel field");
    }
    return FieldOffset(array) + index;
}

}  // namespace tintwright
