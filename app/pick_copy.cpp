/*
 * Splits the process in two and carries the pick's result between them over a pipe. The report is
 * one status byte and then the line to print; its end is marked by the closing of the pipe, not by
 * a length. SplitForCopy reads it in the parent, ReportToParent writes it in the child. An empty
 * report means that the child ended first, and EndLikeChild then takes over its exit status or
 * signal.
 */
#include "app/pick_copy.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "app/pick_command.h"

namespace tintwright::app {
namespace {

constexpr std::array<int, 3> kForwarded = {SIGTERM, SIGINT, SIGHUP};

// The child a signal goes on to: a handler reaches nothing but globals.
volatile pid_t child = -1;

// Interrupts other code: kill may change errno, which the loops below test right after a call. The
// check keeps out -1, which kill takes as every process it may signal.
void Forward(int number) {
    const int savedErrno = errno;
    if (child > 0) kill(child, number);
    errno = savedErrno;
}

void ForwardSignals() {
    struct sigaction action {};
    action.sa_handler = Forward;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the read wakes, and goes on reading.
    for (const int number : kForwarded) sigaction(number, &action, nullptr);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The child said nothing: it ended before reporting. The parent ends as it did.
int EndLikeChild(pid_t pid) {
    int wait = 0;
    while (waitpid(pid, &wait, 0) < 0) {
        if (errno != EINTR) return kPickFailedStatus;
    }
    if (WIFSIGNALED(wait)) {
        // Forward may be installed for this signal, so the default action is restored before
        // raising it.
        std::signal(WTERMSIG(wait), SIG_DFL);
        std::raise(WTERMSIG(wait));
    }
    return WIFEXITED(wait) ? WEXITSTATUS(wait) : kPickFailedStatus;
}

}  // namespace

CopySplit SplitForCopy() {
    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        std::perror("tintwright: cannot make the pipe for --copy");
        return {false, kPickFailedStatus, -1};
    }
    // Text still buffered would be copied by fork and could be written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("tintwright: cannot start the process that keeps the clipboard");
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return {false, kPickFailedStatus, -1};
    }
    if (pid == 0) {
        close(pipeEnds[0]);
        return {true, 0, pipeEnds[1]};
    }
    // While the parent held a write end itself, read would never report the end and the loop below
    // would not finish.
    close(pipeEnds[1]);
    child = pid;
    ForwardSignals();
    std::string report;
    std::array<char, 256> chunk{};
    for (;;) {
        const ssize_t got = read(pipeEnds[0], chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        report.append(chunk.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    if (report.empty()) return {false, EndLikeChild(pid), -1};
    const int status = static_cast<unsigned char>(report[0]);
    // A pick that took nothing sends only the status byte; writing zero characters succeeds, so
    // that status is kept.
    const bool printed = WriteAll(STDOUT_FILENO, report.data() + 1, report.size() - 1);
    return {false, printed ? status : kPickFailedStatus, -1};
}

void ReportToParent(int reportFd, int status, const std::string& line, bool detach) {
    // Comes before the report, because the parent may exit as soon as the pipe closes.
    if (detach) {
        std::fflush(nullptr);
        const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null >= 0) {
            for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, fd);
            close(null);
        }
    }
    const std::string report = std::string(1, static_cast<char>(status)) + line;
    WriteAll(reportFd, report.data(), report.size());
    close(reportFd);
}

}  // namespace tintwright::app
