/*
 * Runs translate and option commands through the guard, at and beyond the numeric limits, and
 * checks that an overflow leaves nothing behind but one error box. The tests fill a PanelWindow,
 * copy its form and slots, run the command with the window's scripted message box and compare with
 * the copies. The guard returns false on an overflow, with texts, slots and selection as they were
 * before. It returns true when the handler ran to its end, even if that handler showed a box of
 * its own.
 */
#include "panels/command_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/number_text.h"
#include "panel_window.h"
#include "panels/command_messages.h"
#include "panels/panel_commands.h"
#include "panels/panel_refresh.h"

namespace tintwright {
namespace {

using testing::PanelWindow;

// The ASSERT guards the [0] below it against an empty list. It leaves only this helper, so the
// calling test goes on with its own checks.
void ExpectOneOverflowBox(const platform::ScriptedMessageBox& box) {
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].text, kOverflowMessage);
    EXPECT_EQ(box.shown()[0].title, kErrorTitle);
    EXPECT_EQ(box.shown()[0].kind, platform::BoxKind::ErrorOk);
}

struct OverflowCase {
    const char* name;
    NumericStyle style;
    FieldArray array;
    std::vector<const char*> texts;  // typed into `array`, whose Translate is then clicked
};

TEST(command_guard_test, translate_at_a_limit_changes_nothing) {
    const NumericStyle dec = NumericStyle::Decimal;
    const NumericStyle fp = NumericStyle::FloatingPoint;
    // Decimal values must fit 16 bits, at most 32767, and Floating-Point ones a single, about
    // 3.4e38. -32768 fits as typed, but as green it is -128.502, so M = 1 + 128.502 = 129.502,
    // whose Decimal text would be 33023. In the M + K case C + K is 1 + 1 = 2, while M + K is
    // 32767 + 1 = 32768, one too many.
    const OverflowCase cases[] = {
        {"rgb 40000", dec, FieldArray::TRGB, {"40000", "0", "0"}},
        {"rgb -32768 gives M 129.502", dec, FieldArray::TRGB, {"0", "-32768", "0"}},
        {"rgb beyond a single", fp, FieldArray::TRGB, {"0", "0", "1e39"}},
        {"cmy 40000", dec, FieldArray::TCMY, {"0", "0", "40000"}},
        {"hsv 40000", dec, FieldArray::THSV, {"0", "40000", "0"}},
        // p, q and t leave the single range in a sector that would give black: 10, then -1.
        {"hsv sector 10", fp, FieldArray::THSV, {"1000", "-3e38", "16777217"}},
        {"hsv sector -1", fp, FieldArray::THSV, {"-60.001", "0.4", "-3.4028234e38"}},
        {"yiq 40000", dec, FieldArray::TYIQ, {"40000", "0", "0"}},
        {"yuv -40000", dec, FieldArray::TYUV, {"0", "0", "-40000"}},
        {"cmyk k 40000", dec, FieldArray::TCMYK, {"0", "0", "0", "40000"}},
        // C + K fits and is written into TCMY(0); M + K does not fit its Decimal text.
        {"cmyk m + k", dec, FieldArray::TCMYK, {"1", "32767", "0", "1"}},
        {"cmyk sum beyond a single", fp, FieldArray::TCMYK, {"3e38", "0", "0", "3e38"}},
    };
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.name);
        PanelWindow w;
        // With Outer active, a slot written before the overflow would no longer hold its starting
        // white.
        w.form.Select(OptionGroup::ColorOption, 1);
        w.SetStyle(c.style);
        int index = 0;
        // The case decides how many fields are filled: four for CMYK, three for the others.
        for (const char* text : c.texts) {
            w.form.SetText(c.array, index++, text);
        }
        // Copied after the typing, so the offending texts themselves must survive the failed
        // command.
        const HeadlessForm before = w.form;
        const ColorSlots slotsBefore = w.colorSlots;
        EXPECT_FALSE(GuardedTranslate(w.State(), w.box, c.array));
        ExpectOneOverflowBox(w.box);
        EXPECT_EQ(w.form, before);
        EXPECT_EQ(w.colorSlots, slotsBefore);
    }
}

