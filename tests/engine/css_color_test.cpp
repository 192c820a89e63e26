/*
 * Feeds tables of CSS color texts to ParseCssColor and compares the sRGB channels it returns, or
 * requires an empty optional for texts it must refuse. Most tests hand their rows to ExpectColors
 * and ExpectRefused, while the test of scales and clamps compares two parses with each other.
 * Channels run from 0 to 1 inside sRGB and may leave that range for wide colors. No test changes
 * shared state, so they run in any order.
 */
#include "engine/css_color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tintwright {
namespace {

struct Case {
    std::string text;
    SrgbColor expected;
    // The default only absorbs rounding in double arithmetic. Rows whose expected values are given
    // to a few decimals pass a wider one, and 0 demands the exact double.
    double tolerance = 1e-12;
};

// Each check prints the text, because all rows of a table fail at the same source line and could
// not be told apart otherwise.
void ExpectColors(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::optional<SrgbColor> color = ParseCssColor(c.text);
        // Must stop here, since the next lines dereference the optional. The assertion leaves only
        // this function: the remaining rows are skipped, but the calling test goes on.
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_NEAR(color->r, c.expected.r, c.tolerance) << c.text;
        EXPECT_NEAR(color->g, c.expected.g, c.tolerance) << c.text;
        EXPECT_NEAR(color->b, c.expected.b, c.tolerance) << c.text;
    }
}

void ExpectRefused(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) EXPECT_FALSE(ParseCssColor(text).has_value()) << text;
}

constexpr double B = 1.0 / 255;  // one byte

TEST(css_color_test, hex) {
    // Short forms double each digit, so #123 is 0x11, 0x22, 0x33, which is 17, 34, 51. Blanks
    // around the text are skipped.
    ExpectColors({
        {"#f00", {1, 0, 0}},
        {"#F00A", {1, 0, 0}},  // the alpha digit dropped
        {"#ff8000", {1, 128 * B, 0}},
        {"#3366CC80", {51 * B, 102 * B, 204 * B}},
        {"#0a0b0c", {10 * B, 11 * B, 12 * B}},
        {"  #123\n", {17 * B, 34 * B, 51 * B}},
    });
    // Only 3, 4, 6 or 8 digits are accepted; the lengths 0, 2, 5, 7 and 9 are tried here.
    ExpectRefused({"#ff", "#fffff", "#fffffff", "#fffffffff", "#ggg", "# fff", "fff", "#", "##fff",
                   "#fff #fff", "#ff0000ff0"});
}

TEST(css_color_test, named_colors_any_case) {
    // Both spellings of gray are names, and transparent reads as black because its alpha is
    // dropped.
    ExpectColors({
        {"aliceblue", {240 * B, 248 * B, 1}},
        {"RebeccaPurple", {102 * B, 51 * B, 153 * B}},
        {"LIGHTGOLDENRODYELLOW", {250 * B, 250 * B, 210 * B}},
        {"darkgrey", {169 * B, 169 * B, 169 * B}},
        {"darkgray", {169 * B, 169 * B, 169 * B}},
        {"yellowgreen", {154 * B, 205 * B, 50 * B}},
        {"transparent", {0, 0, 0}},
        {" navy ", {0, 0, 128 * B}},
    });
    // Refused: names that need a document (currentcolor, the system colors) and no names.
    ExpectRefused({"currentcolor", "currentColor", "Canvas", "ButtonFace", "Highlight", "inherit",
                   "none", "rgb", "red blue", "re d", "redd", "\\72 ed", "red;"});
}

