#include "platform/qt/qt_bell.h"

#include <QApplication>

namespace tintwright::platform {

void QtBell::Ring() { QApplication::beep(); }

}  // namespace tintwright::platform
