#include "main_window/qt/select_all_text.h"

#include <QLineEdit>

namespace tintwright {

void SelectAllText(QLineEdit& box) { box.setSelection(0, static_cast<int>(box.text().size())); }

}  // namespace tintwright
