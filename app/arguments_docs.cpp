// Prints the manual page's list of Qt's options from the table in arguments.h, so that the page
// names exactly the options the program hands to Qt; run at build time as `arguments_docs options`
// (the piece tintwright_generated_doc asks for), which puts the list into tintwright.1.in.

#include <iostream>
#include <string>
#include <string_view>

#include "app/arguments.h"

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

int main() {
    using namespace tintwright::app;
    std::cout << Entries(QtReader::GuiApplication) << Entries(QtReader::Application)
              << ".PP\nOn X11, with Qt's xcb platform:\n"
              << Entries(QtReader::Xcb);
    return std::cout ? 0 : 1;
}
