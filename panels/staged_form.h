#pragma once
// A view of a form that keeps every change to itself until Commit: field writes, the preview
// and option moves are buffered; reads see the buffered value, or the form's own where nothing
// is buffered. Commit writes only the fields whose text really changed, so the window keeps the
// cursor and selection of every field left as it was.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "panels/field_index.h"
#include "panels/panel_form.h"

namespace tintwright {

class StagedForm final : public PanelForm {
  public:
    explicit StagedForm(PanelForm& base) : base_(base) {}

    std::string Text(FieldArray array, int index) const override;
    void SetText(FieldArray array, int index, std::string_view text) override;
    bool Selected(OptionGroup group, int index) const override;
    void Select(OptionGroup group, int index) override;
    SwatchArea PreviewArea() const override { return base_.PreviewArea(); }
    void DrawPreview(const Swatch& swatch) override { preview_ = swatch; }

    void Commit();

  private:
    PanelForm& base_;
    std::array<std::optional<std::string>, kFieldTotal> texts_;
    std::array<std::optional<int>, 2> selected_;  // by OptionGroup
    std::optional<Swatch> preview_;
};

}  // namespace tintwright
