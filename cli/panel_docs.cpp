// Prints a piece of tintwright-convert's manual page or bash completion, or of the package's
// description, made from the panel table, so that they name exactly the panels the program
// takes; run at build time, where tintwright_generated_doc puts the pieces into the templates:
//   panel_docs list | labels | names | example | overflow_message
// (the last the message a conversion that overflows prints, as the program prints it).

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "cli/convert.h"
#include "cli/options.h"
#include "cli/panel_input.h"
#include "panels/command_messages.h"
#include "panels/model_names.h"
#include "panels/panel_table.h"

namespace tintwright::cli {
namespace {

// "\fBrgb\fP R G B", a line a panel, then "\fBcss\fP TEXT..." and "\fBcontrast\fP FG BG".
std::string PanelList() {
    std::string list;
    for (const PanelRow& panel : kPanels) {
        if (!list.empty()) list += '\n';
        list += "\\fB" + std::string(panel.name) + "\\fP " + FieldNames(panel);
    }
    for (const Word& word : kWords) {
        list += "\n\\fB" + std::string(word.name) + "\\fP " + std::string(word.operands);
    }
    return list;
}

// The panels' names, then the words': "rgb hsv ... css contrast".
std::string Names() {
    std::string names;
    for (const PanelRow& panel : kPanels) {
        if (!names.empty()) names += ' ';
        names += panel.name;
    }
    for (const Word& word : kWords) {
        names += ' ';
        names += word.name;
    }
    return names;
}

// A line as the manual page shows it in a block without filling: tabs out to the next column of
// eight, and each hyphen a minus sign.
std::string AsRoff(std::string_view line) {
    std::string roff;
    std::size_t column = 0;
    for (const char c : line) {
        if (c == '\t') {
            const std::size_t next = (column / 8 + 1) * 8;
            roff.append(next - column, ' ');
            column = next;
            continue;
        }
        roff += c == '-' ? "\\-" : std::string(1, c);
        ++column;
    }
    return roff;
}

// The program's answer to one conversion, as run here, with the command that asks for it.
int Example(std::string& text) {
    const std::string_view args[] = {"--decimal", "rgb", "51", "102", "153"};
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunConvert(args, in, out, err);
    text = "$ " + std::string(kProgramName);
    for (const std::string_view arg : args) text += " " + AsRoff(arg);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) text += "\n" + AsRoff(line);
    return status;
}

}  // namespace
}  // namespace tintwright::cli

int main(int argc, char** argv) {
    using namespace tintwright::cli;
    const std::string_view piece = argc == 2 ? argv[1] : "";
    std::string text;
    if (piece == "list") {
        text = PanelList();
    } else if (piece == "labels") {
        text = tintwright::ModelList(tintwright::kPanels, tintwright::ModelNaming::Label);
    } else if (piece == "names") {
        text = Names();
    } else if (piece == "overflow_message") {
        text = AsRoff(tintwright::kOverflowMessage);
    } else if (piece != "example" || Example(text) != 0) {
        std::cerr << "usage: panel_docs list | labels | names | example | overflow_message\n";
        return 2;
    }
    std::cout << text;
    return std::cout ? 0 : 1;
}
