#pragma once
// What the user is told when a copy of the desktop brought no picture, in one sentence: the
// capture window shows it in a message box, the pick from the command line on standard error.

#include <QSize>
#include <QString>

#include "platform/screen_source.h"

namespace tintwright {

// The sentence for a grab that brought no picture.
QString GrabFailureText(const platform::ScreenGrab& shot);
// The reason for a copy that arrived but is too large to hold.
QString TooLargeReason(QSize size);

}  // namespace tintwright
