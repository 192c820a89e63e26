// Prints a piece of the manual page, run at build time where tintwright_generated_doc puts the
// pieces into tintwright.1.in:
//   arguments_docs qt_options | overflow_message | error_title
// the list of Qt's options from the table in arguments.h, so that the page names exactly the
// options the program hands to Qt, and the overflow box's message and title as the window shows
// them.

#include <iostream>
#include <string>
#include <string_view>

#include "app/arguments.h"
#include "panels/command_messages.h"

namespace tintwright::app {
namespace {

// A name or value as roff writes it: each hyphen a minus sign.
std::string Roff(std::string_view text) {
    std::string roff;
    for (const char c : text) roff += c == '-' ? "\\-" : std::string(1, c);
    return roff;
}

// The tag line of a .TP entry: the option in bold, its value in italics.
std::string Tag(const QtOption& option) {
    const std::string name = Roff(option.name);
    const std::string value = Roff(option.valueName);
    switch (option.value) {
        case QtValue::None:
            return ".B " + name;
        case QtValue::Next:
            return ".BI \"" + name + " \" " + value;
        case QtValue::Attached:
            return ".BI " + name + "= " + value;
        case QtValue::Either:
            return ".BI \"" + name + " \" " + value + " \"\\fR, \\fP" + name + "=\" " + value;
    }
    return ".B " + name;
}

std::string Entries(QtReader reader) {
    std::string text;
    for (const QtOption& option : kQtOptions) {
        if (option.reader != reader) continue;
        text += ".TP\n" + Tag(option) + "\n" + std::string(option.meaning) + ".\n";
    }
    return text;
}

}  // namespace
}  // namespace tintwright::app

int main(int argc, char** argv) {
    using namespace tintwright::app;
    const std::string_view piece = argc == 2 ? argv[1] : "";
    if (piece == "qt_options") {
        std::cout << Entries(QtReader::GuiApplication) << Entries(QtReader::Application)
                  << ".PP\nOn X11, with Qt's xcb platform:\n"
                  << Entries(QtReader::Xcb);
    } else if (piece == "overflow_message") {
        std::cout << Roff(tintwright::kOverflowMessage);
    } else if (piece == "error_title") {
        std::cout << Roff(tintwright::kErrorTitle);
    } else {
        std::cerr << "usage: arguments_docs qt_options | overflow_message | error_title\n";
        return 2;
    }
    return std::cout ? 0 : 1;
}
