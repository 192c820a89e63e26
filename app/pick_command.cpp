#include "app/pick_command.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "app/arguments.h"
#include "app/pick_copy.h"
#include "capture/desktop_pick.h"
#include "platform/process/bounded_teardown.h"
#include "platform/process/runtime_folder.h"
#include "platform/process/termination_signals.h"
#include "platform/session/session_screen_source.h"

namespace tintwright::app {
namespace {

void Tell(const QString& why) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kProgramName.size()), kProgramName.data(),
                 why.toLocal8Bit().constData());
}

// Written whole, or the pick fails: a caller reading a cut line would take the wrong color.
int Printed(const std::string& line) {
    const bool written = std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
    return written && std::fflush(stdout) == 0 ? 0 : kPickFailedStatus;
}

std::string LineOf(const PickOutcome& outcome, PickFormat format) {
    PickedColor picked{std::nullopt, outcome.picked.color};
    if (const std::optional<Pixel> at = outcome.picked.onDesktop) picked.at = {at->x, at->y};
    // The desktop's own picker took it: the line says nothing of a place, standard error why.
    if (!outcome.reason.isEmpty()) Tell(outcome.reason);
    return PickedLine(format, picked);
}

// A pick that took nothing: why, where there is a reason, and the status.
int NothingTaken(const PickOutcome& outcome) {
    if (!outcome.reason.isEmpty()) Tell(outcome.reason);
    return outcome.end == PickEnd::Cancelled ? kPickCancelledStatus : kPickFailedStatus;
}

// The line printed, and the program ends.
void Print(const PickOutcome& outcome, PickFormat format) {
    const int status =
        outcome.end == PickEnd::Taken ? Printed(LineOf(outcome, format)) : NothingTaken(outcome);
    QCoreApplication::exit(status);
}

// The line to the clipboard and to the parent; the program then serves the clipboard until
// another program takes it over.
void Copy(const PickOutcome& outcome, const PickRun& run) {
    if (outcome.end != PickEnd::Taken) {
        const int status = NothingTaken(outcome);
        ReportToParent(run.reportFd, status, {}, false);
        return QCoreApplication::exit(status);
    }
    const std::string line = LineOf(outcome, run.format);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromStdString(line.substr(0, line.size() - 1)));
    QObject::connect(clipboard, &QClipboard::changed, clipboard,
                     [clipboard](QClipboard::Mode mode) {
                         if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
                             QCoreApplication::exit(0);
                     });
    ReportToParent(run.reportFd, 0, line, true);
}

}  // namespace

int RunPick(int argc, char* argv[], const PickRun& run, platform::TerminationSignals& termination) {
    const platform::RuntimeFolder runtime;
    QApplication app(argc, argv);
    termination.EndEventLoopsOnSignal();
    QGuiApplication::setDesktopFileName(QStringLiteral(TINTWRIGHT_APP_ID));
    // The overlays only ever hide; the pick's end ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    int status = kPickCancelledStatus;
    {
        const std::unique_ptr<platform::ScreenSource> screen =
            platform::ScreenSourceOfThisSession();
        DesktopPick pick(*screen, [run](const PickOutcome& outcome) {
            if (run.reportFd < 0) return Print(outcome, run.format);
            Copy(outcome, run);
        });
        // From the event loop, so that an answer at once (an X11 copy) ends a loop that runs.
        QTimer::singleShot(0, &pick, [&pick] { pick.Start({}); });
        status = app.exec();
    }
    platform::BoundApplicationTeardown(status);
    return status;
}

}  // namespace tintwright::app
