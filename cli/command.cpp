#include "cli/command.h"

#include <charconv>

#include "cli/report.h"
#include "engine/contrast.h"
#include "engine/css_forms.h"
#include "engine/css_tokens.h"
#include "engine/number_text.h"
#include "engine/outside_text.h"
#include "panels/command_messages.h"

namespace tintwright::cli {
namespace {

std::string NotAColor(std::string_view text) {
    return "not a CSS color: \"" + QuotedOutsideText(text) + "\"";
}

// The texts of a css command, as one: a shell splits an unquoted text at its blanks.
std::string Joined(std::span<const std::string_view> texts) {
    std::string text;
    for (const std::string_view piece : texts) {
        if (!text.empty()) text += ' ';
        text += piece;
    }
    return text;
}

// "CSS\t#3366cc\trgb(51 102 204)\t...\n" after the report, or the JSON report's object taken up
// again before its closing brace for a "CSS" member.
void AppendCss(std::string& out, const CssListedTexts& texts, bool json) {
    if (!json) {
        out += "CSS";
        for (const std::string& text : texts) {
            out += '\t';
            out += text;
        }
        out += '\n';
        return;
    }
    out.resize(out.size() - std::string_view("}\n").size());
    out += ", \"CSS\": ";
    out += CssJsonObject(texts);
    out += "}\n";
}

// The panels' answer, and with `style.css` the CSS forms of the active slot's color as the
// fields hold it.
std::optional<std::string> AppendPanels(HeadlessWindow& window, AnswerStyle style,
                                        std::string& out) {
    CssListedTexts css;
    if (style.css) {
        const ColorTriple& slot =
            window.colorSlots[static_cast<std::size_t>(window.State().ActiveSlot())];
        try {
            css = CssTextsOf(SrgbOf(slot));
        } catch (const OverflowError&) {
            return std::string(kOverflowMessage);
        }
    }
    if (style.json) {
        AppendJsonReport(out, window.form);
    } else {
        AppendPlainReport(out, window.form);
    }
    if (style.css) AppendCss(out, css, style.json);
    return std::nullopt;
}

std::string_view LevelName(ContrastLevel level) {
    switch (level) {
        case ContrastLevel::AAA:
            return "AAA";
        case ContrastLevel::AA:
            return "AA";
        case ContrastLevel::AALarge:
            return "AA-large";
        case ContrastLevel::None:
            break;
    }
    return "none";
}

void AppendContrast(std::string& out, const Contrast& contrast, bool json) {
    const std::string text = ContrastRatioText(contrast.ratio);
    if (!json) {
        out += "CONTRAST\t" + text + '\t' + std::string(LevelName(contrast.level)) + '\n';
        return;
    }
    // The ratio unrounded: the shortest text that reads back as the same double.
    std::array<char, 32> ratio;
    const auto end = std::to_chars(ratio.data(), ratio.data() + ratio.size(), contrast.ratio).ptr;
    const auto flag = [](bool passes) { return passes ? "true" : "false"; };
    out += "{\"contrast\": {\"ratio\": " + std::string(ratio.data(), end) + ", \"text\": \"" +
           text + "\", \"AA\": " + flag(contrast.aa) + ", \"AA_large\": " + flag(contrast.aaLarge) +
           ", \"AAA\": " + flag(contrast.aaa) + ", \"AAA_large\": " + flag(contrast.aaaLarge) +
           "}}\n";
}

}  // namespace

std::optional<Command> ResolveCommand(std::string_view name, std::size_t count,
                                      std::string& message) {
    if (css::SameName(name, kCssWord.name)) {
        if (count == 0) message = "css takes a TEXT, the color, got none";
        return count == 0 ? std::nullopt : std::optional<Command>({nullptr, &kWords[0]});
    }
    if (css::SameName(name, kContrastWord.name)) {
        if (count != 2) message = "contrast takes 2 texts (FG BG), got " + std::to_string(count);
        return count != 2 ? std::nullopt : std::optional<Command>({nullptr, &kWords[1]});
    }
    const Panel* panel = ResolvePanel(name, count, message);
    if (panel == nullptr) return std::nullopt;
    return Command{panel, nullptr};
}

std::optional<std::string> RunCommand(HeadlessWindow& window, const Command& command,
                                      std::span<const std::string_view> texts, AnswerStyle style,
                                      std::string& out) {
    if (command.panel != nullptr) {
        if (std::optional<std::string> failure = TypeAndTranslate(window, *command.panel, texts)) {
            return failure;
        }
        return AppendPanels(window, style, out);
    }
    if (command.word->name == kCssWord.name) {
        // A batch line's text is one field: read where it lies, with no copy.
        std::string joined;
        const std::string_view text = texts.size() == 1 ? texts[0] : (joined = Joined(texts));
        const std::optional<SrgbColor> color = ParseCssColor(text);
        if (!color) return NotAColor(text);
        if (std::optional<std::string> failure = TakeCss(window, *color)) return failure;
        return AppendPanels(window, style, out);
    }
    const std::optional<SrgbColor> foreground = ParseCssColor(texts[0]);
    if (!foreground) return NotAColor(texts[0]);
    const std::optional<SrgbColor> background = ParseCssColor(texts[1]);
    if (!background) return NotAColor(texts[1]);
    AppendContrast(out, ContrastOf(DrawnBytes(*foreground), DrawnBytes(*background)), style.json);
    return std::nullopt;
}

}  // namespace tintwright::cli
