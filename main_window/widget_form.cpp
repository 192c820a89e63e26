#include "main_window/widget_form.h"

#include <QSignalBlocker>
#include <stdexcept>

#include "panels/panel_refresh.h"

namespace tintwright {

std::string WidgetForm::Text(FieldArray array, int index) const {
    return fields_[static_cast<std::size_t>(FieldPosition(array, index))]->text().toStdString();
}

void WidgetForm::SetText(FieldArray array, int index, std::string_view text) {
    fields_[static_cast<std::size_t>(FieldPosition(array, index))]->setText(
        QString::fromUtf8(text));
}

bool WidgetForm::Selected(OptionGroup group, int index) const {
    return Option(group, index).isChecked();
}

void WidgetForm::Select(OptionGroup group, int index) {
    // The buttons of a group are exclusive: checking one clears the other, whose signals are
    // held back as well, so the move reaches no handler.
    const QSignalBlocker first(Option(group, 0));
    const QSignalBlocker second(Option(group, 1));
    Option(group, index).setChecked(true);
}

void WidgetForm::DrawPreview(const Swatch& swatch) {
    swatch_.Draw(swatch);
    const QString line = QString::fromStdString(ContrastLine(swatch));
    contrast_.setText(line);
    swatch_.setAccessibleDescription(line);
}

QRadioButton& WidgetForm::Option(OptionGroup group, int index) const {
    if (index < 0 || index > 1) {
        throw std::out_of_range("no such option button");
    }
    return *options_[static_cast<std::size_t>(group)][static_cast<std::size_t>(index)];
}

}  // namespace tintwright
