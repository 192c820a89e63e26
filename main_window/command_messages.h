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

}  // namespace tintwright
