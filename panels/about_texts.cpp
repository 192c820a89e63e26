#include "panels/about_texts.h"

namespace tintwright {

// The build gives it, formed once for the programs, their manual pages and the package.
std::string_view VersionText() { return TINTWRIGHT_VERSION_TEXT; }

std::string StartCaption() { return std::string(kProductName) + " v" + std::string(VersionText()); }

std::string ToggledCaption(std::string_view caption) {
    return std::string(caption == kProductName ? kJokeName : kProductName);
}

std::string VersionLine(std::string_view program) {
    return std::string(program) + " " + std::string(VersionText()) + "\n";
}

std::string WrongUsageText(std::string_view program, std::string_view problem) {
    return std::string(program) + ": " + std::string(problem) + "\nTry '" + std::string(program) +
           " --help'.\n";
}

std::string AboutText() {
    const char lineBreak[2] = {13, 10};
    const std::string_view crlf(lineBreak, 2);
    std::string text =
        "Color selection/color model translation utility, v" + std::string(VersionText());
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
