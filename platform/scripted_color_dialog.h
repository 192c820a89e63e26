#pragma once
// A color dialog for tests: "the dialog returns this color" (or is cancelled), may change custom
// colors in place as a user would, and records every record it was shown.

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/color_dialog.h"

namespace tintwright::platform {

class ScriptedColorDialog : public ColorDialog {
  public:
    struct Seen {
        PackedColor rgbResult;
        int flags;
        bool hasCustomColors;
        CustomColors customColors;  // as the dialog found them, before any scripted change
    };

    // The next use accepts `color`; with nothing scripted a use is cancelled.
    void SetNextColor(PackedColor color) { answers_.emplace_back(color); }
    void SetNextCancel() { answers_.emplace_back(std::nullopt); }

    // Every later use sets custom color `index` to `color` while the dialog is open.
    void ChangeCustomColor(int index, PackedColor color) { changes_.emplace_back(index, color); }

    int ChooseColor(ChooseColorRecord& record) override {
        Seen seen{record.rgbResult, record.flags, record.custColors != nullptr, {}};
        if (record.custColors != nullptr) {
            seen.customColors = *record.custColors;
            for (const auto& [index, color] : changes_) {
                record.custColors->at(static_cast<std::size_t>(index)) = color;
            }
        }
        seen_.push_back(seen);
        std::optional<PackedColor> answer;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        if (!answer) return 0;
        record.rgbResult = *answer;
        return 1;
    }

    const std::vector<Seen>& seen() const { return seen_; }

  private:
    std::deque<std::optional<PackedColor>> answers_;
    std::vector<std::pair<int, PackedColor>> changes_;
    std::vector<Seen> seen_;
};

}  // namespace tintwright::platform
