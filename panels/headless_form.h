#pragma once
// The main window's fields, option groups and swatch held in memory, for the command line and
// the tests. A plain value: copying a form copies the whole window state.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color_slots.h"
#include "engine/short_copy.h"
#include "panels/color_state.h"
#include "panels/field_index.h"
#include "panels/panel_form.h"

namespace tintwright {

// The fields' texts, by field position. Each is held in place up to kHeldBytes (every text the
// refresh writes for a value below a billion, nearly every typed one), a longer one on the heap:
// copying a form, which the command line's batch does for every line, then copies one block of
// bytes and allocates nothing.
class FieldTexts {
  public:
    std::string_view operator[](std::size_t field) const {
        const Held& held = held_[field];
        return held.size == kLonger ? std::string_view(longer_[field])
                                    : std::string_view(held.bytes.data(), held.size);
    }
    // Inline for the common case, a text that fits where no field holds a longer one: the
    // refresh writes every field's text each time it runs.
    void Set(std::size_t field, std::string_view text) {
        if (text.size() > kHeldBytes || !longer_.empty()) return SetAny(field, text);
        CopyText(text, held_[field].bytes.data());
        held_[field].size = static_cast<std::uint8_t>(text.size());
    }

    friend bool operator==(const FieldTexts& a, const FieldTexts& b);

  private:
    void SetAny(std::size_t field, std::string_view text);

    static constexpr std::size_t kHeldBytes = 23;            // each slot of 24 bytes with its size
    static constexpr std::uint8_t kLonger = kHeldBytes + 1;  // the text is in longer_
    struct Held {
        std::array<char, kHeldBytes> bytes;
        std::uint8_t size = 0;
    };
    std::array<Held, kFieldTotal> held_{};
    std::vector<std::string> longer_;  // by field, made for the first text that is not held
};

class HeadlessForm final : public PanelForm {
  public:
    // As the window stands before its start-up: design-time texts ("RGB1" ...), the first option
    // of each group selected, nothing drawn, and Picture1's inner area of 1755 x 1395 twips.
    HeadlessForm();

    std::string Text(FieldArray array, int index) const override;
    void SetText(FieldArray array, int index, std::string_view text) override {
        texts_.Set(static_cast<std::size_t>(FieldPosition(array, index)), text);
    }
    bool Selected(OptionGroup group, int index) const override;
    void Select(OptionGroup group, int index) override;
    SwatchArea PreviewArea() const override { return kPreviewArea; }
    void DrawPreview(const Swatch& swatch) override { preview_ = swatch; }

    // Every field's text by its position (field_index.h), for callers that print them all.
    const FieldTexts& Texts() const { return texts_; }
    // Reads without a copy, for callers that only print the text; valid until the next write.
    std::string_view TextView(FieldArray array, int index) const {
        return texts_[static_cast<std::size_t>(FieldPosition(array, index))];
    }
    const std::optional<Swatch>& LastPreview() const { return preview_; }

    friend bool operator==(const HeadlessForm& a, const HeadlessForm& b) {
        return a.texts_ == b.texts_ && a.selected_ == b.selected_ && a.preview_ == b.preview_;
    }

  private:
    FieldTexts texts_;
    std::array<int, 2> selected_{0, 0};                          // by OptionGroup
    static constexpr SwatchArea kPreviewArea{1755.0f, 1395.0f};  // Picture1's inner area
    std::optional<Swatch> preview_;
};

// A main window in memory, its form and its slots together, for the command line and the tests:
// a plain value, so copying it copies the whole color state.
struct HeadlessWindow {
    HeadlessForm form;
    ColorSlots colorSlots{};

    ColorState State() { return {form, colorSlots}; }
};

}  // namespace tintwright
