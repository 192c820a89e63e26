#pragma once
// The product's names, its version as the caption, the About box and the command lines show
// it, and the About text. The credit and the web address are ours to set, and are set here only.

#include <string>
#include <string_view>

namespace tintwright {

inline constexpr std::string_view kProductName = "Tintwright";
inline constexpr std::string_view kJokeName = "Tintwrong";
inline constexpr std::string_view kAuthorCredit = "The Tintwright developers";
inline constexpr std::string_view kWebAddress = "https://tintwright.example.org";
inline constexpr std::string_view kAboutTitle = "About Tintwright";

// The version's major number, a point and its minor number in at least two digits: "1.02".
std::string VersionText();

// "Tintwright v1.02", the caption the window is first shown with.
std::string StartCaption();

// About swaps the caption: exactly the product name becomes the joke name, anything else
// (the start caption included) becomes the product name.
std::string ToggledCaption(std::string_view caption);

// Five lines joined by CR LF, none after the last.
std::string AboutText();

// What both programs' command lines answer. "PROGRAM 1.02" and a line feed, for --version:
std::string VersionLine(std::string_view program);
// and for an argument the program does not take, the problem's line and where the usage is.
std::string WrongUsageText(std::string_view program, std::string_view problem);
// The status of a wrong command line, as the command-line tools of the system have it.
inline constexpr int kWrongUsageStatus = 2;

}  // namespace tintwright
