#include "engine/css_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/color_slots.h"

namespace tintwright {
namespace {

SrgbColor Bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

std::vector<std::string> AllForms(const SrgbColor& color) {
    std::vector<std::string> texts;
    for (const CssForm form : kCssForms) texts.push_back(CssText(color, form));
    return texts;
}

TEST(css_forms_test, forms_of_colors) {
    const std::pair<SrgbColor, std::vector<std::string>> rows[] = {
        {Bytes(51, 102, 204),
         {"#3366cc", "rgb(51 102 204)", "hsl(220 60% 50%)", "hwb(220 20% 20%)",
          "lab(44.121 10.954 -59.086)", "lch(44.121 60.093 280.503)",
          "oklab(0.53248 -0.02251 -0.16635)", "oklch(0.53248 0.16787 262.293)",
          "color(display-p3 0.24985 0.39524 0.77356)"}},
        {Bytes(255, 255, 255),
         {"#ffffff", "rgb(255 255 255)", "hsl(none 0% 100%)", "hwb(none 100% 0%)", "lab(100 0 0)",
          "lch(100 0 none)", "oklab(1 0 0)", "oklch(1 0 none)", "color(display-p3 1 1 1)"}},
        {Bytes(0, 0, 0),
         {"#000000", "rgb(0 0 0)", "hsl(none 0% 0%)", "hwb(none 0% 100%)", "lab(0 0 0)",
          "lch(0 0 none)", "oklab(0 0 0)", "oklch(0 0 none)", "color(display-p3 0 0 0)"}},
        {Bytes(255, 0, 0),
         {"#ff0000", "rgb(255 0 0)", "hsl(0 100% 50%)", "hwb(0 0% 0%)", "lab(54.291 80.805 69.891)",
          "lch(54.291 106.837 40.858)", "oklab(0.62796 0.22486 0.12585)",
          "oklch(0.62796 0.25768 29.234)", "color(display-p3 0.91749 0.20029 0.13856)"}},
    };
    for (const auto& [color, forms] : rows) EXPECT_EQ(AllForms(color), forms);
}

// The bounded forms give the color clipped to sRGB, the others its exact values.
TEST(css_forms_test, colors_beyond_srgb) {
    const SrgbColor wide{1.2, -0.1, 0.5};
    EXPECT_EQ(CssText(wide, CssForm::Hex), "#ff0080");
    EXPECT_EQ(CssText(wide, CssForm::Rgb), "rgb(255 0 128)");
    EXPECT_EQ(CssText(wide, CssForm::Hsl), "hsl(329.88 100% 50%)");
    EXPECT_EQ(CssText(wide, CssForm::Hwb), "hwb(329.88 0% 0%)");
    const std::optional<SrgbColor> back = ParseCssColor(CssText(wide, CssForm::Oklab));
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->r, 1.2, 1e-4);
    EXPECT_NEAR(back->g, -0.1, 1e-4);
    // Lightness beyond white is written as it is, though CSS reads it back clamped: the cube
    // root of the gray's luminance, 4.953846 for the channels 2.
    EXPECT_EQ(CssText({2, 2, 2}, CssForm::Oklch), "oklch(1.7047 0 none)");
}

// Numbers are written in full, with no exponent, and no sign on a zero.
TEST(css_forms_test, numbers) {
    // sRGB red is 0.8224621 of display-p3 red in linear light: encoded, its 1.055 * 0.8224621 ^
    // (1 / 2.4) times the channel's (1e6 + 0.055) / 1.055, less 0.055.
    EXPECT_EQ(CssText({1e6, 0, 0}, CssForm::DisplayP3).substr(0, 25), "color(display-p3 921789.1");
    EXPECT_EQ(CssText({1e-9, 0, 0}, CssForm::DisplayP3), "color(display-p3 0 0 0)");
    EXPECT_EQ(CssText({-1e-9, 0, 0}, CssForm::DisplayP3), "color(display-p3 0 0 0)");
    EXPECT_EQ(CssText(Bytes(128, 128, 128), CssForm::Hsl), "hsl(none 0% 50.2%)");
    // A channel far beyond any single, as color(srgb 1e300 0 0) reads, has no Lab: its power
    // overflows. Its bytes it has.
    EXPECT_THROW(CssText({1e300, 0, 0}, CssForm::Lab), OverflowError);
    EXPECT_EQ(CssText({1e300, 0, 0}, CssForm::Rgb), "rgb(255 0 0)");
}

// A form read back: the bounded forms give the same bytes, the others the same text.
TEST(css_forms_test, every_form_reads_back) {
    const SrgbColor colors[] = {
        Bytes(51, 102, 204),       Bytes(1, 2, 3),  Bytes(254, 255, 255), Bytes(128, 0, 0),
        {0.123456, 0.5, 0.987654}, {0.3, 0.3, 0.3}, {1.05, 0.2, -0.02},   {0.999, 0.001, 0.5}};
    for (const SrgbColor& color : colors) {
        for (const CssForm form : kCssForms) {
            const std::string text = CssText(color, form);
            const std::optional<SrgbColor> back = ParseCssColor(text);
            ASSERT_TRUE(back) << text;
            const bool bounded = form == CssForm::Hex || form == CssForm::Rgb ||
                                 form == CssForm::Hsl || form == CssForm::Hwb;
            if (bounded) {
                EXPECT_EQ(CssText(*back, CssForm::Hex), CssText(color, CssForm::Hex)) << text;
            } else {
                EXPECT_EQ(CssText(*back, form), text);
            }
        }
    }
}

// Every byte color through its oklch() text and back gives the same bytes; every gray has no
// chroma and no hue. Under the sanitizers, which run it many times slower, a seventh of them
// (every seventh blue, in each red and green).
TEST(css_forms_test, every_byte_color_through_oklch) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
    constexpr int kStep = 7;
#else
    constexpr int kStep = 1;
#endif
    long mismatches = 0;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = (r + g) % kStep; b < 256; b += kStep) {
                const SrgbColor color = Bytes(r, g, b);
                const std::optional<SrgbColor> back = ParseCssColor(CssText(color, CssForm::Oklch));
                if (!back || UnitToHexByte(back->r) != r || UnitToHexByte(back->g) != g ||
                    UnitToHexByte(back->b) != b) {
                    if (++mismatches < 10) ADD_FAILURE() << r << ' ' << g << ' ' << b;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    for (int v = 0; v < 256; ++v) {
        for (const CssForm form : {CssForm::Lch, CssForm::Oklch}) {
            const std::string text = CssText(Bytes(v, v, v), form);
            EXPECT_TRUE(text.ends_with(" 0 none)")) << text;
        }
    }
}

}  // namespace
}  // namespace tintwright
