#pragma once
// A clipboard reader for tests: each read waits until the test answers it, as an owner of the
// clipboard answers when it will, or never.

#include <utility>

#include "platform/clipboard_reader.h"

namespace tintwright::platform {

class ScriptedClipboardReader : public ClipboardReader {
  public:
    void ReadColor(Answer done) override {
        pending_ = std::move(done);
        ++reads_;
    }

    bool Pending() const { return static_cast<bool>(pending_); }
    int reads() const { return reads_; }
    // The pending read's outcome; false when none is pending.
    bool Reply(PasteResult result) {
        if (!pending_) return false;
        std::exchange(pending_, nullptr)(result);
        return true;
    }

  private:
    Answer pending_;
    int reads_ = 0;
};

}  // namespace tintwright::platform
