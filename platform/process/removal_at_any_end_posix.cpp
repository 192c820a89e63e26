#include "platform/process/removal_at_any_end.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <QtGlobal>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace tintwright::platform {
namespace {

// The signals that end the process by default, TerminationSignals' three and those no handler
// can catch left out.
constexpr std::array kEndingSignals = {SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                                       SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGXCPU,
                                       SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS};

// Folders inside the runtime folder go this deep at most (the color dialog's settings are two
// down); deeper ones, made by nobody the program runs, are left rather than recursed into
// without end on a signal handler's stack.
constexpr int kDepth = 8;

// What a signal handler can reach: globals only, set before the folder is armed.
std::array<char, PATH_MAX> armedFolder{};
std::atomic<bool> armed{false};
std::array<struct sigaction, kEndingSignals.size()> before{};
QtMessageHandler earlierHandler = nullptr;

// Removes `name` in the folder `parent`, a file or a folder with everything in it; whether it
// is gone. Only calls a signal handler may make.
bool RemoveEntry(int parent, const char* name, int depth) {
    if (unlinkat(parent, name, 0) == 0) return true;
    if (errno != EISDIR || depth == 0) return false;
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    // An entry removed while the folder is read can hide another from the same read: it is read
    // again from its start until a reading removes nothing.
    for (bool removedAny = true; removedAny;) {
        removedAny = false;
        lseek(folder, 0, SEEK_SET);
        alignas(dirent64) std::array<char, 4096> entries;
        for (ssize_t size; (size = getdents64(folder, entries.data(), entries.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + at);
                at += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
                    continue;
                }
                removedAny = RemoveEntry(folder, entry->d_name, depth - 1) || removedAny;
            }
        }
    }
    close(folder);
    return unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

void RemoveAtExit() { RemoveArmedFolderNow(); }

// Removes the folder, gives the signal back the action it had before and sends it again: once
// this handler returns, the process ends (or the earlier handler, a sanitizer's, reports) as if
// this one had never been there.
void OnEndingSignal(int number) {
    const int savedErrno = errno;
    RemoveArmedFolderNow();
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (kEndingSignals[i] == number) sigaction(number, &before[i], nullptr);
    }
    raise(number);
    errno = savedErrno;
}

// Qt aborts after a fatal message's handler returns: the folder goes first.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) RemoveArmedFolderNow();
    earlierHandler(type, context, message);
}

void Install() {
    std::atexit(RemoveAtExit);
    std::at_quick_exit(RemoveAtExit);
    earlierHandler = qInstallMessageHandler(OnMessage);
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], nullptr, &before[i]);
        if (before[i].sa_handler == SIG_IGN) continue;
        sigaction(kEndingSignals[i], &action, nullptr);
    }
}

}  // namespace

void RemoveOnAnyEnd(const std::string& folder) {
    static std::once_flag installed;
    std::call_once(installed, Install);
    if (folder.empty() || folder.size() >= armedFolder.size()) return;
    RemoveArmedFolderNow();
    folder.copy(armedFolder.data(), folder.size());
    armedFolder[folder.size()] = '\0';
    armed.store(true);
}

void RemoveArmedFolderNow() noexcept {
    if (!armed.exchange(false)) return;
    RemoveEntry(AT_FDCWD, armedFolder.data(), kDepth);
}

}  // namespace tintwright::platform
