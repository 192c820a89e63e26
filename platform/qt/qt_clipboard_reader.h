#pragma once
// The clipboard read through Qt's own clipboard, where Qt's read does not wait on the clipboard's
// owner for long (Qt's platforms other than X11): it answers at once.

#include "platform/clipboard_reader.h"

namespace tintwright::platform {

class QtClipboardReader : public ClipboardReader {
  public:
    void ReadColor(Answer done) override;
};

}  // namespace tintwright::platform
