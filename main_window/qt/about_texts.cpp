#include "main_window/qt/about_texts.h"

#include <cstdint>

#include "engine/number_text.h"

namespace tintwright {

namespace {

constexpr std::int32_t kVersionMajor = TINTWRIGHT_VERSION_MAJOR;
constexpr std::int32_t kVersionMinor = TINTWRIGHT_VERSION_MINOR;

}  // namespace

std::string VersionText() {
    return FormatPattern(kVersionMajor, Pattern::Whole) + "." +
           FormatPattern(kVersionMinor, Pattern::TwoDigitWhole);
}

std::string StartCaption() { return std::string(kProductName) + " v" + VersionText(); }

std::string ToggledCaption(std::string_view caption) {
    return std::string(caption == kProductName ? kJokeName : kProductName);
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
