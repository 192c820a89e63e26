// Prints a piece of the window program's manual page, metainfo or desktop entry made from the
// program's tables and texts, so that they name exactly the options it hands to Qt (the table in
// arguments.h) and the models its panels show (the panel table), and give the overflow box's
// message and title as the window shows them; run at build time, where tintwright_generated_doc
// puts the pieces into the templates:
//   arguments_docs qt_options | model_count | model_labels | model_keywords | model_page_list |
//                  model_xml_list | overflow_message | error_title

#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "app/arguments.h"
#include "panels/command_messages.h"
#include "panels/model_names.h"

namespace tintwright::app {
namespace {

// A text as roff writes it: each hyphen a minus sign, the curly quotes roff's own.
std::string Roff(std::string_view text) {
    std::string roff;
    for (const char c : text) roff += c == '-' ? "\\-" : std::string(1, c);
    for (const auto& [quote, named] :
         {std::pair<std::string_view, std::string_view>{"“", "\\(lq"}, {"”", "\\(rq"}}) {
        for (std::size_t at = roff.find(quote); at != std::string::npos; at = roff.find(quote)) {
            roff.replace(at, quote.size(), named);
        }
    }
    return roff;
}

// A text as XML writes it between tags.
std::string Xml(std::string_view text) {
    std::string xml;
    for (const char c : text) {
        xml += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    }
    return xml;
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

// The models' labels as a desktop entry's keywords, each ended by a semicolon.
std::string Keywords() {
    std::string keywords;
    for (const PanelRow& row : kPanels) keywords += std::string(row.label) + ';';
    return keywords;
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
    using namespace tintwright;
    using namespace tintwright::app;
    const std::string_view piece = argc == 2 ? argv[1] : "";
    std::string text;
    if (piece == "qt_options") {
        text = Entries(QtReader::GuiApplication) + Entries(QtReader::Application) +
               ".PP\nOn X11, with Qt's xcb platform:\n" + Entries(QtReader::Xcb);
    } else if (piece == "model_count") {
        text = CountWord(kPanelCount);
    } else if (piece == "model_labels") {
        text = ModelList(kPanels, ModelNaming::Label);
    } else if (piece == "model_keywords") {
        text = Keywords();
    } else if (piece == "model_page_list") {
        text = Roff(ModelList(kPanels, ModelNaming::ProseAndAside));
    } else if (piece == "model_xml_list") {
        text = Xml(ModelList(kPanels, ModelNaming::Prose));
    } else if (piece == "overflow_message") {
        text = Roff(kOverflowMessage);
    } else if (piece == "error_title") {
        text = Roff(kErrorTitle);
    } else {
        std::cerr << "usage: arguments_docs qt_options | model_count | model_labels | "
                     "model_keywords | model_page_list | model_xml_list | overflow_message | "
                     "error_title\n";
        return 2;
    }
    std::cout << text;
    return std::cout ? 0 : 1;
}