TEST(command_guard_test, decimal_m_overflows_only_after_the_slot_and_c_are_written) {
    // Unguarded, the refresh stops partway with the slot and TCMY(0) already changed: this is
    // what the guard has to undo.
    PanelWindow w;
    w.SetStyle(NumericStyle::Decimal);
    w.Type(FieldArray::TRGB, {"0", "-32768", "0"});
    // The unguarded run works on copies, which leaves w as typed for the guarded run further down.
    HeadlessForm scratch = w.form;
    ColorSlots scratchSlots = w.colorSlots;
    EXPECT_THROW(ComputeRGB_Click({scratch, scratchSlots}), OverflowError);
    EXPECT_EQ(scratchSlots[kInnerSlot].g, -128.501968f);  // -32768 times 0x3B808081
    // C = 1 - 0 = 1 is written as "255.0" before M is reached.
    EXPECT_EQ(scratch.Text(FieldArray::TCMY, 0), "255.0");

    const HeadlessForm before = w.form;
    EXPECT_FALSE(GuardedTranslate(w.State(), w.box, FieldArray::TRGB));
    EXPECT_EQ(w.form, before);
    EXPECT_EQ(w.colorSlots[kInnerSlot], (ColorTriple{0.0f, 0.0f, 0.0f}));
}

