#pragma once
// Qt and the libraries it loads keep sockets and locks in the session's runtime folder
// (XDG_RUNTIME_DIR). The program uses the session's folder only when it is the user's own: a
// directory, not a symbolic link, owned by the user and open to nobody else (mode 0700). Where
// the session names none, or one that is missing, another user's or open to others (common under
// su and sudo), Qt would warn and make a folder of its own in the temporary folder, or make the
// missing one, and leave it. The program gives Qt a private folder instead, made before Qt starts
// and removed with everything in it when the program ends. A Wayland display named relative to
// the session's folder is first named by its full path, so that the connection is not lost; the
// per-user bus in that folder has been named by its full path already (UseOnlyARunningSessionBus,
// session_bus.h, runs first). The private folder is made in the temporary folder TMPDIR names,
// or where that cannot hold it (missing, not writable), in the system's one, which then becomes
// the temporary folder Qt knows too. It goes however the program ends (removal_at_any_end.h).
// Where no private folder can be made even there, the program names no runtime folder at all,
// and Qt can make none in the temporary folder where this one failed.

#include <string>

namespace tintwright::platform {

class RuntimeFolder {
  public:
    // `systemTemporary` is the temporary folder taken where TMPDIR's cannot hold the private one.
    explicit RuntimeFolder(const std::string& systemTemporary = "/tmp");
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    // The folder the program uses, the session's or its own, the user's alone either way; empty
    // when there is none.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    bool made_ = false;  // the program's own, removed at the end
};

}  // namespace tintwright::platform
