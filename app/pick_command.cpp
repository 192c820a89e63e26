#include "app/pick_command.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "app/arguments.h"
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

int StatusOf(const PickOutcome& outcome, PickFormat format) {
    switch (outcome.end) {
        case PickEnd::Taken: {
            const Pixel at = outcome.picked.onDesktop;
            return Printed(
                PickedLine(format, {PickedColor::Place{at.x, at.y}, outcome.picked.color}));
        }
        case PickEnd::Cancelled:
            if (!outcome.reason.isEmpty()) Tell(outcome.reason);
            return kPickCancelledStatus;
        case PickEnd::Failed:
            Tell(outcome.reason);
            return kPickFailedStatus;
    }
    return kPickFailedStatus;
}

}  // namespace

int RunPick(int argc, char* argv[], PickFormat format, platform::TerminationSignals& termination) {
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
        DesktopPick pick(*screen, [format](PickOutcome outcome) {
            QCoreApplication::exit(StatusOf(outcome, format));
        });
        // From the event loop, so that an answer at once (an X11 copy) ends a loop that runs.
        QTimer::singleShot(0, &pick, [&pick] { pick.Start({}); });
        status = app.exec();
    }
    platform::BoundApplicationTeardown(status);
    return status;
}

}  // namespace tintwright::app
