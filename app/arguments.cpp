#include "app/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>

#include "panels/model_names.h"

#include "app/pick_arguments.h"

namespace tintwright::app {
namespace {

// The usage text's lines are at most a terminal's 80 columns long.
constexpr std::size_t kUsageWidth = 80;

// Qt takes "--platform" as "-platform", and so on for each of its options.
std::string_view OneDash(std::string_view arg) {
    return arg.starts_with("--") ? arg.substr(1) : arg;
}

struct Found {
    const QtOption* option = nullptr;
    bool valueAttached = false;  // "-style=fusion"
};

Found FindQtOption(std::string_view arg) {
    const std::string_view typed = OneDash(arg);
    for (const QtOption& option : kQtOptions) {
        const bool takesAttached =
            option.value == QtValue::Attached || option.value == QtValue::Either;
        if (typed == option.name && option.value != QtValue::Attached) return {&option, false};
        if (takesAttached && typed.size() > option.name.size() && typed.starts_with(option.name) &&
            typed[option.name.size()] == '=') {
            return {&option, true};
        }
    }
    return {};
}

// A visual id as Qt's xcb platform reads it, in C's notation: hexadecimal after "0x", octal
// after a leading "0", else decimal; nothing for anything else, which Qt would ignore.
std::optional<std::uint32_t> VisualId(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.size() > 1 && text[0] == '0') {
        base = 8;
        text.remove_prefix(1);
    }
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

CommandLine Wrong(std::string problem) {
    CommandLine line;
    line.request = Request::WrongUsage;
    line.problem = std::move(problem);
    return line;
}

// "-platform NAME[:OPTIONS]", "-style STYLE, -style=STYLE", "-reverse".
std::string Spelled(const QtOption& option) {
    const std::string name(option.name);
    const std::string value(option.valueName);
    switch (option.value) {
        case QtValue::None:
            return name;
        case QtValue::Next:
            return name + " " + value;
        case QtValue::Attached:
            return name + "=" + value;
        case QtValue::Either:
            return name + " " + value + ", " + name + "=" + value;
    }
    return name;
}

// The options of one reader, a line each, their meanings from `column` on.
std::string OptionLines(QtReader reader, std::size_t column) {
    std::string lines;
    for (const QtOption& option : kQtOptions) {
        if (option.reader != reader) continue;
        std::string line = "  " + Spelled(option);
        line.resize(std::max(column, line.size() + 2), ' ');
        lines += line + std::string(option.meaning) + "\n";
    }
    return lines;
}

// The text filled into lines of at most `width` characters, each ending in "\n".
std::string Filled(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (lines.size() > lineStart && lines.size() - lineStart + 1 + word.size() > width) {
            lines += '\n';
            lineStart = lines.size();
        } else if (lines.size() > lineStart) {
            lines += ' ';
        }
        lines += word;
        at = end + 1;
    }
    return lines + "\n";
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> args) {
    CommandLine line;
    bool help = false;
    bool version = false;
    PickArguments pick;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        switch (pick.Read(args, i)) {
            case PickArguments::Reading::Taken:
                continue;
            case PickArguments::Reading::Wrong:
                return Wrong(pick.problem);
            case PickArguments::Reading::NotOurs:
                break;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version" || arg == "-V") {
            version = true;
            continue;
        }
        const Found found = FindQtOption(arg);
        if (found.option == nullptr) return Wrong("unknown argument \"" + std::string(arg) + "\"");
        const QtOption& option = *found.option;
        if (option.value == QtValue::None) continue;
        if (!found.valueAttached && i + 1 == args.size()) {
            return Wrong("option " + std::string(arg) + " needs a value (" +
                         std::string(option.valueName) + ")");
        }
        const std::string_view value =
            found.valueAttached ? arg.substr(arg.find('=') + 1) : args[++i];
        if (option.name == "-platform") line.platform = value;
        if (option.name == "-display") line.display = value;
        if (option.name == "-stylesheet") line.styleSheet = value;
        if (option.name == "-visual") {
            line.visual = VisualId(value);
            if (!line.visual) {
                return Wrong("option " + std::string(arg) +
                             " needs a visual id (0x21, 33), not \"" + std::string(value) + "\"");
            }
        }
    }
    if (help || version) {
        line.request = help ? Request::Help : Request::Version;
        return line;
    }
    if (!pick.Finish()) return Wrong(pick.problem);
    line.request = pick.pick ? Request::Pick : Request::Window;
    line.format = pick.format;
    line.copy = pick.copy;
    return line;
}

std::string UsageText() {
    std::size_t widest = 0;
    for (const QtOption& option : kQtOptions) widest = std::max(widest, Spelled(option).size());
    const std::size_t column = widest + 4;  // two spaces before, two after
    return "usage: tintwright [QT-OPTION...]\n"
           "       tintwright --pick [--format FORM] [--copy] [QT-OPTION...]\n"
           "       tintwright -h | --help | -V | --version\n"
           "\n" +
           Filled("Opens the Tintwright window, which shows a color at once in " +
                      CountWord(kPanelCount) + " color models (" +
                      ModelList(kPanels, ModelNaming::Label) +
                      "), each in a panel that translates it to all the others. "
                      "tintwright-convert does the same without a window.",
                  kUsageWidth) +
           "\n"
           "  --pick         freeze the desktop, take one pixel of it and print its color\n"
           "  --format FORM  how --pick prints it (html unless told), one of:\n"
           "                 " +
           PickFormatNames() +
           "\n"
           "  --copy         --pick also puts it on the clipboard\n"
           "  -h, --help     show this text\n"
           "  -V, --version  show the version\n"
           "\n"
           "Qt's own options reach Qt as they stand (with one dash or two):\n" +
           OptionLines(QtReader::GuiApplication, column) +
           OptionLines(QtReader::Application, column) + "On X11 (Qt's xcb platform):\n" +
           OptionLines(QtReader::Xcb, column) +
           "\n"
           "More in the manual page: man tintwright.\n";
}

}  // namespace tintwright::app
