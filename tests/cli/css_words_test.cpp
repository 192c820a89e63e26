// The command line's css and contrast, and --css, in-process.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/convert_run.h"
#include "tests/cli/panel_report.h"

namespace tintwright::cli {
namespace {

using testing::ExpectPlainReport;

const std::vector<std::string> kBluePanels = {"RGB\t0.2\t0.4\t0.8",
                                              "HSV\t220.0\t0.75\t0.8",
                                              "CMY\t0.8\t0.6\t0.2",
                                              "CMYK\t0.6\t0.4\t0.0\t0.2",
                                              "YIQ\t0.386\t-0.248\t0.08",
                                              "YUV\t0.386\t0.414\t-0.186",
                                              "HTML\t#3366CC"};
constexpr std::string_view kBlueCss =
    "CSS\t#3366cc\trgb(51 102 204)\thsl(220 60% 50%)\thwb(220 20% 20%)\t"
    "lab(44.121 10.954 -59.086)\tlch(44.121 60.093 280.503)\toklab(0.53248 -0.02251 -0.16635)\t"
    "oklch(0.53248 0.16787 262.293)\n";

// Every syntax of the one color gives the RGB fields it names, as a paste does.
TEST(css_words_test, css_prints_every_panel) {
    for (const std::vector<std::string_view>& args : std::vector<std::vector<std::string_view>>{
             {"css", "hsl(220 60% 50%)"},
             {"css", "hsl(220,", "60%,", "50%)"},  // joined by single spaces
             {"CSS", "#3366CC"},
             {"css", "rgb(51 102 204 / 50%)"},
             {"css", "color(srgb 0.2 0.4 0.8)"},
             {"css", "hwb(220 20% 20%)"},
         }) {
        const Result result = Convert(args);
        EXPECT_EQ(result.status, 0) << args[1];
        SCOPED_TRACE(args[1]);
        ExpectPlainReport(result.out, kBluePanels);
        EXPECT_EQ(result.err, "");
    }
    // The fields take the exact value as they take a typed one: three places, or bytes.
    EXPECT_EQ(FirstLine(Convert({"css", "oklch(62.8% 0.258 29.2)"}).out),
              "RGB\t1.001\t-0.005\t0.0");
    EXPECT_EQ(FirstLine(Convert({"--decimal", "css", "#336699"}).out), "RGB\t51.0\t102.0\t153.0");
}

TEST(css_words_test, css_option_adds_the_forms) {
    const std::string both = Convert({"--css", "rgb", "0.2", "0.4", "0.8"}).out;
    ASSERT_TRUE(both.ends_with(kBlueCss)) << both;
    ExpectPlainReport(std::string_view(both).substr(0, both.size() - kBlueCss.size()), kBluePanels);
    const Result json = Convert({"--json", "--css", "css", "white"});
    EXPECT_EQ(json.status, 0);
    const std::string css =
        ", \"CSS\": {\"hex\": \"#ffffff\", \"rgb\": \"rgb(255 255 255)\", \"hsl\": \"hsl(none 0% "
        "100%)\", \"hwb\": \"hwb(none 100% 0%)\", \"lab\": \"lab(100 0 0)\", \"lch\": \"lch(100 0 "
        "none)\", \"oklab\": \"oklab(1 0 0)\", \"oklch\": \"oklch(1 0 none)\"}}\n";
    ASSERT_GT(json.out.size(), css.size());
    EXPECT_EQ(json.out.substr(json.out.size() - css.size()), css);
    EXPECT_EQ(json.out.rfind("{\"RGB\": [\"1.0\", \"1.0\", \"1.0\"], ", 0), 0u);
}

TEST(css_words_test, refused_texts_change_nothing) {
    const std::string longText(250, 'x');
    const std::string tooLong = "rgb(1 2 3)" + std::string(1000, ' ');
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"css", "rgb(1 2)"}, "rgb(1 2)"},
        {{"css", "calc(1)"}, "calc(1)"},
        {{"css", "currentcolor"}, "currentcolor"},
        {{"css", "color-mix(in", "srgb,", "red,", "blue)"}, "color-mix(in srgb, red, blue)"},
        {{"css", longText}, std::string(200, 'x') + "..."},
        {{"css", tooLong}, tooLong.substr(0, 200) + "..."},
        {{"contrast", "white", "nope"}, "nope"},
        {{"contrast", "#12", "white"}, "#12"},
    };
    for (const auto& [args, quoted] : cases) {
        const Result result = Convert(args);
        EXPECT_EQ(result.status, 1) << quoted;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "not a CSS color: \"" + quoted + "\"\n");
    }
    const std::pair<std::vector<std::string_view>, std::string> usage[] = {
        {{"css"}, "css takes a TEXT, the color, got none"},
        {{"contrast", "red"}, "contrast takes 2 texts (FG BG), got 1"},
        {{"contrast", "red", "green", "blue"}, "contrast takes 2 texts (FG BG), got 3"},
    };
    for (const auto& [args, problem] : usage) {
        const Result result = Convert(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err,
                  "tintwright-convert: " + problem + "\nTry 'tintwright-convert --help'.\n");
    }
}

