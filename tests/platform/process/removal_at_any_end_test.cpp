// The private runtime folder goes however the process ends: exit() (Qt's own on a broken X
// connection), quick_exit() (the bounded teardown's), a fatal Qt message, a crash, a signal sent
// to it, and SIGTERM before any event loop runs. Each end is taken by a child process of the
// test's own, whose folder holds files, a folder, a FIFO and a link to a folder outside it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtGlobal>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "platform/process/runtime_folder.h"
#include "platform/process/termination_signals.h"

namespace tintwright::platform {
namespace {

namespace fs = std::filesystem;

// How the child ended: its exit status, or the signal that ended it.
struct Ending {
    bool bySignal;
    int number;
};

struct Case {
    const char* what;
    std::function<void()> end;  // never returns
    Ending ending;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// A child's bound: should an ending not come, SIGALRM ends it instead, which no case expects.
constexpr unsigned kChildSeconds = 30;

class RemovalAtAnyEndTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        std::string pattern =
            (fs::temp_directory_path() / "removal_at_any_end_test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_TRUE(fs::create_directory(root_ / "tmp"));
        ASSERT_TRUE(fs::create_directory(root_ / "outside"));
        std::ofstream(root_ / "outside" / "kept") << "kept";
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

// Fills the folder as Qt and the color dialog might, and beyond.
void Fill(const fs::path& folder, const fs::path& outside) {
    std::ofstream(folder / "file") << "x";
    fs::create_directories(folder / "dialog" / "deeper");
    std::ofstream(folder / "dialog" / "deeper" / "settings") << "x";
    mkfifo((folder / "fifo").c_str(), 0600);
    fs::create_directory_symlink(outside, folder / "link");
}

TEST_P(RemovalAtAnyEndTest, the_folder_goes) {
    const Case& c = GetParam();
    std::array<int, 2> made{};  // the child tells the folder it made
    ASSERT_EQ(pipe(made.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(kChildSeconds);
        close(made[0]);
        setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        const TerminationSignals termination;
        const RuntimeFolder runtime;
        Fill(runtime.Path(), root_ / "outside");
        const std::string path = runtime.Path() + "\n";
        if (write(made[1], path.data(), path.size()) != static_cast<ssize_t>(path.size())) {
            _exit(100);
        }
        close(made[1]);
        c.end();
        _exit(101);  // the ending did not end it
    }
    close(made[1]);
    std::string path;
    std::array<char, 256> buffer{};
    for (ssize_t n; (n = read(made[0], buffer.data(), buffer.size())) > 0;)
        path.append(buffer.data(), n);
    close(made[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    EXPECT_EQ(path.rfind((root_ / "tmp" / "tintwright-runtime-").string(), 0), 0u) << path;
    if (c.ending.bySignal) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), c.ending.number) << strsignal(WTERMSIG(status));
    } else {
        ASSERT_TRUE(WIFEXITED(status)) << "ended by " << strsignal(WTERMSIG(status));
        EXPECT_EQ(WEXITSTATUS(status), c.ending.number);
    }
    EXPECT_TRUE(fs::is_empty(root_ / "tmp"));
    EXPECT_TRUE(fs::exists(root_ / "outside" / "kept"));
}

INSTANTIATE_TEST_SUITE_P(
    each, RemovalAtAnyEndTest,
    ::testing::Values(Case{"exit", [] { std::exit(1); }, {false, 1}},
                      Case{"quick_exit", [] { std::quick_exit(3); }, {false, 3}},
                      // With SIGABRT at its default, only the message handler can have removed it.
                      Case{"a_fatal_message",
                           [] {
                               std::signal(SIGABRT, SIG_DFL);
                               qFatal("a fatal message");
                           },
                           {true, SIGABRT}},
                      Case{"abort", [] { std::abort(); }, {true, SIGABRT}},
                      // An illegal instruction, a crash no sanitizer takes for its own.
                      Case{"a_crash", [] { __builtin_trap(); }, {true, SIGILL}},
                      Case{"SIGQUIT", [] { raise(SIGQUIT); }, {true, SIGQUIT}},
                      Case{
                          "SIGTERM_before_any_event_loop", [] { raise(SIGTERM); }, {true, SIGTERM}},
                      Case{"SIGHUP_before_any_event_loop", [] { raise(SIGHUP); }, {true, SIGHUP}}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.what); });

}  // namespace
}  // namespace tintwright::platform
