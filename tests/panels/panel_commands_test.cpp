/*
 * Drives the panel commands through a PanelWindow, as a user would: type texts, press a panel's
 * Translate, or choose another style or slot, then read texts, slots and preview back. A command
 * reads its input from the texts or the active slot, writes the RGB texts, and a refresh then
 * stores what those texts say into the active slot and rewrites the other panels. Colors are
 * therefore quantised by their own texts, to three decimals in Floating-Point and to whole numbers
 * in Decimal, and many expected values follow from that. Type comes after a style or slot choice
 * wherever the typed text is meant to be the input.
 */
#include "panels/panel_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_window.h"
#include "panels/command_messages.h"

namespace tintwright {
namespace {

using testing::PanelWindow;
using Texts = std::vector<std::string>;

// A switch of the units a color is shown in never changes the color: the switch to Decimal
// rounds to the nearest byte, so after the first switch every back and forth gives the same
// texts, the same slot and the same HTML color again.
TEST(panel_commands_test, style_round_trips_keep_the_color) {
    struct Case {
        const char* typed;  // in Floating-Point, then translated
        Texts shown;        // Decimal, Floating-Point, Decimal, Floating-Point
        const char* html;   // the same after every switch
    };
    // 0.5 * 255 = 127.5 goes to the even 128; 128 / 255 shows as "0.502", and 0.502 * 255 = 128.01
    // gives 128 again. -0.25 becomes -63.75, so -64, and comes back as "-0.251". Values outside 0
    // to 1 keep their size in the RGB texts, while the HTML color clips them to FF or 00.
    const Case cases[] = {
        {"0.5", {"128.0", "0.502", "128.0", "0.502"}, "#800000"},
        {"0.498", {"127.0", "0.498", "127.0", "0.498"}, "#7F0000"},
        {"0.3333333", {"85.0", "0.333", "85.0", "0.333"}, "#550000"},
        {"2", {"510.0", "2.0", "510.0", "2.0"}, "#FF0000"},
        {"-0.25", {"-64.0", "-0.251", "-64.0", "-0.251"}, "#000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PanelWindow w;
        w.Type(FieldArray::TRGB, {c.typed, "0", "0"});
        w.Translate(FieldArray::TRGB);
        Texts shown;
        std::vector<float> slots;
        for (int round = 0; round < 2; ++round) {
            // Decimal comes first, so even positions in both lists are Decimal and odd ones
            // Floating-Point.
            for (const NumericStyle style : {NumericStyle::Decimal, NumericStyle::FloatingPoint}) {
                w.ChooseStyle(style);
                shown.push_back(w.form.Text(FieldArray::TRGB, 0));
                slots.push_back(w.colorSlots[kInnerSlot].r);
                EXPECT_EQ(w.form.Text(FieldArray::THTML, 0), c.html);
            }
        }
        EXPECT_EQ(shown, c.shown);
        // The slot is compared only within one style. Between the styles it may differ slightly:
        // 128 / 255 is 0.50196, while the text "0.502" is stored as 0.502.
        EXPECT_EQ(slots[2], slots[0]);
        EXPECT_EQ(slots[3], slots[1]);
    }
}

// A byte shown in Floating-Point and back is that byte again, every one of them.
TEST(panel_commands_test, every_byte_comes_back_from_floating_point) {
    // Three decimals are enough for this: the text is off by at most 0.0005, which times 255 is
    // 0.13 of a byte, well under the half that would round to a neighbour.
    for (int byte = 0; byte <= 255; ++byte) {
        const std::string text = std::to_string(byte) + ".0";
        SCOPED_TRACE(text);
        PanelWindow w;
        w.SetStyle(NumericStyle::Decimal);
        w.Type(FieldArray::TRGB, {text, text, text});
        w.Translate(FieldArray::TRGB);
        // Taken in Decimal and compared in Decimal again, so even the stored single has to be the
        // same, not just its text.
        const ColorTriple before = w.colorSlots[kInnerSlot];
        w.ChooseStyle(NumericStyle::FloatingPoint);
        w.ChooseStyle(NumericStyle::Decimal);
        EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{text, text, text}));
        EXPECT_EQ(w.colorSlots[kInnerSlot], before);
    }
}

TEST(panel_commands_test, style_switch_texts) {
    // The slot takes what the refresh reads back from the new text: in Decimal, the byte times
    // the single 0x3B808081.
    struct Case {
        const char* before;
        NumericStyle to;
        const char* after;
        float slot;
    };
    // A Decimal text is rounded to a whole number before it is divided: 127.5 becomes 128 and then
    // 0.502, where 127.5 / 255 itself would give "0.5".
    const Case cases[] = {
        {"255.0", NumericStyle::FloatingPoint, "1.0", 1.0f},
        {"1.0", NumericStyle::Decimal, "255.0", 1.0f},
        {"127.5", NumericStyle::FloatingPoint, "0.502", 0.502f},  // halves to even: 128
        {"128", NumericStyle::FloatingPoint, "0.502", 0.502f},
        {"126.5", NumericStyle::FloatingPoint, "0.494", 0.494f},  // halves to even: 126
        {"2", NumericStyle::Decimal, "510.0", 2.0f},
        {"0.5", NumericStyle::Decimal, "128.0", 0.501960814f},       // 127.5, halves to even
        {"-0.5", NumericStyle::Decimal, "-128.0", -0.501960814f},    // -127.5, halves to even
        {"0.498", NumericStyle::Decimal, "127.0", 0.498039246f},     // 126.99, to the nearest
        {"128.498", NumericStyle::Decimal, "32767.0", 128.498047f},  // the last value that fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        PanelWindow w;
        // The window starts in the style opposite to the target, so that choosing the target is a
        // real switch.
        w.SetStyle(c.to == NumericStyle::Decimal ? NumericStyle::FloatingPoint
                                                 : NumericStyle::Decimal);
        // No Translate follows, so the slot is still black here. The switch works from the typed
        // texts, and the value checked at the end was stored by it.
        w.Type(FieldArray::TRGB, {c.before, c.before, c.before});
        w.ChooseStyle(c.to);
        EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{c.after, c.after, c.after}));
        EXPECT_EQ(w.colorSlots[kInnerSlot].r, c.slot);
    }
}

