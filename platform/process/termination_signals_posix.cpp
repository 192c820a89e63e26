#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>

#include "platform/process/removal_at_any_end.h"
#include "platform/process/termination_signals.h"

namespace tintwright::platform {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// One set for the process: a signal handler can reach nothing but globals.
volatile std::sig_atomic_t caughtSignal = 0;
std::array<int, 2> wakeUp = {-1, -1};  // [0] read by the event loop, [1] written by the handler
std::array<bool, kSignals.size()> handled = {};  // which of kSignals have the handler
// Set once an event loop runs and watches the socket. Before, nothing would ever read it: a start
// that hangs (a session bus that never answers, a file that blocks on opening) would ignore the
// signal for good.
std::atomic<bool> loopWatches{false};

void OnSignal(int number) {
    const int savedErrno = errno;
    if (!loopWatches.load()) {
        // Nothing but the runtime folder exists yet that must go: it goes, and the signal ends
        // the program at once, by its default action, once this handler returns.
        RemoveArmedFolderNow();
        std::signal(number, SIG_DFL);
        raise(number);
        errno = savedErrno;
        return;
    }
    if (caughtSignal == 0) caughtSignal = number;
    const char byte = 1;
    // Non-blocking: once the socket is full the loop is woken already.
    [[maybe_unused]] const ssize_t written = write(wakeUp[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wakeUp.data()) != 0) {
        return;  // the signals keep their default: the program ends at once, as before
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        // A signal the program was started ignoring (SIGHUP under nohup) stays ignored.
        struct sigaction before {};
        sigaction(kSignals[i], nullptr, &before);
        if (before.sa_handler == SIG_IGN) continue;
        handled[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (handled[i]) sigaction(kSignals[i], &action, nullptr);
        handled[i] = false;
    }
    for (int& end : wakeUp) {
        if (end >= 0) close(end);
        end = -1;
    }
    loopWatches.store(false);
}

void TerminationSignals::EndEventLoopsOnSignal() {
    if (wakeUp[0] < 0) return;
    // A child of the application, so that it goes before the event dispatcher does.
    auto* notifier =
        new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        std::array<char, 64> drained{};
        while (read(wakeUp[0], drained.data(), drained.size()) > 0) {
        }
        // exit, not quit: quit would first ask each window to close, and the main window
        // answers that with the closing question.
        // The status a shell shows for a process ended by that signal.
        QCoreApplication::exit(128 + caughtSignal);
    });
    // Run by the first event loop that dispatches anything, the one that watches the socket.
    QTimer::singleShot(0, notifier, [] { loopWatches.store(true); });
}

void TerminationSignals::EndByCaughtSignal() const {
    const int number = caughtSignal;
    if (number == 0) return;
    std::signal(number, SIG_DFL);
    std::raise(number);
}

}  // namespace tintwright::platform