TEST(css_color_test, rgb_both_syntaxes) {
    ExpectColors({
        {"rgb(255 0 0)", {1, 0, 0}},
        {"rgb(100% 0% 50%)", {1, 0, 0.5}},
        {"rgb(255, 0, 0)", {1, 0, 0}},
        {"rgba(255,0,0,0.5)", {1, 0, 0}},
        {"rgb(10%,20%,30%,40%)", {0.1, 0.2, 0.3}},
        {"RGBA( 1 2 3 / none )", {1 * B, 2 * B, 3 * B}},
        {"rgb(1 2 3/50%)", {1 * B, 2 * B, 3 * B}},
        {"rgb(50% 128 none)", {0.5, 128 * B, 0}},  // mixed, and none
        {"rgb(1e2 +.5 2.5E-1)", {100 * B, 0.5 * B, 0.25 * B}},
        {"rgb(/* a comment */1 2/**/3)", {1 * B, 2 * B, 3 * B}},
        {"rgb(1 2 3", {1 * B, 2 * B, 3 * B}},  // closed at the end, as in a style sheet
        // Clamped to 0-255 as they are read.
        {"rgb(257 30 40)", {1, 30 * B, 40 * B}},
        {"rgb(-5 300 120%)", {0, 1, 1}},
        {"rgb(1e-400 0 0)", {0, 0, 0}},
    });
    // With commas, numbers and percentages may not mix, and neither none nor a slash is allowed;
    // with blanks, a fourth value needs the slash. A number too large for a double is refused,
    // whereas one too small reads as 0.
    ExpectRefused({"rgb(1, 2%, 3)",  "rgb(1 2)",
                   "rgb(1 2 3 4)",   "rgb(1, 2, none)",
                   "rgb(1 2 3 /)",   "rgb(1deg 2 3)",
                   "rgb (1 2 3)",    "rgb(calc(1) 2 3)",
                   "rgb(1 2 3) x",   "rgb(1,2,3 / 1)",
                   "rgb(1 2 3, 1)",  "rgb(1, 2 3)",
                   "rgb(1,,2,3)",    "rgb(from red r g b)",
                   "rgb(1. 2 3)",    "rgb(1 2 3 / 1deg)",
                   "rgb(1e400 0 0)", "rgb(1, 2, 3, none)",
                   "rgb()",          "rgb(#fff)"});
}

TEST(css_color_test, hsl_and_hwb) {
    // Half a turn, 200grad and pi radians are all 180 degrees, hence the same cyan. For hwb(240
    // 20% 40%) the whiteness gives the floor 0.2 and the blackness the top, 1 - 0.4 = 0.6. When
    // the two exceed 100% they are scaled to their sum: 0.6 / 1.2 = 0.5.
    ExpectColors({
        {"hsl(120 50% 50%)", {0.25, 0.75, 0.25}},
        {"hsl(120deg, 100%, 25%)", {0, 0.5, 0}},
        {"hsla(120 100 25 / .5)", {0, 0.5, 0}},  // numbers as percentages, modern only
        {"hsl(0.5turn 100% 50%)", {0, 1, 1}},
        {"hsl(200grad 100% 50%)", {0, 1, 1}},
        {"hsl(3.141592653589793rad 100% 50%)", {0, 1, 1}, 1e-9},
        {"hsl(-240 100% 50%)", {0, 1, 0}},  // hues brought into 0-360
        {"hsl(480 100% 50%)", {0, 1, 0}},
        {"hsl(none 0% 50%)", {0.5, 0.5, 0.5}},
        {"hsl(120 -50% 50%)", {0.5, 0.5, 0.5}},  // saturation clamped to 0
        {"hwb(120 0% 0%)", {0, 1, 0}},
        {"hwb(0 50% 50%)", {0.5, 0.5, 0.5}},
        {"hwb(0 60% 60%)", {0.5, 0.5, 0.5}},  // whiteness and blackness past 100% make a gray
        {"hwb(none 100 0 / 1)", {1, 1, 1}},
        {"hwb(240 20% 40%)", {0.2, 0.2, 0.6}},
    });
    // The comma form of hsl insists on percentages for saturation and lightness, and hwb has no
    // comma form at all.
    ExpectRefused({"hsl(120, 50, 50)", "hsl(120 50% 50% 1)", "hsl(120%, 50%, 50%)",
                   "hsl(120, none, 50%)", "hsl(120px 50% 50%)", "hwb(120, 0%, 0%)", "hsl(120 50%)",
                   "hsl(120, 50%, 50% / 1)"});
}