TEST(panel_commands_test, style_switch_rewrites_every_panel_and_keeps_the_other_slot) {
    PanelWindow w;
    w.Type(FieldArray::TRGB, {"0.2", "0.4", "0.6"});
    w.Translate(FieldArray::TRGB);
    w.ChooseStyle(NumericStyle::Decimal);
    EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{"51.0", "102.0", "153.0"}));
    // Not 204, 153 and 102: 1 minus the stored single, times 255, falls just short of the whole
    // number, and this text is truncated rather than rounded.
    EXPECT_EQ(w.Texts(FieldArray::TCMY), (Texts{"203.0", "152.0", "101.0"}));
    // The hue is in degrees. The saturation is (153 - 51) / 153 = 0.667, which would be 170 of 255
    // but is truncated to 169 in the same way.
    EXPECT_EQ(w.Texts(FieldArray::THSV), (Texts{"210.0", "169.0", "153.0"}));
    EXPECT_EQ(w.colorSlots[kOuterSlot], (ColorTriple{1.0f, 1.0f, 1.0f}));
}

TEST(panel_commands_test, slot_switch_loads_the_slot_in_the_current_style) {
    for (const NumericStyle style : {NumericStyle::FloatingPoint, NumericStyle::Decimal}) {
        PanelWindow w;
        w.ChooseStyle(style);
        w.ChooseSlot(kOuterSlot);
        const char* white = style == NumericStyle::Decimal ? "255.0" : "1.0";
        const char* none = "0.0";
        EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{white, white, white}));
        EXPECT_EQ(w.Texts(FieldArray::TCMY), (Texts{none, none, none}));
        EXPECT_EQ(w.Texts(FieldArray::THTML), Texts{"#FFFFFF"});
        w.ChooseSlot(kInnerSlot);
        EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{none, none, none}));
        EXPECT_EQ(w.Texts(FieldArray::THTML), Texts{"#000000"});
        // White survives the trip through its text because "255.0" and "1.0" both read back as
        // exactly 1.0f. Values with more than three decimals do not, as the next test shows.
        EXPECT_EQ(w.colorSlots[kOuterSlot], (ColorTriple{1.0f, 1.0f, 1.0f}));
    }
}

