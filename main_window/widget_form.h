#pragma once
// The main window's widgets seen as a PanelForm, so that every color handler runs on the
// window exactly as it runs on the headless form. Reads and writes touch the widgets only:
// setting a text or a selection from here runs no handler.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "main_window/preview_swatch.h"
#include "panels/field_index.h"
#include "panels/panel_form.h"

namespace tintwright {

class WidgetForm final : public PanelForm {
  public:
    using Fields = std::array<QLineEdit*, kFieldTotal>;
    using Options = std::array<std::array<QRadioButton*, 2>, 2>;  // by OptionGroup, then index

    // `contrast` is the line under the panels that tells the contrast of each preview drawn.
    WidgetForm(const Fields& fields, const Options& options, PreviewSwatch& swatch,
               QLabel& contrast)
        : fields_(fields), options_(options), swatch_(swatch), contrast_(contrast) {}

    std::string Text(FieldArray array, int index) const override;
    void SetText(FieldArray array, int index, std::string_view text) override;
    bool Selected(OptionGroup group, int index) const override;
    void Select(OptionGroup group, int index) override;
    SwatchArea PreviewArea() const override { return swatch_.InnerArea(); }
    // The swatch, and its contrast in the line under the panels and in the swatch's description.
    void DrawPreview(const Swatch& swatch) override;

  private:
    QRadioButton& Option(OptionGroup group, int index) const;

    Fields fields_;
    Options options_;
    PreviewSwatch& swatch_;
    QLabel& contrast_;
};

}  // namespace tintwright
