#include "cli/options.h"

#include "cli/command.h"
#include "cli/panel_input.h"
#include "engine/number_text.h"
#include "panels/panel_table.h"

namespace tintwright::cli {
namespace {

// The usage text's lines are at most a terminal's 80 columns long.
constexpr std::size_t kUsageWidth = 80;

// The rows' names, each with what it takes, filled into indented lines of the usage's width,
// broken between rows, and a line feed: "  rgb R G B, hsv H S V, ..." for the panels,
// "  css TEXT..., contrast FG BG" for the words.
template <typename Rows, typename Operands>
std::string UsageList(const Rows& rows, Operands operands) {
    std::string list;
    std::string line = " ";
    for (const auto& row : rows) {
        const std::string entry = " " + std::string(row.name) + " " + std::string(operands(row)) +
                                  (&row == &rows.back() ? "" : ",");
        if (line.size() > 1 && line.size() + entry.size() > kUsageWidth) {
            list += line + "\n";
            line = " ";
        }
        line += entry;
    }
    return list + line + "\n";
}

}  // namespace

std::optional<std::string> ParseOptions(std::span<const std::string_view> args, Options& options) {
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        // A lone "-" is a text too: it names no option. So is an argument from which the
        // leading-number parse, which reads the texts, reads a digit ("-0.5", "-  2.65").
        if (optionsEnded || arg.size() < 2 || arg[0] != '-' || HasLeadingNumber(arg)) {
            options.operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--decimal") {
            options.decimal = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--css") {
            options.css = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version" || arg == "-V") {
            options.version = true;
        } else {
            return "unknown option \"" + std::string(arg) + "\"";
        }
    }
    return std::nullopt;
}

std::string_view UsageText() {
    static const std::string text =
        "usage: tintwright-convert [--decimal] [--json] [--css] PANEL TEXT...\n"
        "       tintwright-convert [--decimal] [--json] [--css] css TEXT...\n"
        "       tintwright-convert [--json] contrast FG BG\n"
        "       tintwright-convert [--decimal] [--json] [--css] < LINES\n"
        "       tintwright-convert -h | --help | -V | --version\n"
        "\n"
        "Types the TEXTs into one panel of the window as it stands after start-up and clicks\n"
        "its Translate; prints every panel's texts. PANEL and its TEXTs, in field order:\n" +
        UsageList(kPanels, FieldNames) +
        "or a CSS color (the TEXTs joined by spaces), which goes into the RGB fields as a\n"
        "paste does, or the WCAG contrast of two CSS colors, FG on BG:\n" +
        UsageList(kWords, [](const Word& word) { return word.operands; }) +
        "The html TEXT may leave out the \"#\" (ff8000); in a shell, quote a TEXT that starts\n"
        "with \"#\" ('#ff8000'), or the shell drops it as a comment.\n"
        "With no PANEL, each line of standard input is PANEL and its TEXTs separated by tabs;\n"
        "each answer is written as soon as no more input is ready.\n"
        "\n"
        "  --decimal      channel texts are read and shown as 0-255, not 0.0-1.0\n"
        "  --json         one JSON object per conversion\n"
        "  --css          the color's CSS forms too: hex rgb hsl hwb lab lch oklab oklch\n"
        "  --             end of options (a TEXT such as -0.5 needs none)\n"
        "  -h, --help     show this text\n"
        "  -V, --version  show the version\n"
        "\n"
        "Exit status: 0 done, 1 a conversion failed (message on standard error), the input\n"
        "or the output failed or memory ran out, 2 wrong usage.\n";
    return text;
}

}  // namespace tintwright::cli
