#include "main_window/headless_form.h"

#include <stdexcept>

namespace tintwright {
namespace {

void CheckOption(int index) {
    if (index != 0 && index != 1) {
        throw std::out_of_range("no such option button");
    }
}

}  // namespace

HeadlessForm::HeadlessForm()
    : texts_{"RGB1",  "RGB2",  "RGB3",  "HSV1", "HSV2", "HSV3", "CMY1", "CMY2", "CMY3", "CMYK1",
             "CMYK2", "CMYK3", "CMYK4", "YIQ1", "YIQ2", "YIQ3", "YUV1", "YUV2", "YUV3", "HTML1"} {}

std::string HeadlessForm::Text(FieldArray array, int index) const {
    return texts_[static_cast<std::size_t>(FieldPosition(array, index))];
}

const std::string& HeadlessForm::TextRef(FieldArray array, int index) const {
    return texts_[static_cast<std::size_t>(FieldPosition(array, index))];
}

void HeadlessForm::SetText(FieldArray array, int index, std::string_view text) {
    texts_[static_cast<std::size_t>(FieldPosition(array, index))].assign(text);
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
