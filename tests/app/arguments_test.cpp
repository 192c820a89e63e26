// The window program's command line, read before Qt starts: its own two options, Qt's options
// handed on as they stand, and one line for anything else.

#include "app/arguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "panels/about_texts.h"
#include "panels/model_names.h"

namespace tintwright::app {
namespace {

// The arguments as a shell would show them, for the failure's trace.
std::string Quoted(const std::vector<std::string_view>& args) {
    std::ostringstream quoted;
    for (const std::string_view arg : args) quoted << '"' << arg << "\" ";
    return quoted.str();
}

struct Case {
    std::vector<std::string_view> args;
    Request request;
    std::string problem = {};
    std::optional<std::string_view> platform = {};
    std::string_view display = {};
    std::optional<std::uint32_t> visual = {};
    std::optional<std::string_view> styleSheet = {};
};

TEST(arguments_test, reads_the_command_line) {
    const Case cases[] = {
        {{}, Request::Window},
        {{"--help"}, Request::Help},
        {{"-h"}, Request::Help},
        {{"--version"}, Request::Version},
        {{"-V"}, Request::Version},
        {{"--version", "--help"}, Request::Help},
        {{"-reverse", "--help"}, Request::Help},
        // Qt's options, each with its value, with one dash or two.
        {{"-platform", "xcb", "-display", ":7"}, Request::Window, "", "xcb", ":7"},
        {{"--platform", "wayland:nograb"}, Request::Window, "", "wayland:nograb"},
        {{"-platform", "xcb", "-platform", "offscreen"}, Request::Window, "", "offscreen"},
        {{"-platform", ""}, Request::Window, "", ""},
        {{"-style", "fusion", "-style=windows", "--stylesheet=a.qss", "-stylesheet", "b.qss"},
         Request::Window,
         "",
         {},
         "",
         {},
         "b.qss"},
        {{"-stylesheet", "a.qss", "--stylesheet=b=c.qss"},
         Request::Window,
         "",
         {},
         "",
         {},
         "b=c.qss"},
        {{"-qwindowgeometry", "100x100+50+50", "-geometry", "-1-1", "-qwindowtitle", "-x"},
         Request::Window},
        {{"-reverse", "-widgetcount", "-nograb", "-dograb", "--reverse"}, Request::Window},
        {{"-session", "id_key", "-plugin", "evdevmouse", "-qmljsdebugger=port:1234,block"},
         Request::Window},
        {{"-name", "tw", "-visual", "0x21", "-title", "T", "-icon", "i.png", "-qwindowicon", "i"},
         Request::Window,
         "",
         {},
         "",
         33},
        // A visual id as C writes a number: hexadecimal, decimal, octal.
        {{"-visual", "0XdeadBEEF"}, Request::Window, "", {}, "", 3735928559u},
        {{"--visual", "33", "-visual", "041"}, Request::Window, "", {}, "", 33},
        {{"-visual", "0"}, Request::Window, "", {}, "", 0},
        {{"-platformpluginpath", "/p", "-platformtheme", "gtk3"}, Request::Window},
        // Anything else, and an option without its value.
        {{"--bogus"}, Request::WrongUsage, "unknown argument \"--bogus\""},
        {{"file.txt"}, Request::WrongUsage, "unknown argument \"file.txt\""},
        {{"-"}, Request::WrongUsage, "unknown argument \"-\""},
        {{"--help", "-x"}, Request::WrongUsage, "unknown argument \"-x\""},
        {{"-platform=xcb"}, Request::WrongUsage, "unknown argument \"-platform=xcb\""},
        {{"-qmljsdebugger"}, Request::WrongUsage, "unknown argument \"-qmljsdebugger\""},
        {{"---platform", "xcb"}, Request::WrongUsage, "unknown argument \"---platform\""},
        {{"-platform"}, Request::WrongUsage, "option -platform needs a value (NAME[:OPTIONS])"},
        {{"-reverse", "--style"}, Request::WrongUsage, "option --style needs a value (STYLE)"},
        // What Qt would not read as a visual id, or one out of its range.
        {{"-visual", "abc"},
         Request::WrongUsage,
         "option -visual needs a visual id (0x21, 33), not \"abc\""},
        {{"--visual", "0x"},
         Request::WrongUsage,
         "option --visual needs a visual id (0x21, 33), not \"0x\""},
        {{"-visual", "08"},
         Request::WrongUsage,
         "option -visual needs a visual id (0x21, 33), not \"08\""},
        {{"-visual", "-1"},
         Request::WrongUsage,
         "option -visual needs a visual id (0x21, 33), not \"-1\""},
        {{"-visual", " 33"},
         Request::WrongUsage,
         "option -visual needs a visual id (0x21, 33), not \" 33\""},
        {{"-visual", "0x100000000"},
         Request::WrongUsage,
         "option -visual needs a visual id (0x21, 33), not \"0x100000000\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Quoted(c.args));
        const CommandLine line = ReadCommandLine(c.args);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.problem, c.problem);
        EXPECT_EQ(line.platform, c.platform);
        EXPECT_EQ(line.display, c.display);
        EXPECT_EQ(line.visual, c.visual);
        EXPECT_EQ(line.styleSheet, c.styleSheet);
    }
}

TEST(arguments_test, reads_the_pick_and_its_format) {
    struct PickCase {
        std::vector<std::string_view> args;
        Request request;
        PickFormat format = PickFormat::Html;
        std::string problem = {};
    };
    const PickCase cases[] = {
        {{"--pick"}, Request::Pick},
        {{"--pick", "--format", "json"}, Request::Pick, PickFormat::Json},
        {{"--format=json", "--pick", "-platform", "xcb"}, Request::Pick, PickFormat::Json},
        // The last one counts.
        {{"--pick", "--format", "json", "--format=html"}, Request::Pick, PickFormat::Html},
        {{"--pick", "--help"}, Request::Help},
        {{"--pick", "--format"},
         Request::WrongUsage,
         PickFormat::Html,
         "option --format needs a value (FORM: html, json, hex, rgb, hsl, hwb, lab, lch, oklab, "
         "oklch)"},
        {{"--pick", "--format", "HTML"},
         Request::WrongUsage,
         PickFormat::Html,
         "unknown format \"HTML\" (one of html, json, hex, rgb, hsl, hwb, lab, lch, oklab, oklch)"},
        {{"--pick", "--format="},
         Request::WrongUsage,
         PickFormat::Html,
         "unknown format \"\" (one of html, json, hex, rgb, hsl, hwb, lab, lch, oklab, oklch)"},
        {{"--format", "json"}, Request::WrongUsage, PickFormat::Html, "--format goes with --pick"},
        {{"--copy"}, Request::WrongUsage, PickFormat::Html, "--copy goes with --pick"},
        // The CSS forms, as the preview's "Copy as" writes them.
        {{"--pick", "--format", "oklch"}, Request::Pick, PickFormat::Oklch, ""},
        {{"--pick", "--format=hex"}, Request::Pick, PickFormat::Hex, ""},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(Quoted(c.args));
        const CommandLine line = ReadCommandLine(c.args);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.problem, c.problem);
        if (c.request == Request::Pick) {
            EXPECT_EQ(line.format, c.format);
        }
    }
}

TEST(arguments_test, pick_lines_in_each_form) {
    const PickedColor at{PickedColor::Place{1001, 500}, 0xCC6633};
    EXPECT_EQ(PickedLine(PickFormat::Html, at), "#3366CC\n");
    const std::string css =
        "\"CSS\": {\"hex\": \"#3366cc\", \"rgb\": \"rgb(51 102 204)\", \"hsl\": \"hsl(220 60% "
        "50%)\", "
        "\"hwb\": \"hwb(220 20% 20%)\", \"lab\": \"lab(44.121 10.954 -59.086)\", "
        "\"lch\": \"lch(44.121 60.093 280.503)\", \"oklab\": \"oklab(0.53248 -0.02251 -0.16635)\", "
        "\"oklch\": \"oklch(0.53248 0.16787 262.293)\"}";
    EXPECT_EQ(PickedLine(PickFormat::Json, at),
              "{\"x\": 1001, \"y\": 500, \"html\": \"#3366CC\", " + css + "}\n");
    EXPECT_EQ(PickedLine(PickFormat::Hex, at), "#3366cc\n");
    EXPECT_EQ(PickedLine(PickFormat::Rgb, at), "rgb(51 102 204)\n");
    EXPECT_EQ(PickedLine(PickFormat::Oklch, at), "oklch(0.53248 0.16787 262.293)\n");
    // Where the desktop picked the color itself, no place.
    EXPECT_EQ(PickedLine(PickFormat::Json, {std::nullopt, 0x0080FF})
                  .rfind("{\"html\": \"#FF8000\", \"CSS\": {", 0),
              0u);
}

TEST(arguments_test, version_and_wrong_usage_lines) {
    EXPECT_EQ(VersionLine(kProgramName), "tintwright 1.02\n");
    EXPECT_EQ(WrongUsageText(kProgramName, "unknown argument \"-x\""),
              "tintwright: unknown argument \"-x\"\nTry 'tintwright --help'.\n");
}

// The usage names the program's options and every one of Qt's, says where the manual page is,
// and fits a terminal of 80 columns.
TEST(arguments_test, usage_names_every_option) {
    const std::string usage = UsageText();
    EXPECT_EQ(usage.rfind("usage: tintwright [QT-OPTION...]\n", 0), 0u) << usage;
    for (const std::string_view option :
         {"-h, --help", "-V, --version", "--pick", "--format FORM", "man tintwright"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    for (const QtOption& option : kQtOptions) {
        // At the start of a line, followed by its value or the space before its meaning.
        const std::size_t at = usage.find("\n  " + std::string(option.name) +
                                          (option.value == QtValue::Attached ? "=" : " "));
        EXPECT_NE(at, std::string::npos) << option.name;
    }
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

// The usage says what the window shows: as many models as the panel table holds, and each of
// them, its lines filled however long the list grows.
TEST(arguments_test, usage_names_every_model) {
    std::string usage = UsageText();
    std::replace(usage.begin(), usage.end(), '\n', ' ');
    EXPECT_NE(usage.find(" in " + CountWord(kPanelCount) + " color models (" +
                         ModelList(kPanels, ModelNaming::Label) + "), each in a panel "),
              std::string::npos)
        << usage;
}

}  // namespace
}  // namespace tintwright::app
