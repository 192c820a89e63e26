#pragma once
// What one conversion of the command line does in the window: start-up (and the switch to
// Decimal when asked), then the texts typed into one panel and its Translate clicked.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/css_color.h"
#include "panels/headless_form.h"
#include "panels/panel_table.h"

namespace tintwright::cli {

// A panel as the command line names it: its row of the panel table ("rgb", "cmyk" ...).
using Panel = PanelRow;

// Any ASCII case, so that a report line read back names its panel; nothing for an unknown name.
const Panel* FindPanel(std::string_view name);

// The panel `name` names when it takes `count` texts; otherwise nothing, and `message` says why
// in one line ("unknown panel ...", "cmyk takes 4 texts ...").
const Panel* ResolvePanel(std::string_view name, std::size_t count, std::string& message);

// Its fields' names in order, for the command line's messages and usage: "C M Y K".
std::string FieldNames(const Panel& panel);

// The window as its start-up leaves it, in Decimal style when `decimal` is set.
HeadlessWindow StartedWindow(bool decimal);

// Types `texts` (exactly FieldCount(panel.array) of them) into the panel's fields and clicks its
// Translate. Gives the text of the message box the window would show, if any; the window is
// then left as the command stopped and is only fit to be dropped.
std::optional<std::string> TypeAndTranslate(HeadlessWindow& window, const Panel& panel,
                                            std::span<const std::string_view> texts);

// Gives the window the color as a paste of its CSS text does (TakeCssColor); the message box
// text as TypeAndTranslate gives it.
std::optional<std::string> TakeCss(HeadlessWindow& window, const SrgbColor& color);

}  // namespace tintwright::cli
