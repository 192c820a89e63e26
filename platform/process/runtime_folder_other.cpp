#include <filesystem>
#include <system_error>

#include "platform/process/runtime_folder.h"

namespace tintwright::platform {

// Only the freedesktop platforms have a runtime folder; on Windows and macOS the temporary
// folder is the user's own and serves instead.
RuntimeFolder::RuntimeFolder(const std::string& /*systemTemporary*/) {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (!error) path_ = temporary.string();
}

RuntimeFolder::~RuntimeFolder() = default;

}  // namespace tintwright::platform