TEST(panel_commands_test, slot_switch_quantises_the_slot_by_its_text) {
    PanelWindow w;
    // Merely showing a slot can change it: 0.50049 is loaded as "0.5", and the refresh stores that
    // text's value over the old one.
    w.colorSlots[kOuterSlot] = {0.50049f, 0.2f, 0.3f};
    w.ChooseSlot(kOuterSlot);
    EXPECT_EQ(w.form.Text(FieldArray::TRGB, 0), "0.5");
    EXPECT_EQ(w.colorSlots[kOuterSlot].r, 0.5f);
}

TEST(panel_commands_test, html_translate_in_both_styles) {
    PanelWindow w;
    w.Type(FieldArray::THTML, {"#FF8000"});
    w.Translate(FieldArray::THTML);
    // The digits are read in the order red, green, blue: 0x80 is 128, and 128 / 255 shows as
    // "0.502".
    EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{"1.0", "0.502", "0.0"}));
    EXPECT_EQ(w.Texts(FieldArray::THTML), Texts{"#FF8000"});

    w.SetStyle(NumericStyle::Decimal);
    // The RGB texts left by the first half play no part; the six digits alone decide the result,
    // and the refresh writes them back with the "#".
    w.Type(FieldArray::THTML, {"FF8000"});  // the "#" may be left off
    w.Translate(FieldArray::THTML);
    EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{"255.0", "128.0", "0.0"}));
    EXPECT_EQ(w.Texts(FieldArray::THTML), Texts{"#FF8000"});
    EXPECT_TRUE(w.box.shown().empty());
}

TEST(panel_commands_test, html_of_the_wrong_length_changes_nothing) {
    // One leading "#" is dropped before counting, so these have three, zero, seven and seven
    // characters; the second "#" of the last one counts as a character.
    for (const char* text : {"#FFF", "", "#FF80001", "##FF8000"}) {
        SCOPED_TRACE(text);
        PanelWindow w;
        // "typed" is no number and the last field is empty. Both must stand untouched, so the
        // length has to be checked before any field is rewritten.
        w.Type(FieldArray::TRGB, {"0.25", "typed", ""});
        w.Type(FieldArray::THTML, {text});
        const HeadlessForm before = w.form;
        const ColorSlots slotsBefore = w.colorSlots;
        w.Translate(FieldArray::THTML);
        ASSERT_EQ(w.box.shown().size(), 1u);
        EXPECT_EQ(w.box.shown()[0].text, kHtmlLengthMessage);
        EXPECT_EQ(w.box.shown()[0].title, kErrorTitle);
        EXPECT_EQ(w.box.shown()[0].kind, platform::BoxKind::ErrorOk);
        EXPECT_EQ(w.form, before);
        EXPECT_EQ(w.form.Text(FieldArray::THTML, 0), text);
        EXPECT_EQ(w.colorSlots, slotsBefore);
    }
}

