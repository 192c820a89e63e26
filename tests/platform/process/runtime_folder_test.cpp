// The runtime folder the program uses: the session's only when it is the user's own, else a
// private one that goes at the end, the Wayland display and the per-user bus named by their full
// paths first; none at all where no private one can be made.

#include "platform/process/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/process/runtime_folder_unix.h"
#include "platform/process/session_bus.h"

namespace tintwright::platform {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "<unset>";
}

void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

// A folder of the test's own, with a temporary folder inside it that TMPDIR names.
class RuntimeFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        outerTemporary_ = std::getenv("TMPDIR") != nullptr
                              ? std::optional<std::string>(std::getenv("TMPDIR"))
                              : std::nullopt;
        std::string pattern = (fs::temp_directory_path() / "runtime_folder_test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_TRUE(fs::create_directory(root_ / "tmp"));
        Set("TMPDIR", (root_ / "tmp").string());
        for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                                 "DBUS_SESSION_BUS_ADDRESS"}) {
            unsetenv(name);
        }
    }
    void TearDown() override {
        fs::remove_all(root_);
        Set("TMPDIR", outerTemporary_);
    }

    // A folder `name` of the test's with `mode`.
    std::string Folder(const char* name, mode_t mode) {
        const fs::path folder = root_ / name;
        EXPECT_EQ(mkdir(folder.c_str(), 0700), 0);
        EXPECT_EQ(chmod(folder.c_str(), mode), 0);
        return folder.string();
    }

    std::vector<std::string> InTemporaryFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_ / "tmp")) {
            names.push_back(entry.path().string());
        }
        return names;
    }

    fs::path root_;
    std::optional<std::string> outerTemporary_;  // the run's own TMPDIR, put back after each
};

TEST_F(RuntimeFolderTest, the_users_own_folder_is_the_sessions) {
    const std::string own = Folder("own", 0700);
    Set("XDG_RUNTIME_DIR", own);
    Set("WAYLAND_DISPLAY", "wayland-1");
    {
        const RuntimeFolder runtime;
        EXPECT_EQ(runtime.Path(), own);
        EXPECT_EQ(Variable("XDG_RUNTIME_DIR"), own);
        EXPECT_EQ(Variable("WAYLAND_DISPLAY"), "wayland-1");
        EXPECT_TRUE(InTemporaryFolder().empty());
    }
    EXPECT_EQ(Variable("XDG_RUNTIME_DIR"), own);
    EXPECT_TRUE(fs::is_directory(own));
}

// Each session folder the program must not use, and the Wayland display it then names.
struct Unusable {
    const char* what;
    const char* session;  // @ the test's folder; nullptr: unset
    const char* display;  // WAYLAND_DISPLAY; nullptr: unset
    const char* sessionType;
    const char* displayAfter;
};

