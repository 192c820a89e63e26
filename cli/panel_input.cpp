#include "cli/panel_input.h"

#include <string>

#include "panels/color_exchange.h"
#include "panels/command_guard.h"
#include "panels/panel_commands.h"
#include "panels/start_up.h"
#include "platform/message_box.h"

namespace tintwright::cli {
namespace {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Where the window would show a box, the command line reports its text instead.
class RecordingMessageBox final : public platform::MessageBox {
  public:
    platform::BoxAnswer Show(std::string_view text, platform::BoxKind /*kind*/,
                             std::string_view /*title*/) override {
        if (!message_) {
            message_.emplace(text);
        }
        return platform::BoxAnswer::Ok;
    }
    std::optional<std::string>& message() { return message_; }

  private:
    std::optional<std::string> message_;
};

}  // namespace

const Panel* FindPanel(std::string_view name) {
    for (const Panel& panel : kPanels) {
        if (SameIgnoringAsciiCase(panel.name, name)) {
            return &panel;
        }
    }
    return nullptr;
}

const Panel* ResolvePanel(std::string_view name, std::size_t count, std::string& message) {
    const Panel* panel = FindPanel(name);
    if (panel == nullptr) {
        message = "unknown panel \"" + std::string(name) + "\"";
        return nullptr;
    }
    const auto expected = static_cast<std::size_t>(FieldCount(panel->array));
    if (count != expected) {
        message = std::string(panel->name) + " takes " + std::to_string(expected) +
                  (expected == 1 ? " text (" : " texts (") + FieldNames(*panel) + "), got " +
                  std::to_string(count);
        return nullptr;
    }
    return panel;
}

std::string FieldNames(const Panel& panel) {
    std::string names;
    for (const Field& field : panel.fields) {
        if (!names.empty()) names += ' ';
        names += field.name;
    }
    return names;
}

HeadlessWindow StartedWindow(bool decimal) {
    HeadlessWindow window;
    LoadColors(window.State());
    if (decimal) {
        window.form.Select(OptionGroup::NumberStyle, 1);
        RecordingMessageBox box;
        GuardedOptionClick(window.State(), box, OptionGroup::NumberStyle, 1);
    }
    return window;
}

std::optional<std::string> TypeAndTranslate(HeadlessWindow& window, const Panel& panel,
                                            std::span<const std::string_view> texts) {
    int index = 0;
    for (const std::string_view text : texts) {
        window.form.SetText(panel.array, index++, text);
    }
    RecordingMessageBox box;
    // Unstaged: on a failure the window is dropped, so nothing half-changed is ever shown.
    RunReportingOverflow(box, [&] { Translate(window.State(), box, panel.array); });
    return std::move(box.message());
}

std::optional<std::string> TakeCss(HeadlessWindow& window, const SrgbColor& color) {
    RecordingMessageBox box;
    RunReportingOverflow(box, [&] { TakeCssColor(window.State(), color); });
    return std::move(box.message());
}

}  // namespace tintwright::cli
