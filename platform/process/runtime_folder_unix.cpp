#include "platform/process/runtime_folder_unix.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/process/removal_at_any_end.h"
#include "platform/process/runtime_folder.h"
#include "platform/wayland/wayland_session.h"

namespace tintwright::platform {
namespace {

// The only mode a runtime folder may have: the user's alone.
constexpr mode_t kPrivateMode = 0700;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A folder of the program's own in `temporary`; empty when none can be made there.
std::string MakePrivateFolderIn(const std::string& temporary) {
    const std::string pattern = temporary + "/tintwright-runtime-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes it with kPrivateMode.
    if (mkdtemp(name.data()) == nullptr) return {};
    return name.data();
}

// A folder of the program's own in the temporary folder, as TMPDIR names it (where Qt would have
// put its own), else in the system's. Where TMPDIR's cannot hold it, TMPDIR names the system's
// from then on, for Qt too: Qt's temporary files go where they can be made, and should no folder
// be made even there, Qt's attempt at a runtime folder of its own fails there as well, rather
// than land beside the unusable name (as root, /runtime-root at the filesystem's root for a
// TMPDIR that does not exist). Empty when none can be made.
std::string MakePrivateFolder(const std::string& systemTemporary) {
    const std::string temporary = Variable("TMPDIR");
    if (!temporary.empty() && temporary != systemTemporary) {
        if (std::string made = MakePrivateFolderIn(temporary); !made.empty()) return made;
        setenv("TMPDIR", systemTemporary.c_str(), 1);
    }
    return MakePrivateFolderIn(systemTemporary);
}

// The Wayland display libwayland would look for in `folder` (WAYLAND_DISPLAY, or wayland-0 in a
// Wayland session that names none), named by its full path instead.
void NameWaylandDisplayInFull(const std::string& folder) {
    if (folder.empty() || folder.front() != '/' || !Variable("WAYLAND_SOCKET").empty()) return;
    std::string display = Variable("WAYLAND_DISPLAY");
    if (display.empty()) {
        if (!InWaylandSession()) return;
        display = "wayland-0";
    }
    if (display.front() == '/') return;
    setenv("WAYLAND_DISPLAY", (folder + "/" + display).c_str(), 1);
}

}  // namespace

bool UsableRuntimeFolder(const std::string& path, uid_t user) {
    struct stat info {};
    return !path.empty() && path.front() == '/' && lstat(path.c_str(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == user && (info.st_mode & 07777) == kPrivateMode;
}

RuntimeFolder::RuntimeFolder(const std::string& systemTemporary) {
    const std::string session = Variable("XDG_RUNTIME_DIR");
    if (UsableRuntimeFolder(session, geteuid())) {
        path_ = session;
        return;
    }
    NameWaylandDisplayInFull(session);
    path_ = MakePrivateFolder(systemTemporary);
    made_ = !path_.empty();
    if (made_) {
        RemoveOnAnyEnd(path_);
        setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
}

RuntimeFolder::~RuntimeFolder() {
    if (!made_) return;
    RemoveArmedFolderNow();
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace tintwright::platform
