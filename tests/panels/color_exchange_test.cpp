// What the preview gives to a drag or a copy, and what a color dropped or pasted on it does.

#include "panels/color_exchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/color_text.h"
#include "panel_window.h"
#include "panels/panel_refresh.h"

namespace tintwright {
namespace {

using testing::PanelWindow;
using Texts = std::vector<std::string>;

TEST(color_exchange_test, the_active_slot_is_offered_as_the_preview_draws_it) {
    PanelWindow w;
    EXPECT_EQ(OfferedColor(w.State()), 0x000000);  // Inner, black
    w.ChooseSlot(kOuterSlot);
    EXPECT_EQ(OfferedColor(w.State()), 0xFFFFFF);
    // A channel above 1.0 counts as 1.0, a half rounds to even: the HTML panel's text.
    w.Type(FieldArray::TRGB, {"2", "0.5", "-1"});
    ComputeRGB_Click(w.State());
    EXPECT_EQ(OfferedColor(w.State()), 0x0080FF);
    EXPECT_EQ(PackedColorText(OfferedColor(w.State())), w.form.Text(FieldArray::THTML, 0));
    w.ChooseSlot(kInnerSlot);
    EXPECT_EQ(OfferedColor(w.State()), 0x000000);
}

TEST(color_exchange_test, a_taken_color_goes_through_the_rgb_texts_into_the_active_slot) {
    struct Case {
        NumericStyle style;
        int slot;
        Texts rgb;
        float green;  // what the refresh reads back from the text
    };
    const Case cases[] = {
        {NumericStyle::FloatingPoint, kInnerSlot, {"1.0", "0.502", "0.0"}, 0.502f},
        {NumericStyle::Decimal, kInnerSlot, {"255.0", "128.0", "0.0"}, 0.501960814f},
        {NumericStyle::FloatingPoint, kOuterSlot, {"1.0", "0.502", "0.0"}, 0.502f},
    };
    for (const Case& c : cases) {
        PanelWindow w;
        w.ChooseStyle(c.style);
        w.ChooseSlot(c.slot);
        const ColorTriple other = w.colorSlots[static_cast<std::size_t>(1 - c.slot)];
        TakeCssColor(w.State(), {1.0, 128 / 255.0, 0.0});
        EXPECT_EQ(w.Texts(FieldArray::TRGB), c.rgb);
        EXPECT_EQ(w.Texts(FieldArray::THTML), Texts{"#FF8000"});
        EXPECT_EQ(w.colorSlots[static_cast<std::size_t>(c.slot)].g, c.green);
        EXPECT_EQ(w.colorSlots[static_cast<std::size_t>(1 - c.slot)], other);
        ASSERT_TRUE(w.form.LastPreview().has_value());
        const Swatch& drawn = *w.form.LastPreview();
        EXPECT_EQ(c.slot == kInnerSlot ? drawn.box : drawn.background, 0x0080FF);
    }
}

// The CSS forms are of the active slot as the fields hold it: a typed value counts with its
// own precision, a value beyond sRGB is clipped in the forms bounded to sRGB and exact in the
// others.
TEST(color_exchange_test, the_css_forms_are_the_active_slots_as_the_fields_hold_it) {
    PanelWindow w;
    w.Type(FieldArray::TRGB, {"0.2", "0.4", "0.8"});
    ComputeRGB_Click(w.State());
    EXPECT_EQ(OfferedCssText(w.State(), CssForm::Hex), "#3366cc");
    EXPECT_EQ(OfferedCssText(w.State(), CssForm::Hsl), "hsl(220 60% 50%)");
    EXPECT_EQ(OfferedCssText(w.State(), CssForm::Oklch), "oklch(0.53248 0.16787 262.293)");
    w.ChooseSlot(kOuterSlot);
    EXPECT_EQ(OfferedCssText(w.State(), CssForm::Rgb), "rgb(255 255 255)");
    w.Type(FieldArray::TRGB, {"1.25", "0.5", "0"});
    ComputeRGB_Click(w.State());
    EXPECT_EQ(OfferedCssText(w.State(), CssForm::Rgb), "rgb(255 128 0)");
    EXPECT_EQ(OfferedCssText(w.State(), CssForm::DisplayP3),
              "color(display-p3 1.16172 0.54901 0.23197)");
    w.ChooseSlot(kInnerSlot);
    EXPECT_EQ(OfferedCssText(w.State(), CssForm::Hex), "#3366cc");
}

}  // namespace
}  // namespace tintwright