TEST(command_guard_test, style_switch_at_a_limit_restores_the_selection) {
    struct Case {
        const char* text;
        NumericStyle from;
    };
    // 128.502 times 255 truncates to 32768; a Decimal 40000 does not round into 16 bits.
    const Case cases[] = {{"128.502", NumericStyle::FloatingPoint},
                          {"40000", NumericStyle::Decimal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PanelWindow w;
        w.SetStyle(c.from);
        w.Type(FieldArray::TRGB, {"0.25", c.text, "0"});
        const HeadlessForm before = w.form;
        const ColorSlots slotsBefore = w.colorSlots;
        const int chosen = c.from == NumericStyle::Decimal ? 0 : 1;
        // The option is already switched when the guard is called, as after a real click, so
        // undoing the command has to bring back the earlier option as well as the texts. That is
        // why the copy is taken above this line.
        w.form.Select(OptionGroup::NumberStyle, chosen);
        EXPECT_FALSE(GuardedOptionClick(w.State(), w.box, OptionGroup::NumberStyle, chosen));
        ExpectOneOverflowBox(w.box);
        EXPECT_EQ(w.form, before);
        EXPECT_EQ(w.State().CurrentStyle(), c.from);
        EXPECT_EQ(w.colorSlots, slotsBefore);
    }
}

TEST(command_guard_test, slot_switch_at_a_limit_restores_the_selection) {
    PanelWindow w;
    // Outer holds 200 (fine in Floating-Point); its Decimal text would be 51000.
    w.form.Select(OptionGroup::ColorOption, 1);
    w.Type(FieldArray::TRGB, {"200", "0", "0"});
    ASSERT_TRUE(GuardedTranslate(w.State(), w.box, FieldArray::TRGB));
    // Inner must be active before the style changes: the switch converts the texts on show, and
    // with Outer's 200 still there it would overflow at once. With Inner's black it succeeds, and
    // the 200 stays hidden in its slot until Outer is chosen again.
    w.form.Select(OptionGroup::ColorOption, 0);
    ASSERT_TRUE(GuardedOptionClick(w.State(), w.box, OptionGroup::ColorOption, 0));
    w.form.Select(OptionGroup::NumberStyle, 1);
    ASSERT_TRUE(GuardedOptionClick(w.State(), w.box, OptionGroup::NumberStyle, 1));
    // The later check counts exactly one box, so none may be left from the setup.
    ASSERT_TRUE(w.box.shown().empty());

    const HeadlessForm before = w.form;
    const ColorSlots slotsBefore = w.colorSlots;
    w.form.Select(OptionGroup::ColorOption, 1);
    EXPECT_FALSE(GuardedOptionClick(w.State(), w.box, OptionGroup::ColorOption, 1));
    ExpectOneOverflowBox(w.box);
    EXPECT_EQ(w.form, before);
    EXPECT_EQ(w.State().ActiveSlot(), kInnerSlot);
    EXPECT_EQ(w.colorSlots, slotsBefore);
}

TEST(command_guard_test, commands_work_again_after_an_overflow) {
    PanelWindow w;
    w.SetStyle(NumericStyle::Decimal);
    w.Type(FieldArray::TRGB, {"40000", "0", "0"});
    EXPECT_FALSE(GuardedTranslate(w.State(), w.box, FieldArray::TRGB));
    w.Type(FieldArray::TRGB, {"255", "0", "0"});
    EXPECT_TRUE(GuardedTranslate(w.State(), w.box, FieldArray::TRGB));
    EXPECT_EQ(w.form.Text(FieldArray::THTML, 0), "#FF0000");
    EXPECT_EQ(w.colorSlots[kInnerSlot], (ColorTriple{1.0f, 0.0f, 0.0f}));
    // Still the one box from the first command; the second added none.
    EXPECT_EQ(w.box.shown().size(), 1u);
}

TEST(command_guard_test, guarded_commands_do_what_the_handlers_do) {
    const FieldArray commands[] = {FieldArray::TRGB,  FieldArray::THSV, FieldArray::TCMY,
                                   FieldArray::TCMYK, FieldArray::TYIQ, FieldArray::TYUV,
                                   FieldArray::THTML};
    for (const FieldArray command : commands) {
        SCOPED_TRACE(static_cast<int>(command));
        PanelWindow guarded;
        guarded.form.Select(OptionGroup::ColorOption, 1);
        // Each panel gets values of its own, so a guard that ran the wrong handler for a command
        // would end in another color than the plain call.
        guarded.Type(FieldArray::TRGB, {"0.1", "0.2", "0.3"});
        guarded.Type(FieldArray::THSV, {"30", "0.5", "0.75"});
        guarded.Type(FieldArray::TCMY, {"0.4", "0.5", "0.6"});
        guarded.Type(FieldArray::TCMYK, {"0.1", "0.2", "0.3", "0.4"});
        guarded.Type(FieldArray::TYIQ, {"0.5", "0.1", "-0.1"});
        guarded.Type(FieldArray::TYUV, {"0.5", "0.1", "-0.1"});
        guarded.Type(FieldArray::THTML, {"#123456"});
        PanelWindow plain = guarded;

        EXPECT_TRUE(GuardedTranslate(guarded.State(), guarded.box, command));
        plain.Translate(command);
        EXPECT_EQ(guarded.form, plain.form);
        EXPECT_EQ(guarded.colorSlots, plain.colorSlots);
        // Two commands that both did nothing would also compare equal; the changed slot rules that
        // out.
        EXPECT_NE(guarded.colorSlots[kOuterSlot], (ColorTriple{1.0f, 1.0f, 1.0f}));
        EXPECT_TRUE(guarded.box.shown().empty());
    }
}

TEST(command_guard_test, html_length_failure_shows_its_own_box_only) {
    PanelWindow w;
    w.Type(FieldArray::THTML, {"#FFF"});
    const HeadlessForm before = w.form;
    // A wrong length is no overflow: the handler reports it and returns normally, so the guard
    // gives true although nothing was translated.
    EXPECT_TRUE(GuardedTranslate(w.State(), w.box, FieldArray::THTML));
    ASSERT_EQ(w.box.shown().size(), 1u);
    EXPECT_EQ(w.box.shown()[0].text, kHtmlLengthMessage);
    EXPECT_EQ(w.box.shown()[0].kind, platform::BoxKind::ErrorOk);
    EXPECT_EQ(w.box.shown()[0].title, kErrorTitle);
    EXPECT_EQ(w.form, before);
}

// The window's boxes and the command line's error lines read these; here they are pinned.
TEST(command_guard_test, messages_are_exact) {
    EXPECT_EQ(kErrorTitle, "Error");
    EXPECT_EQ(kOverflowMessage, "Overflow: a value is out of range. Nothing was changed.");
    EXPECT_EQ(kHtmlLengthMessage,
              "There need to be exactly six hexadecimal characters to convert from HTML color. "
              "See documentation for more info.");
}

}  // namespace
}  // namespace tintwright