// The colors CSS's own examples give as Lab and as OKLCH, and the sRGB percentages they give
// for them, to two places; the OKLCH texts were made with earlier OKLab matrices and hold to
// 0.001.
TEST(css_color_test, lab_and_oklch_examples) {
    const std::vector<std::pair<std::vector<std::string>, SrgbColor>> colors = {
        {{"lab(29.2345% 39.3825 20.0664)", "oklch(40.101% 0.12332 21.555)"},
         {0.4906, 0.1387, 0.159}},
        {{"lab(52.2345% 40.1645 59.9971)", "oklch(59.686% 0.15619 49.7694)"},
         {0.7761, 0.3634, 0.0245}},
        {{"lab(60.2345% -5.3654 58.956)", "oklch(0.65125 0.13138 104.097)"},
         {0.6165, 0.5751, 0.0928}},
        {{"lab(62.2345% -34.9638 47.7721)", "oklch(0.66016 0.15546 134.231)"},
         {0.4072, 0.6512, 0.2235}},
        {{"lab(67.5345% -8.6911 -41.6019)", "oklch(72.322% 0.12403 247.996)"},
         {0.3829, 0.6727, 0.9385}},
    };
    for (const auto& [texts, rgb] : colors) {
        // The position in the list picks the tolerance, so the Lab text must stay first in each
        // row.
        ExpectColors({{texts[0], rgb, 1e-4}, {texts[1], rgb, 1e-3}});
    }
}

// Outside sRGB a color keeps its exact values: no gamut mapping, no clip.
TEST(css_color_test, wide_colors_stay_exact) {
    // A clip would turn display-p3 red into 1, 0, 0 and fail these rows.
    ExpectColors({
        {"oklch(62.8% 0.258 29.2)", {1.00055, -0.00487, -0.00027}, 1e-5},
        {"color(display-p3 1 0 0)", {1.09307, -0.22674, -0.15013}, 1e-5},
        // The sRGB encoding of Rec. 2020 red's linear light (1.6605, -0.1246, -0.0182).
        {"color(rec2020 1 0 0)", {1.2482, -0.3879, -0.1435}, 1e-4},
        {"lab(100 0 0)", {1, 1, 1}, 1e-12},
        {"lab(0 0 0)", {0, 0, 0}, 1e-12},
    });
}

// Values in color() are neither divided by 255 nor clamped, and 20% is 0.2. Linear 0.5 encodes to
// 1.055 * 0.5 ^ (1 / 2.4) - 0.055 = 0.735357.
TEST(css_color_test, color_function_spaces) {
    // Each space's white is sRGB's; the XYZ whites are given to four places.
    ExpectColors({
        {"color(srgb 0.2 0.4 0.8)", {0.2, 0.4, 0.8}},
        {"color(srgb 20% 40% none / 0.5)", {0.2, 0.4, 0}},
        {"color(srgb 1.5 -0.5 0)", {1.5, -0.5, 0}},
        {"color(srgb-linear 0.5 0.5 0.5)", {0.735357, 0.735357, 0.735357}, 1e-6},
        {"color(display-p3 1 1 1)", {1, 1, 1}, 1e-12},
        {"color(a98-rgb 1 1 1)", {1, 1, 1}, 1e-12},
        {"color(prophoto-rgb 1 1 1)", {1, 1, 1}, 1e-12},
        {"color(rec2020 1 1 1)", {1, 1, 1}, 1e-12},
        {"color(xyz 0.9505 1 1.089)", {1, 1, 1}, 2e-4},
        {"color(xyz-d65 0.9505 1 1.089)", {1, 1, 1}, 2e-4},
        {"color(XYZ-D50 0.9642 1 0.8251)", {1, 1, 1}, 2e-4},
        {"color(display-p3 0 0 0)", {0, 0, 0}},
        // Each number the nearest double, short or long, written with an exponent or not.
        {"color(srgb 0.1 -0.3 1234567.891011)", {0.1, -0.3, 1234567.891011}, 0},
        {"color(srgb 0.1234567890123456 7e-1 +000000000000000000.5)",
         {0.1234567890123456, 0.7, 0.5},
         0},
    });
    // A known space name must be followed by exactly three values without commas or units, and a
    // slash must be followed by an alpha.
    ExpectRefused({"color(srgb 1 0)", "color(unknown 1 0 0)", "color(1 0 0)", "color(srgb 1, 0, 0)",
                   "color(--custom 1 0 0)", "color(srgb 1 0 0 0)", "color(srgb 1deg 0 0)",
                   "color(display-p3 1 0 0 /)"});
}

