#include "panels/pick_color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_window.h"
#include "panels/panel_refresh.h"
#include "panels/start_up.h"

namespace tintwright {
namespace {

using testing::PanelWindow;
using Texts = std::vector<std::string>;

void Pick(PanelWindow& w) { PickColor_Click(w.State(), w.customColors, w.dialog, w.box); }

TEST(pick_color_test, seed_is_the_active_slot_packed) {
    PanelWindow w;
    Pick(w);
    w.ChooseSlot(kOuterSlot);
    Pick(w);
    // A channel above 1.0 counts as 1.0: (2.0, 1.0, 0.25) seeds 255, 255, 64.
    w.Type(FieldArray::TRGB, {"2", "1", "0.25"});
    ComputeRGB_Click(w.State());
    Pick(w);
    ASSERT_EQ(w.dialog.seen().size(), 3u);
    EXPECT_EQ(w.dialog.seen()[0].seed, 0x000000);
    EXPECT_EQ(w.dialog.seen()[1].seed, 0xFFFFFF);
    EXPECT_EQ(w.dialog.seen()[2].seed, 0x40FFFF);
}

TEST(pick_color_test, accepted_color_goes_through_the_rgb_texts) {
    // The dialog's 0x80 is 0.5019608, shown as 0.502 or 128.0; the slot holds what the refresh
    // reads back from that text, not the dialog's value.
    struct Case {
        NumericStyle style;
        Texts rgb;
        float green;
    };
    const Case cases[] = {{NumericStyle::FloatingPoint, {"1.0", "0.502", "0.0"}, 0.502f},
                          {NumericStyle::Decimal, {"255.0", "128.0", "0.0"}, 0.501960814f}};
    for (const Case& c : cases) {
        PanelWindow w;
        w.ChooseStyle(c.style);
        w.dialog.SetNextColor(0x0080FF);
        Pick(w);
        EXPECT_EQ(w.Texts(FieldArray::TRGB), c.rgb);
        EXPECT_EQ(w.Texts(FieldArray::THTML), Texts{"#FF8000"});
        EXPECT_EQ(w.colorSlots[kInnerSlot].g, c.green);
        EXPECT_EQ(w.colorSlots[kOuterSlot], (ColorTriple{1.0f, 1.0f, 1.0f}));
        ASSERT_TRUE(w.form.LastPreview().has_value());
        EXPECT_EQ(w.form.LastPreview()->box, 0x0080FF);
    }
}

TEST(pick_color_test, accepted_color_reaches_the_outer_slot_when_selected) {
    PanelWindow w;
    w.ChooseSlot(kOuterSlot);
    w.dialog.SetNextColor(0x336699);  // red 0x99, blue 0x33
    Pick(w);
    EXPECT_EQ(w.colorSlots[kOuterSlot], (ColorTriple{0.6f, 0.4f, 0.2f}));
    EXPECT_EQ(w.colorSlots[kInnerSlot], (ColorTriple{0.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(w.form.LastPreview().has_value());
    EXPECT_EQ(w.form.LastPreview()->background, 0x336699);
}

// Cancelled or unable to open, the dialog changes nothing; only the one that cannot open says so,
// in one message.
TEST(pick_color_test, cancel_or_no_dialog_keeps_untranslated_texts) {
    const std::string unavailable =
        "The color dialog cannot be opened: it needs a private folder for its settings, and no "
        "runtime folder can be used or made (see XDG_RUNTIME_DIR and TMPDIR). Nothing was "
        "changed.";
    for (const bool opens : {true, false}) {
        PanelWindow w;
        w.Type(FieldArray::TRGB, {"0.25", "x", ""});
        w.Type(FieldArray::TYIQ, {"typed", "", "0.1"});
        const HeadlessForm before = w.form;
        const ColorSlots slotsBefore = w.colorSlots;
        if (opens) {
            w.dialog.SetNextCancel();
        } else {
            w.dialog.ChangeCustomColor(3, 0x123456);  // as a user would, were it open
            w.dialog.SetNextUnavailable();
        }
        Pick(w);
        EXPECT_EQ(w.form, before);
        EXPECT_EQ(w.colorSlots, slotsBefore);
        EXPECT_EQ(w.customColors, GrayRampCustomColors());
        if (opens) {
            EXPECT_TRUE(w.box.shown().empty());
        } else {
            ASSERT_EQ(w.box.shown().size(), 1u);
            EXPECT_EQ(w.box.shown()[0].text, unavailable);
            EXPECT_EQ(w.box.shown()[0].kind, platform::BoxKind::ErrorOk);
        }
    }
}

TEST(pick_color_test, custom_colors_are_kept_across_uses) {
    PanelWindow w;
    w.dialog.ChangeCustomColor(3, 0x123456);
    w.dialog.SetNextCancel();  // kept even when the dialog is cancelled
    Pick(w);
    Pick(w);
    ASSERT_EQ(w.dialog.seen().size(), 2u);
    EXPECT_EQ(w.dialog.seen()[0].customColors, GrayRampCustomColors());
    platform::CustomColors changed = GrayRampCustomColors();
    changed[3] = 0x123456;
    EXPECT_EQ(w.dialog.seen()[1].customColors, changed);
    EXPECT_EQ(w.customColors, changed);
}

}  // namespace
}  // namespace tintwright
