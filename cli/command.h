#pragma once
// One conversion of the command line, given at once or as a batch line: a panel and its texts,
// or one of the two words beside the panels, "css" (a CSS color text) and "contrast" (two).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/panel_input.h"

namespace tintwright::cli {

struct Word {
    std::string_view name;
    std::string_view operands;  // as the usage names them
};
inline constexpr Word kCssWord{"css", "TEXT..."};
inline constexpr Word kContrastWord{"contrast", "FG BG"};
inline constexpr std::array kWords = {kCssWord, kContrastWord};

// A panel, or one of the words.
struct Command {
    const Panel* panel = nullptr;
    const Word* word = nullptr;
};

// The command `name` names (any ASCII case) when it takes `count` texts; otherwise nothing, and
// `message` says why in one line.
std::optional<Command> ResolveCommand(std::string_view name, std::size_t count,
                                      std::string& message);

// How answers are written: one JSON object each, and with the CSS forms of the color.
struct AnswerStyle {
    bool json = false;
    bool css = false;
};

// Runs the command from `window` as it stands (a started window, afterwards fit only to be
// dropped) and appends its answer to `out`: every panel's texts, or the contrast line. On a
// failure appends nothing and gives the message, one line: the box the window would show, or
// why a text is no CSS color.
std::optional<std::string> RunCommand(HeadlessWindow& window, const Command& command,
                                      std::span<const std::string_view> texts, AnswerStyle style,
                                      std::string& out);

}  // namespace tintwright::cli
