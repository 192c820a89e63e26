#include "panels/start_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/headless_form.h"

namespace tintwright {
namespace {

using Texts = std::vector<std::string>;

Texts TextsOf(const HeadlessForm& form, FieldArray array) {
    std::vector<std::string> texts;
    for (int index = 0; index < FieldCount(array); ++index)
        texts.push_back(form.Text(array, index));
    return texts;
}

TEST(start_up_test, load_colors_shows_black_inner_on_white_outer) {
    HeadlessForm form;
    ColorSlots slots{{{0.3f, 0.3f, 0.3f}, {0.7f, 0.7f, 0.7f}}};
    LoadColors({form, slots});
    EXPECT_EQ(slots[kInnerSlot], (ColorTriple{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(slots[kOuterSlot], (ColorTriple{1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(form.Selected(OptionGroup::ColorOption, 1));  // Inner
    EXPECT_FALSE(form.Selected(OptionGroup::NumberStyle, 1));  // Floating-Point
    EXPECT_EQ(TextsOf(form, FieldArray::TRGB), (Texts{"0.0", "0.0", "0.0"}));
    EXPECT_EQ(TextsOf(form, FieldArray::TCMY), (Texts{"1.0", "1.0", "1.0"}));
    EXPECT_EQ(TextsOf(form, FieldArray::THSV), (Texts{"-1.0", "0.0", "0.0"}));
    EXPECT_EQ(TextsOf(form, FieldArray::TCMYK), (Texts{"0.0", "0.0", "0.0", "1.0"}));
    EXPECT_EQ(TextsOf(form, FieldArray::TYIQ), (Texts{"0.0", "0.0", "0.0"}));
    EXPECT_EQ(TextsOf(form, FieldArray::TYUV), (Texts{"0.0", "0.0", "0.0"}));
    EXPECT_EQ(TextsOf(form, FieldArray::THTML), Texts{"#000000"});
    ASSERT_TRUE(form.LastPreview().has_value());
    EXPECT_EQ(*form.LastPreview(), (Swatch{0xFFFFFF, 0x000000, 437, 347, 1311, 1041}));
}

TEST(start_up_test, fresh_form_holds_the_design_texts) {
    const HeadlessForm form;
    EXPECT_EQ(form.Text(FieldArray::TRGB, 0), "RGB1");
    EXPECT_EQ(form.Text(FieldArray::TCMYK, 3), "CMYK4");
    EXPECT_EQ(form.Text(FieldArray::THTML, 0), "HTML1");
    EXPECT_FALSE(form.LastPreview().has_value());
    EXPECT_THROW(form.Text(FieldArray::THTML, 1), std::out_of_range);
    EXPECT_THROW(form.Text(FieldArray::TCMYK, -1), std::out_of_range);
    EXPECT_THROW(form.Selected(OptionGroup::NumberStyle, 2), std::out_of_range);
}

TEST(start_up_test, gray_ramp_custom_colors) {
    const platform::CustomColors colors = GrayRampCustomColors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const auto gray = static_cast<PackedColor>(16 * i);
        EXPECT_EQ(colors[i], gray + gray * 256 + gray * 65536) << i;
    }
    EXPECT_EQ(colors.front(), 0x000000);
    EXPECT_EQ(colors.back(), 0xF0F0F0);
}

}  // namespace
}  // namespace tintwright