TEST(css_words_test, contrast_prints_one_line) {
    const std::pair<std::vector<std::string_view>, std::string> rows[] = {
        {{"contrast", "#777777", "white"}, "CONTRAST\t4.47\tAA-large\n"},
        {{"contrast", "#FFFFFF", "#0078D7"}, "CONTRAST\t4.49\tAA-large\n"},
        {{"contrast", "black", "white"}, "CONTRAST\t21.00\tAAA\n"},
        {{"contrast", "rgb(12 200 99)", "#0cc863"}, "CONTRAST\t1.00\tnone\n"},
        {{"contrast", "#767676", "#fff"}, "CONTRAST\t4.54\tAA\n"},
        // Clipped to the bytes drawn: display-p3 red is drawn as sRGB red.
        {{"contrast", "color(display-p3 1 0 0)", "white"}, "CONTRAST\t3.99\tAA-large\n"},
        {{"--css", "contrast", "red", "white"}, "CONTRAST\t3.99\tAA-large\n"},
    };
    for (const auto& [args, line] : rows) {
        const Result result = Convert(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, line);
    }
    EXPECT_EQ(Convert({"--json", "contrast", "#777777", "white"}).out,
              "{\"contrast\": {\"ratio\": 4.478089453577214, \"text\": \"4.47\", \"AA\": false, "
              "\"AA_large\": true, \"AAA\": false, \"AAA_large\": false}}\n");
}

TEST(css_words_test, batch_lines) {
    const Result result =
        Convert({}, "contrast\tblack\twhite\ncss\tnope\ncss\trgb(51\t102\t204)\ncontrast\tred\n");
    EXPECT_EQ(result.status, 0);
    // Each answer ends in an empty line.
    const std::vector<std::string> answers = testing::Pieces(result.out, "\n\n");
    ASSERT_EQ(answers.size(), 5u) << result.out;
    EXPECT_EQ(answers[0], "CONTRAST\t21.00\tAAA");
    EXPECT_EQ(answers[1], "error\tnot a CSS color: \"nope\"");
    ExpectPlainReport(answers[2] + '\n', kBluePanels);
    EXPECT_EQ(answers[3], "error\tcontrast takes 2 texts (FG BG), got 1");
    EXPECT_EQ(answers[4], "");
    const Result json = Convert({"--json"}, "css\tnope\ncontrast\twhite\twhite\n");
    EXPECT_EQ(json.out,
              "{\"error\": \"not a CSS color: \\\"nope\\\"\"}\n{\"contrast\": {\"ratio\": 1, "
              "\"text\": \"1.00\", \"AA\": false, \"AA_large\": false, \"AAA\": false, "
              "\"AAA_large\": false}}\n");
}

}  // namespace
}  // namespace tintwright::cli