TEST(panel_commands_test, cmyk_translate_passes_through_the_cmy_fields) {
    struct Case {
        NumericStyle style;
        Texts cmyk;
        Texts rgb;
    };
    // K is added to each of C, M and Y, and RGB is 1 minus the sum, or 255 minus it in Decimal.
    // Full K alone thus gives black, and full C alone takes out only red. In the last case M + K =
    // 0.2004 shows as "0.2", which leaves 0.8 for green and blue.
    const Case cases[] = {
        {NumericStyle::Decimal, {"0", "0", "0", "255"}, {"0.0", "0.0", "0.0"}},
        {NumericStyle::Decimal, {"255", "0", "0", "0"}, {"0.0", "255.0", "255.0"}},
        {NumericStyle::FloatingPoint, {"0", "0", "0", "1"}, {"0.0", "0.0", "0.0"}},
        {NumericStyle::FloatingPoint, {"1", "0", "0", "0"}, {"0.0", "1.0", "1.0"}},
        // C + K = 0.3 + 0.2004 shows as "0.5" and is read back so: the sum is quantised.
        {NumericStyle::FloatingPoint, {"0.3", "0", "0", "0.2004"}, {"0.5", "0.8", "0.8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmyk[0] + " " + c.cmyk[3]);
        PanelWindow w;
        w.SetStyle(c.style);
        w.Type(FieldArray::TCMYK, {c.cmyk[0], c.cmyk[1], c.cmyk[2], c.cmyk[3]});
        w.Translate(FieldArray::TCMYK);
        EXPECT_EQ(w.Texts(FieldArray::TRGB), c.rgb);
    }
}

// The hue is read and shown again in degrees, unscaled, in Decimal style as in Floating-Point.
TEST(panel_commands_test, hsv_hue_is_in_degrees_in_either_style) {
    struct Case {
        NumericStyle style;
        Texts hsv;
        Texts rgb;
        Texts hsvShown;
    };
    // In Decimal, 120 stays 120 degrees while 255 counts as full saturation and value; a hue
    // divided by 255 would be near 0 and give red instead of green. In the last case the
    // saturation is 0, so the hue has no effect on the gray, and -1 is shown again as it was
    // typed.
    const Case cases[] = {
        {NumericStyle::Decimal,
         {"120", "255", "255"},
         {"0.0", "255.0", "0.0"},
         {"120.0", "255.0", "255.0"}},
        {NumericStyle::FloatingPoint,
         {"120", "1", "1"},
         {"0.0", "1.0", "0.0"},
         {"120.0", "1.0", "1.0"}},
        {NumericStyle::FloatingPoint,
         {"240", "1", "0.5"},
         {"0.0", "0.0", "0.5"},
         {"240.0", "1.0", "0.5"}},
        {NumericStyle::FloatingPoint,
         {"-1", "0", "0.25"},
         {"0.25", "0.25", "0.25"},
         {"-1.0", "0.0", "0.25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hsv[0] + " " + c.hsv[1]);
        PanelWindow w;
        w.SetStyle(c.style);
        w.Type(FieldArray::THSV, {c.hsv[0], c.hsv[1], c.hsv[2]});
        w.Translate(FieldArray::THSV);
        EXPECT_EQ(w.Texts(FieldArray::TRGB), c.rgb);
        EXPECT_EQ(w.Texts(FieldArray::THSV), c.hsvShown);
    }
}

TEST(panel_commands_test, cmy_yiq_yuv_translates_read_their_own_fields) {
    PanelWindow w;
    w.Type(FieldArray::TCMY, {"0.8", "0.6", "0.4"});
    w.Translate(FieldArray::TCMY);
    EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{"0.2", "0.4", "0.6"}));

    // The inverse matrix does not carry 1.0 in its Y column: Y alone is not gray.
    w.Type(FieldArray::TYIQ, {"1", "0", "0"});
    w.Translate(FieldArray::TYIQ);
    EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{"1.003", "0.997", "1.008"}));
    // A Q of -0.005 is just enough to cancel the offsets seen above: it takes about 0.003 from red
    // and 0.008 from blue and adds about 0.003 to green, so that all three round to "1.0".
    w.Type(FieldArray::TYIQ, {"1", "0", "-0.005"});
    w.Translate(FieldArray::TYIQ);
    EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{"1.0", "1.0", "1.0"}));

    w.Type(FieldArray::TYUV, {"0.5", "0.25", "-0.25"});
    w.Translate(FieldArray::TYUV);
    // Red is Y + V = 0.5 - 0.25 and blue is Y + U = 0.5 + 0.25.
    EXPECT_EQ(w.Texts(FieldArray::TRGB), (Texts{"0.25", "0.579", "0.75"}));
}

