/*
 * Hands picked screen colors to ScreenCap_Ok and checks what lands in the RGB texts, the slots and
 * the preview. The tests build a HeadlessForm, select options on it and pass it in together with
 * the slots. The selection has to come before the call, which takes the number style and the
 * active slot from the form. A packed color carries red in its lowest byte.
 */
#include "panels/capture_ok.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "panels/headless_form.h"

namespace tintwright {
namespace {

std::array<std::string, 3> RgbTexts(const HeadlessForm& form) {
    return {form.Text(FieldArray::TRGB, 0), form.Text(FieldArray::TRGB, 1),
            form.Text(FieldArray::TRGB, 2)};
}

struct OkCase {
    PackedColor picked;
    bool decimal;
    std::array<std::string, 3> texts;
};

TEST(capture_ok_test, writes_the_bytes_over_255_in_the_current_style) {
    // 0x0080FF splits into red 0xFF, green 0x80 and blue 0x00; the green 128 / 255 = 0.50196 shows
    // as "0.502", or as "128.0" in Decimal.
    const OkCase cases[] = {
        {0x0080FF, false, {"1.0", "0.502", "0.0"}}, {0x0080FF, true, {"255.0", "128.0", "0.0"}},
        {0x996633, false, {"0.2", "0.4", "0.6"}},   {0x996633, true, {"51.0", "102.0", "153.0"}},
        {0xFFFFFF, false, {"1.0", "1.0", "1.0"}},   {0x000000, false, {"0.0", "0.0", "0.0"}},
        {0x000000, true, {"0.0", "0.0", "0.0"}},
    };
    for (const auto& c : cases) {
        HeadlessForm form;
        form.Select(OptionGroup::NumberStyle, c.decimal ? 1 : 0);
        ColorSlots slots{};
        ScreenCap_Ok({form, slots}, c.picked);
        EXPECT_EQ(RgbTexts(form), c.texts) << std::hex << c.picked << " decimal " << c.decimal;
    }
}

TEST(capture_ok_test, every_byte_comes_back_in_decimal) {
    // The quotient is rounded to single; none falls below its byte when the text truncates.
    for (int n = 0; n < 256; ++n) {
        HeadlessForm form;
        form.Select(OptionGroup::NumberStyle, 1);
        ColorSlots slots{};
        // n fills the lowest byte alone, so only the red text varies.
        ScreenCap_Ok({form, slots}, n);
        EXPECT_EQ(form.Text(FieldArray::TRGB, 0), std::to_string(n) + ".0");
    }
}

TEST(capture_ok_test, refresh_stores_into_the_active_slot_only) {
    HeadlessForm form;
    form.Select(OptionGroup::ColorOption, 1);  // Outer
    // The inner values differ from the picked 0.2, 0.4 and 0.6, so a write to the wrong slot would
    // show.
    ColorSlots slots{ColorTriple{0.25f, 0.5f, 0.75f}, ColorTriple{1.0f, 1.0f, 1.0f}};
    ScreenCap_Ok({form, slots}, 0x996633);
    EXPECT_EQ(slots[kInnerSlot], (ColorTriple{0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(slots[kOuterSlot], (ColorTriple{0.2f, 0.4f, 0.6f}));
    EXPECT_EQ(form.Text(FieldArray::THTML, 0), "#336699");
    ASSERT_TRUE(form.LastPreview().has_value());
    EXPECT_EQ(form.LastPreview()->background, 0x996633);
}

}  // namespace
}  // namespace tintwright
