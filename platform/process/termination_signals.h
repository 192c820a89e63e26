#pragma once
// SIGTERM, SIGINT and SIGHUP are the system ending the program, not the user closing its window:
// each ends every running event loop at once, a modal dialog's nested one included, without the
// closing question, so that the program unwinds and removes what it made on the way. Once it
// has, the program ends by that signal, as it would have without a handler. The handler only
// writes to a socket that the event loop watches, which is all a signal handler may safely do.
// Until an event loop runs to watch it, a signal ends the program at once instead: the runtime
// folder goes (removal_at_any_end.h), then the signal takes its default action. A start that
// hangs, in Qt's wait for a session bus that never answers say, still ends when told to.

namespace tintwright::platform {

class TerminationSignals {
  public:
    // From here on the signals are caught and kept; made before anything that must be removed.
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Once the application exists: a signal caught once its first event loop runs ends its
    // event loops.
    void EndEventLoopsOnSignal();

    // After everything is cleaned up: ends the process by the signal caught, if one was.
    void EndByCaughtSignal() const;
};

}  // namespace tintwright::platform
