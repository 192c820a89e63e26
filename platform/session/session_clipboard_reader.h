#pragma once
// The clipboard reader this session pastes with: the program's own X11 read where Qt runs on X11
// (Qt's own read waits there on an owner that never answers), Qt's clipboard elsewhere. Made
// once Qt has started.

#include <memory>

#include "platform/clipboard_reader.h"

namespace tintwright::platform {

std::unique_ptr<ClipboardReader> ClipboardReaderOfThisSession();

}  // namespace tintwright::platform
