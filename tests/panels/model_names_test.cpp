#include "panels/model_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tintwright {
namespace {

TEST(model_names_test, count_words) {
    const struct {
        std::size_t count;
        std::string word;
    } cases[] = {{0, "no"}, {1, "one"}, {7, "seven"}, {8, "eight"}, {12, "twelve"}, {13, "13"}};
    for (const auto& c : cases) EXPECT_EQ(CountWord(c.count), c.word) << c.count;
}

TEST(model_names_test, lists_in_each_naming) {
    const PanelRow rgb{
        .array = FieldArray::TRGB, .label = "RGB", .name = "rgb", .fields = {Channel("R")}};
    const PanelRow hsv{
        .array = FieldArray::THSV, .label = "HSV", .name = "hsv", .fields = {Channel("H")}};
    const PanelRow prose{.array = FieldArray::THTML,
                         .label = "HTML",
                         .name = "html",
                         .fields = {Text("HTML")},
                         .prose = "an HTML color"};
    const PanelRow aside{.array = FieldArray::THTML,
                         .label = "HTML",
                         .name = "html",
                         .fields = {Text("HTML")},
                         .prose = "an HTML color",
                         .proseAside = "six digits"};
    const struct {
        std::vector<PanelRow> rows;
        ModelNaming naming;
        std::string list;
    } cases[] = {
        {{rgb}, ModelNaming::Label, "RGB"},
        {{rgb, hsv}, ModelNaming::Label, "RGB and HSV"},
        {{rgb, hsv, prose}, ModelNaming::Label, "RGB, HSV and HTML"},
        {{rgb, hsv, prose}, ModelNaming::Prose, "RGB, HSV and an HTML color"},
        {{rgb, hsv, prose}, ModelNaming::ProseAndAside, "RGB, HSV and an HTML color"},
        {{aside, rgb, hsv}, ModelNaming::Prose, "an HTML color, RGB and HSV"},
        {{aside, rgb, hsv}, ModelNaming::ProseAndAside, "an HTML color (six digits), RGB and HSV"},
        {{rgb, hsv, rgb, hsv}, ModelNaming::Label, "RGB, HSV, RGB and HSV"},
    };
    for (const auto& c : cases) EXPECT_EQ(ModelList(c.rows, c.naming), c.list);
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Where `word` stands on its own in `text` from `from` on ("CMY" is not in "CMYK"), or npos.
std::size_t FindWord(const std::string& text, std::string_view word, std::size_t from) {
    for (std::size_t at = text.find(word, from); at != std::string::npos;
         at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !IsWordCharacter(text[at - 1])) &&
            (end == text.size() || !IsWordCharacter(text[end]))) {
            return at;
        }
    }
    return std::string::npos;
}

// The README's opening paragraph, written by hand, names as many models as the panels show and
// every one of them, in the window's order.
TEST(model_names_test, readme_opening_names_every_model) {
    std::ifstream file(TINTWRIGHT_README);
    ASSERT_TRUE(file) << TINTWRIGHT_README;
    std::string paragraph;
    for (std::string line; std::getline(file, line);) {
        const bool prose = !line.empty() && line[0] != '#' && line[0] != '!';
        if (prose) paragraph += (paragraph.empty() ? "" : " ") + line;
        if (!prose && !paragraph.empty()) break;
    }
    ASSERT_FALSE(paragraph.empty());
    SCOPED_TRACE(paragraph);
    EXPECT_NE(FindWord(paragraph, CountWord(kPanelCount) + " models", 0), std::string::npos);
    std::size_t at = 0;
    for (const PanelRow& row : kPanels) {
        at = FindWord(paragraph, row.label, at);
        ASSERT_NE(at, std::string::npos) << row.label << " is missing, or out of order";
    }
}

// Every model with conversions of its own (all but RGB, where they start) has its formulas in
// `lines`, written by hand: a line that starts with `indent`, the model's label and a space.
void ExpectEveryModelFormulas(const std::vector<std::string>& lines, const std::string& indent,
                              const char* where) {
    ASSERT_FALSE(lines.empty()) << where;
    for (const PanelRow& row : kPanels) {
        if (row.fromRgb == nullptr) continue;
        const std::string start = indent + std::string(row.label) + " ";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.starts_with(start); }))
            << row.label << " has no formulas in " << where;
    }
}

// The window's manual page, in its FORMULAS section: "CMYK  K = min(C, M, Y) ...".
TEST(model_names_test, manual_page_has_every_model_formulas) {
    std::ifstream file(TINTWRIGHT_WINDOW_PAGE);
    ASSERT_TRUE(file) << TINTWRIGHT_WINDOW_PAGE;
    std::vector<std::string> formulas;
    bool inSection = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(".SH ")) inSection = line == ".SH FORMULAS";
        if (inSection) formulas.push_back(line);
    }
    ExpectEveryModelFormulas(formulas, "", TINTWRIGHT_WINDOW_PAGE);
}

// The formulas page, in its block of formulas: "    CMYK  K = min(C, M, Y) ...".
TEST(model_names_test, formulas_page_has_every_model_formulas) {
    std::ifstream file(TINTWRIGHT_FORMULAS_PAGE);
    ASSERT_TRUE(file) << TINTWRIGHT_FORMULAS_PAGE;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ExpectEveryModelFormulas(lines, "    ", TINTWRIGHT_FORMULAS_PAGE);
}

}  // namespace
}  // namespace tintwright
