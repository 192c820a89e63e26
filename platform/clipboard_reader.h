#pragma once
// The clipboard's color read for a paste. The program that holds the clipboard hands its data
// over when it answers, or never: a read never holds up the window, and its answer comes within
// a bound, from the event loop, or at once where the window system's clipboard answers at once.

#include <functional>
#include <variant>

#include "engine/color_slots.h"

namespace tintwright::platform {

// Why a paste gave no color.
enum class PasteRefusal {
    NoColor,   // the clipboard is empty, or holds neither a color nor a color text
    NoAnswer,  // its owner did not hand its data over within the bound
};

// A paste's outcome: the clipboard's color, or why there is none.
using PasteResult = std::variant<PackedColor, PasteRefusal>;

class ClipboardReader {
  public:
    using Answer = std::function<void(PasteResult)>;

    virtual ~ClipboardReader() = default;
    // Reads the clipboard's color (as ColorFromMimeData takes one) and runs `done` with the
    // outcome exactly once, before this returns or later. A read asked for while one is pending
    // takes its place: the pending one's `done` never runs. Nothing runs once the reader is gone.
    virtual void ReadColor(Answer done) = 0;
};

}  // namespace tintwright::platform
