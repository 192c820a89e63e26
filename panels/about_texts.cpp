#include "panels/about_texts.h"

#include <cstdint>

#include "engine/number_text.h"

namespace tintwright {

// The build gives the numbers; the texts made before the programs run (the manual pages, the
// metainfo, the package) take the same version as the build writes it, and a test holds the two
// together.
std::string VersionText() {
    return FormatPattern(std::int32_t{TINTWRIGHT_VERSION_MAJOR}, Pattern::Whole) + "." +
           FormatPattern(std::int32_t{TINTWRIGHT_VERSION_MINOR}, Pattern::TwoDigitWhole);
}

std::string StartCaption() { return std::string(kProductName) + " v" + VersionText(); }

std::string ToggledCaption(std::string_view caption) {
    return std::string(caption == kProductName ? kJokeName : kProductName);
}

std::string VersionLine(std::string_view program) {
    return std::string(program) + " " + VersionText() + "\n";
}

std::string WrongUsageText(std::string_view program, std::string_view problem) {
    return std::string(program) + ": " + std::string(problem) + "\nTry '" + std::string(program) +
           " --help'.\n";
}

std::string AboutText() {
    const char lineBreak[2] = {13, 10};
    const std::string_view crlf(lineBreak, 2);
    std::string text = "Color selection/color model translation utility, v" + VersionText();
    text += crlf;
    text += "August 8, 2000";
    text += crlf;
    text += crlf;
    text += "- ";
    text += kAuthorCredit;
    text += crlf;
    text += "- ";
    text += kWebAddress;
    return text;
}

}  // namespace tintwright
