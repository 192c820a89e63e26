// The window program: the main window on the Qt services, nothing read from or written to disk.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/arguments.h"
#include "app/pick_command.h"
#include "app/pick_copy.h"
#include "app/style_sheet_file.h"
#include "panels/about_texts.h"

#include "main_window/main_form.h"
#include "platform/process/bounded_teardown.h"
#include "platform/process/display_check.h"
#include "platform/process/runtime_folder.h"
#include "platform/process/session_bus.h"
#include "platform/process/termination_signals.h"
#include "platform/qt/qt_bell.h"
#include "platform/qt/qt_color_dialog.h"
#include "platform/qt/qt_first_frame.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_window_order.h"
#include "platform/session/session_screen_source.h"

namespace {

// Runs the main window and returns the event loop's status. Destruction goes backwards through the
// declarations: `runtime` outlives the application and the color dialog that is given its path,
// and the inner block ends the form and its services while the QApplication still exists, as
// widgets need.
int Run(int argc, char* argv[], tintwright::platform::TerminationSignals& termination) {
    const tintwright::platform::RuntimeFolder runtime;
    QApplication app(argc, argv);
    termination.EndEventLoopsOnSignal();
    QGuiApplication::setDesktopFileName(QStringLiteral(TINTWRIGHT_APP_ID));

    int status = 0;
    {
        tintwright::platform::QtMessageBox messages;
        tintwright::platform::QtWindowOrder windowOrder;
        tintwright::platform::QtColorDialog colorDialog(runtime.Path());
        const std::unique_ptr<tintwright::platform::ScreenSource> screen =
            tintwright::platform::ScreenSourceOfThisSession();
        tintwright::platform::QtBell bell;
        tintwright::MainForm form({messages, windowOrder, colorDialog, *screen, bell});
        // The form is built from these services, so they can learn their owner only once it
        // exists. Declared last, it is destroyed before them.
        messages.SetOwner(&form);
        colorDialog.SetOwner(&form);
        // The icon needs the SVG plugin and its library: the window shows first.
        tintwright::platform::AfterFirstFrame(form, [] {
            QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tintwright.svg")));
        });
        form.show();
        status = app.exec();
    }
    tintwright::platform::BoundApplicationTeardown(status);
    return status;
}

// Writes the text to standard output; 0 when it went out whole.
int Print(const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // The text may still sit in stdout's buffer, so a full disk can show only at the flush;
    // without that test a lost text would end with 0.
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

// Goes from what needs least to what needs most: arguments, style sheet, display, and only then a
// QApplication, made in Run or RunPick. Failures found on the way end with their own message and
// status.
int main(int argc, char* argv[]) {
    namespace app = tintwright::app;
    // With an argc of 0 there is no program name to skip and the range is empty. The views point
    // into argv's strings, so the values in `line` hold until main returns.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const app::CommandLine line = app::ReadCommandLine(args);
    switch (line.request) {
        case app::Request::Help:
            return Print(app::UsageText());
        case app::Request::Version:
            return Print(tintwright::VersionLine(app::kProgramName));
        case app::Request::WrongUsage:
            std::fputs(tintwright::WrongUsageText(app::kProgramName, line.problem).c_str(), stderr);
            return tintwright::kWrongUsageStatus;
        case app::Request::Window:
        case app::Request::Pick:
            break;
    }
    if (line.styleSheet) {
        if (const std::optional<std::string> problem =
                app::StyleSheetFileProblem(*line.styleSheet)) {
            std::fprintf(stderr, "tintwright: %s\n", problem->c_str());
            return tintwright::kWrongUsageStatus;
        }
    }
    // Qt takes -display before DISPLAY; the display check reads the environment as Qt does, so
    // it goes there for it. Qt then finds the same in both.
    if (!line.display.empty()) {
        // A string_view promises no terminating zero, so the value is copied by its length. This
        // must come before CheckDisplay.
        qputenv("DISPLAY", QByteArray(line.display.data(), qsizetype(line.display.size())));
    }
    const tintwright::platform::DisplayVerdict display =
        tintwright::platform::CheckDisplay({line.platform, line.visual});
    switch (display.problem) {
        case tintwright::platform::DisplayProblem::NoDisplay:
            std::fprintf(stderr, "tintwright: no display: %s\n", display.reason.c_str());
            // For a pick, 1 already means cancelled, so a missing display ends with 3 there.
            return line.request == app::Request::Pick ? app::kPickFailedStatus : 1;
        case tintwright::platform::DisplayProblem::NoSuchVisual:
            std::fprintf(stderr, "tintwright: %s\n", display.reason.c_str());
            return tintwright::kWrongUsageStatus;
        case tintwright::platform::DisplayProblem::None:
            break;
    }
    tintwright::platform::UseOnlyARunningSessionBus();
    app::PickRun pick{line.format};
    // The split comes before TerminationSignals and QApplication are made, so only the child gets
    // them. The parent comes back once the child has reported or ended, and returns its status
    // here; the child goes on to RunPick. Without --copy, reportFd stays -1 and the pick prints by
    // itself.
    if (line.request == app::Request::Pick && line.copy) {
        const app::CopySplit split = app::SplitForCopy();
        if (!split.inChild) return split.status;
        pick.reportFd = split.reportFd;
    }
    tintwright::platform::TerminationSignals termination;
    const int status = line.request == app::Request::Pick
                           ? app::RunPick(argc, argv, pick, termination)
                           : Run(argc, argv, termination);
    // Everything the program made is gone by now.
    termination.EndByCaughtSignal();
    return status;
}
