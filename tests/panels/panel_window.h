#pragma once
// A headless main window for the handler tests: the form, the slots, the custom colors and the
// scripted boxes and dialog, started up as the window's Load leaves them.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color_slots.h"
#include "panels/headless_form.h"
#include "panels/panel_commands.h"
#include "panels/start_up.h"
#include "tests/support/scripted_color_dialog.h"
#include "tests/support/scripted_message_box.h"

namespace tintwright::testing {

struct PanelWindow : HeadlessWindow {
    platform::CustomColors customColors = GrayRampCustomColors();
    platform::ScriptedMessageBox box;
    platform::ScriptedColorDialog dialog;

    PanelWindow() { LoadColors(State()); }

    // A click on the panel's Translate button.
    void Translate(FieldArray panel) { tintwright::Translate(State(), box, panel); }

    // Moves the selection as a click on the option button would, without running its handler.
    void SetStyle(NumericStyle style) {
        form.Select(OptionGroup::NumberStyle, style == NumericStyle::Decimal ? 1 : 0);
    }

    // A click on a style or slot option: the selection moves, then the handler runs.
    void ChooseStyle(NumericStyle style) {
        SetStyle(style);
        NumberStyle_Click(State(), style == NumericStyle::Decimal ? 1 : 0);
    }
    void ChooseSlot(int slot) {
        form.Select(OptionGroup::ColorOption, slot);
        ColorOption_Click(State(), slot);
    }

    void Type(FieldArray array, std::initializer_list<std::string_view> texts) {
        int index = 0;
        for (const std::string_view text : texts) {
            form.SetText(array, index++, text);
        }
    }

    std::vector<std::string> Texts(FieldArray array) const {
        std::vector<std::string> texts;
        for (int index = 0; index < FieldCount(array); ++index) {
            texts.push_back(form.Text(array, index));
        }
        return texts;
    }
};

}  // namespace tintwright::testing
