#include "cli/convert.h"

#include <optional>
#include <string>

#include "cli/batch.h"
#include "cli/command.h"
#include "cli/options.h"
#include "cli/panel_input.h"
#include "panels/about_texts.h"

namespace tintwright::cli {
namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;

// One line naming the problem, and where the whole usage is.
int WrongUsage(std::ostream& err, std::string_view message) {
    err << WrongUsageText(kProgramName, message);
    return kWrongUsageStatus;
}

// What a user who started the batch on a terminal reads before typing.
constexpr std::string_view kTerminalHint =
    "reading conversions from the terminal, one a line (PANEL and its TEXTs separated by tabs); "
    "press Ctrl+D at the start of a line to end";

int WriteError(std::ostream& err) {
    err << kProgramName << ": the output could not be written\n";
    return kFailed;
}

int WriteText(std::ostream& out, std::ostream& err, std::string_view text) {
    out << text;
    out.flush();
    return out ? kDone : WriteError(err);
}

int ConvertOnce(const Options& options, std::ostream& out, std::ostream& err) {
    const std::span<const std::string_view> texts = std::span(options.operands).subspan(1);
    std::string message;
    const std::optional<Command> command =
        ResolveCommand(options.operands.front(), texts.size(), message);
    if (!command) {
        return WrongUsage(err, message);
    }
    // The plain report separates texts with tabs and lines with line feeds; a typed text holding
    // either would read back as other fields.
    if (!options.json) {
        for (const std::string_view text : texts) {
            if (text.find_first_of("\t\r\n") != std::string_view::npos) {
                return WrongUsage(err,
                                  "a TEXT holds a tab or a line break; use --json for such texts");
            }
        }
    }
    HeadlessWindow window = StartedWindow(options.decimal);
    std::string report;
    if (const std::optional<std::string> failure =
            RunCommand(window, *command, texts, {options.json, options.css}, report)) {
        // What the window would show in a box; nothing goes to standard output.
        err << *failure << '\n';
        return kFailed;
    }
    return WriteText(out, err, report);
}

}  // namespace

int RunConvert(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
               std::ostream& err, Input input) {
    Options options;
    if (const std::optional<std::string> wrong = ParseOptions(args, options)) {
        return WrongUsage(err, *wrong);
    }
    if (options.help) {
        return WriteText(out, err, UsageText());
    }
    if (options.version) {
        return WriteText(out, err, VersionLine(kProgramName));
    }
    if (!options.operands.empty()) {
        return ConvertOnce(options, out, err);
    }
    if (input == Input::Terminal) {
        err << kProgramName << ": " << kTerminalHint << '\n';
        err.flush();
    }
    const BatchResult result = RunBatch(in, out, options.decimal, {options.json, options.css});
    switch (result.end) {
        case BatchEnd::Done:
            return kDone;
        case BatchEnd::StreamFailed:
            err << kProgramName << ": reading the input or writing the output failed\n";
            return kFailed;
        case BatchEnd::OutOfMemory:
            err << kProgramName << ": out of memory at line " << result.answered + 1
                << "; the answers to the lines before it were written\n";
            return kFailed;
    }
    return kFailed;
}

}  // namespace tintwright::cli