// Each pair reads as one color: the percentage scales, the clamps CSS makes as it reads a
// text, and the hue's turn.
TEST(css_color_test, scales_and_clamps) {
    // A full percentage is 125 for Lab's a and b, 150 for LCH chroma and 0.4 in both OK spaces.
    // Hue 400 becomes 40, and -0.25turn is -90 degrees, so 270.
    const std::pair<std::string, std::string> pairs[] = {
        {"lab(50% 100% -100%)", "lab(50 125 -125)"},
        {"lch(50% 100% 0)", "lch(50 150 0)"},
        {"oklab(50% 100% -100%)", "oklab(0.5 0.4 -0.4)"},
        {"oklch(100% 100% 90deg)", "oklch(1 0.4 90)"},
        {"lab(120 10 10)", "lab(100 10 10)"},
        {"lab(-5 10 10)", "lab(0 10 10)"},
        {"oklab(1.5 0.1 0)", "oklab(1 0.1 0)"},
        {"oklab(-1 0.1 0)", "oklab(0 0.1 0)"},
        {"lch(50 -10 20)", "lch(50 0 20)"},
        {"oklch(0.5 -0.1 20)", "oklch(0.5 0 20)"},
        {"lch(50 30 400)", "lch(50 30 40)"},
        {"oklch(0.5 0.1 -0.25turn)", "oklch(0.5 0.1 270)"},
        {"lab(none none none)", "lab(0 0 0)"},
        {"lch(50 none 10)", "lch(50 0 10)"},
    };
    // This shows only that the two texts agree; the absolute values are pinned by the other tests.
    for (const auto& [text, same] : pairs) {
        const std::optional<SrgbColor> a = ParseCssColor(text);
        const std::optional<SrgbColor> b = ParseCssColor(same);
        ASSERT_TRUE(a && b) << text;
        EXPECT_NEAR(a->r, b->r, 1e-12) << text;
        EXPECT_NEAR(a->g, b->g, 1e-12) << text;
        EXPECT_NEAR(a->b, b->b, 1e-12) << text;
    }
    // The hue takes no percentage, and an a or b takes no angle.
    ExpectRefused({"lab(50, 0, 0)", "lab(50 0deg 0)", "lch(50 10 10%)", "oklch(0.5 0.1)",
                   "oklab(0.5 0.1 0.1 / 1 / 1)"});
}

TEST(css_color_test, left_out_forms_are_refused) {
    // The explicit length 4 keeps the NUL in the string; without it the text would end at "red", a
    // valid name.
    ExpectRefused({"", "   ", "calc(1)", "color-mix(in srgb, red, blue)", "rgb(from red r g b)",
                   "hsl(from red h s l)", "light-dark(red, blue)", "device-cmyk(0 0 0 1)",
                   "rgb(var(--r) 0 0)", "rgb(1 2 3) /* */ )", std::string("red\0", 4)});
}

// The length is counted in characters: one of two bytes counts once.
TEST(css_color_test, at_most_a_thousand_characters) {
    const std::string color = "rgb(1 2 3)";
    // Trailing blanks are otherwise harmless, so the length alone decides between this text,
    // exactly at the limit, and the next, one over.
    ExpectColors({{color + std::string(kCssTextLimit - color.size(), ' '), {B, 2 * B, 3 * B}}});
    ExpectRefused({color + std::string(kCssTextLimit + 1 - color.size(), ' ')});
    std::string accented = color + "/*";
    // The 4 stands for the comment's opening and closing marks, which brings the text to exactly
    // the limit in characters.
    for (std::size_t i = 0; i < kCssTextLimit - color.size() - 4; ++i) accented += "\xc3\xa9";  // é
    accented += "*/";
    // Makes sure the text is over the limit in bytes, or a parser that counted bytes would pass
    // too.
    ASSERT_GT(accented.size(), kCssTextLimit);
    ExpectColors({{accented, {B, 2 * B, 3 * B}}});
}

}  // namespace
}  // namespace tintwright
