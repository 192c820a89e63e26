/*
 * Looks at a style sheet path with stat, which follows links and never opens the file, so a FIFO
 * cannot block it.
 */
#include "app/style_sheet_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tintwright::app {

std::optional<std::string> StyleSheetFileProblem(std::string_view file) {
    const std::string path(file);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return "cannot read the style sheet \"" + path + "\": " + std::strerror(errno);
    }
    if (!S_ISREG(info.st_mode)) return "the style sheet \"" + path + "\" is not a regular file";
    return std::nullopt;
}

}  // namespace tintwright::app
