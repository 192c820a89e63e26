#pragma once
// What the user reads when a command cannot be carried out: the window shows these in its error
// boxes and the command line prints them, both taking them from here.

#include <string_view>

namespace tintwright {

inline constexpr std::string_view kErrorTitle = "Error";

// A value met a limit of its form (OverflowError); the command changed nothing.
inline constexpr std::string_view kOverflowMessage =
    "Overflow: a value is out of range. Nothing was changed.";

// The HTML text, less one leading "#", is not six characters long.
inline constexpr std::string_view kHtmlLengthMessage =
    "There need to be exactly six hexadecimal characters to convert from HTML color. See "
    "documentation for more info.";

// "Pick..." found the color dialog unavailable: it keeps its settings in a private folder inside
// the runtime folder, and there was none to use or make.
inline constexpr std::string_view kColorDialogUnavailableMessage =
    "The color dialog cannot be opened: it needs a private folder for its settings, and no "
    "runtime folder can be used or made (see XDG_RUNTIME_DIR and TMPDIR). Nothing was changed.";

}  // namespace tintwright