TEST(panel_commands_test, yiq_and_yuv_of_red_come_back_near_red) {
    // The three-decimal texts of the red row fed back: only the quantisation of the text shows.
    PanelWindow w;
    w.Type(FieldArray::TYIQ, {"0.299", "0.596", "0.212"});
    w.Translate(FieldArray::TYIQ);
    // The tolerance leaves room for inputs that are each off by up to 0.0005 and are scaled by the
    // matrix before they are added up.
    EXPECT_NEAR(w.colorSlots[kInnerSlot].r, 1.0f, 0.002f);
    EXPECT_NEAR(w.colorSlots[kInnerSlot].g, 0.0f, 0.002f);
    EXPECT_NEAR(w.colorSlots[kInnerSlot].b, 0.0f, 0.002f);

    // U is 0 - 0.299 and V is 1 - 0.299: blue and red, each less Y.
    w.Type(FieldArray::TYUV, {"0.299", "-0.299", "0.701"});
    w.Translate(FieldArray::TYUV);
    EXPECT_NEAR(w.colorSlots[kInnerSlot].r, 1.0f, 0.002f);
    EXPECT_NEAR(w.colorSlots[kInnerSlot].g, 0.0f, 0.002f);
    EXPECT_NEAR(w.colorSlots[kInnerSlot].b, 0.0f, 0.002f);
}

TEST(panel_commands_test, translate_writes_the_active_slot_only) {
    PanelWindow w;
    w.ChooseSlot(kOuterSlot);
    // The HTML text is typed after the slot is chosen, because choosing a slot rewrites every
    // panel from that slot.
    w.Type(FieldArray::THTML, {"#336699"});
    w.Translate(FieldArray::THTML);
    EXPECT_EQ(w.colorSlots[kInnerSlot], (ColorTriple{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(w.colorSlots[kOuterSlot], (ColorTriple{0.2f, 0.4f, 0.6f}));
    ASSERT_TRUE(w.form.LastPreview().has_value());
    // The packed form has blue in the high byte, so #336699 reads 0x996633. The outer slot is
    // drawn as the background and the inner one as the box, which stays black.
    EXPECT_EQ(w.form.LastPreview()->background, 0x996633);
    EXPECT_EQ(w.form.LastPreview()->box, 0x000000);
}

// Large results show the seven digits a single holds and no digit beyond them, nor a rounding on
// one: 3445.000488 is "3445.0", not "3445.001".
TEST(panel_commands_test, large_results_show_seven_significant_digits) {
    struct Case {
        FieldArray panel;
        Texts typed;
        FieldArray shown;
        int index;
        const char* text;
    };
    // A text that starts with &h is read as hexadecimal up to the first character that is no hex
    // digit: "&hd75.5" is 3445 and "&HB&h1" is 11. 123456789 keeps seven digits and is filled up
    // with zeros to 123456800. In the CMYK case blue is 1 minus a sum close to the lowest single;
    // the 1 and the 0.365 vanish beside it, and the result still fits.
    const Case cases[] = {
        {FieldArray::TYIQ, {"&hDa", "&h47", "&hd75.5"}, FieldArray::TYIQ, 2, "3445.0"},
        {FieldArray::TYIQ, {"&h620", "&H9E", "&HB&h1"}, FieldArray::TRGB, 2, "1424.563"},
        {FieldArray::TRGB, {"123456789", "0", "0"}, FieldArray::THSV, 2, "123456800.0"},
        {FieldArray::TCMYK,
         {"1e-30", "0.873223", "-3.4028234e38", "0.365"},
         FieldArray::TRGB,
         2,
         "340282300000000000000000000000000000000.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[0] + " " + c.typed[1] + " " + c.typed[2]);
        PanelWindow w;
        // The fields are set one by one because the cases differ in length, three texts or four.
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            w.form.SetText(c.panel, static_cast<int>(i), c.typed[i]);
        }
        w.Translate(c.panel);
        EXPECT_EQ(w.form.Text(c.shown, c.index), c.text);
    }
}

}  // namespace
}  // namespace tintwright