class UnusableFolderTest : public RuntimeFolderTest,
                           public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableFolderTest, a_private_folder_instead_gone_at_the_end) {
    const Unusable& c = GetParam();
    Folder("open", 0755);
    Folder("shared", 0770);
    Folder("own", 0700);
    fs::create_directory_symlink(root_ / "own", root_ / "link");
    fs::create_directory(root_ / "sticky");
    chmod((root_ / "sticky").c_str(), 01700);
    {
        std::FILE* file = std::fopen((root_ / "file").c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    const auto placed = [this](const char* text) -> std::optional<std::string> {
        if (text == nullptr) return std::nullopt;
        std::string value = text;
        if (const auto at = value.find('@'); at != std::string::npos) {
            value.replace(at, 1, root_.string());
        }
        return value;
    };
    Set("XDG_RUNTIME_DIR", placed(c.session));
    Set("WAYLAND_DISPLAY", placed(c.display));
    Set("XDG_SESSION_TYPE", placed(c.sessionType));
    std::string made;
    {
        const RuntimeFolder runtime;
        made = runtime.Path();
        EXPECT_EQ(InTemporaryFolder(), std::vector<std::string>{made});
        EXPECT_EQ(made.rfind((root_ / "tmp" / "tintwright-runtime-").string(), 0), 0u) << made;
        EXPECT_EQ(Variable("XDG_RUNTIME_DIR"), made);
        EXPECT_TRUE(UsableRuntimeFolder(made, geteuid()));
        EXPECT_EQ(Variable("WAYLAND_DISPLAY"), placed(c.displayAfter).value_or("<unset>"));
    }
    EXPECT_TRUE(InTemporaryFolder().empty());
    EXPECT_EQ(Variable("XDG_RUNTIME_DIR"), "<unset>");
    EXPECT_FALSE(fs::exists(root_ / "missing"));
}

INSTANTIATE_TEST_SUITE_P(
    each, UnusableFolderTest,
    ::testing::Values(Unusable{"unset", nullptr, "wayland-1", nullptr, "wayland-1"},
                      Unusable{"missing", "@/missing", "wayland-1", nullptr, "@/missing/wayland-1"},
                      Unusable{"mode 0755", "@/open", "wayland-1", nullptr, "@/open/wayland-1"},
                      Unusable{"mode 0770", "@/shared", "wayland-1", nullptr, "@/shared/wayland-1"},
                      Unusable{"mode 1700", "@/sticky", "wayland-1", nullptr, "@/sticky/wayland-1"},
                      Unusable{"a symbolic link to the user's own", "@/link", "wayland-1", nullptr,
                               "@/link/wayland-1"},
                      Unusable{"a file", "@/file", nullptr, nullptr, nullptr},
                      Unusable{"a relative path", "own", "wayland-1", nullptr, "wayland-1"},
                      Unusable{"the display named in full already", "@/open",
                               "/run/elsewhere/wayland-2", nullptr, "/run/elsewhere/wayland-2"},
                      Unusable{"a Wayland session with no display named", "@/open", nullptr,
                               "wayland", "@/open/wayland-0"},
                      Unusable{"an X11 session with no display named", "@/open", nullptr, "x11",
                               nullptr}),
    [](const ::testing::TestParamInfo<Unusable>& row) {
        std::string name = row.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(RuntimeFolderTest, another_users_folder_is_not_usable) {
    const std::string own = Folder("own", 0700);
    EXPECT_TRUE(UsableRuntimeFolder(own, geteuid()));
    EXPECT_FALSE(UsableRuntimeFolder(own, geteuid() + 1));
}

// A temporary folder that cannot hold the private one (missing, not a folder, not writable even
// by root): the system's temporary folder takes its place, for Qt too. A stand-in for the
// system's (the program's is /tmp) keeps the test's folders its own.
TEST_F(RuntimeFolderTest, the_system_temporary_folder_where_tmpdir_cannot_hold_it) {
    const std::string system = Folder("system", 0755);
    for (const std::string& unusable :
         std::vector<std::string>{(root_ / "no such folder").string(), (root_ / "file").string(),
                                  "/proc/self/nonexistent", "/proc"}) {
        SCOPED_TRACE(unusable);
        std::ofstream(root_ / "file") << "x";
        Set("XDG_RUNTIME_DIR", std::nullopt);
        Set("TMPDIR", unusable);
        {
            const RuntimeFolder runtime(system);
            EXPECT_EQ(runtime.Path().rfind(system + "/tintwright-runtime-", 0), 0u)
                << runtime.Path();
            EXPECT_TRUE(UsableRuntimeFolder(runtime.Path(), geteuid()));
            EXPECT_EQ(Variable("XDG_RUNTIME_DIR"), runtime.Path());
            EXPECT_EQ(Variable("TMPDIR"), system);
        }
        EXPECT_TRUE(fs::is_empty(system));
    }
}

TEST_F(RuntimeFolderTest, none_where_no_private_folder_can_be_made) {
    Set("XDG_RUNTIME_DIR", Folder("open", 0755));
    Set("TMPDIR", (root_ / "no such folder").string());
    Set("WAYLAND_DISPLAY", "wayland-1");
    const std::string system = (root_ / "no system folder either").string();
    const RuntimeFolder runtime(system);
    EXPECT_EQ(runtime.Path(), "");
    // Qt, told of none, makes none in the temporary folder where this one failed.
    EXPECT_EQ(Variable("XDG_RUNTIME_DIR"), "<unset>");
    EXPECT_EQ(Variable("TMPDIR"), system);
    EXPECT_EQ(Variable("WAYLAND_DISPLAY"), (root_ / "open" / "wayland-1").string());
}

// The per-user bus of a session folder open to others stays reachable: the bus is settled first,
// by its full path.
TEST_F(RuntimeFolderTest, the_per_user_bus_is_named_in_full_before) {
    const std::string open = Folder("open", 0755);
    const std::string bus = open + "/bus";
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(bus.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, bus.c_str(), bus.size() + 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    Set("XDG_RUNTIME_DIR", open);
    UseOnlyARunningSessionBus();
    {
        const RuntimeFolder runtime;
        EXPECT_NE(runtime.Path(), open);
        EXPECT_EQ(Variable("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + bus);
    }
    close(listening);
}

}  // namespace
}  // namespace tintwright::platform
