#include "main_window/qt/select_all_text.h"

#include <QLineEdit>

namespace tintwright {

void SelectAllText(QLineEdit& box) { box.selectAll(); }

}  // namespace tintwright
