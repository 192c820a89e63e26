#pragma once
// The command line of tintwright-convert: options may stand anywhere until "--"; an argument
// from which the leading-number parse reads a digit ("-0.5", "-.5", "-  2.65") is a text, not an
// option.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tintwright::cli {

inline constexpr std::string_view kProgramName = "tintwright-convert";

struct Options {
    bool decimal = false;
    bool json = false;
    bool css = false;  // the CSS forms of the color beside the panels
    bool help = false;
    bool version = false;
    std::vector<std::string_view> operands;  // PANEL (or css, contrast) and its TEXTs, or none
};

// The one-line message of a wrong usage, or nothing when `args` (after the program name) parse.
std::optional<std::string> ParseOptions(std::span<const std::string_view> args, Options& options);

// The usage text, several lines, each ending in "\n".
std::string_view UsageText();

}  // namespace tintwright::cli
