#pragma once
// Qt opens -stylesheet's file while it builds the first widgets: on a FIFO with no writer it
// waits there for good, and where the file is missing or a folder it warns and goes on without
// one. The window program looks at the file first, before Qt starts.

#include <optional>
#include <string>
#include <string_view>

namespace tintwright::app {

// Nothing when `file` is a regular file (or a link to one), else why not, for a one-line message.
std::optional<std::string> StyleSheetFileProblem(std::string_view file);

}  // namespace tintwright::app
