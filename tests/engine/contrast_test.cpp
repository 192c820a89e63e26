#include "engine/contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tintwright {
namespace {

DrawnColor Gray(std::uint8_t v) { return {v, v, v}; }
constexpr DrawnColor kWhite{255, 255, 255};
constexpr DrawnColor kBlack{0, 0, 0};

// Ratios worked out from WCAG's formula by hand (to the places shown), with the level each
// passes; the grays on white stand on both sides of each threshold.
TEST(contrast_test, ratios_and_levels) {
    struct Row {
        DrawnColor foreground, background;
        double ratio;
        std::string text;
        ContrastLevel level;
    };
    const Row rows[] = {
        {Gray(0x77), kWhite, 4.478089, "4.47", ContrastLevel::AALarge},
        {kWhite, {0x00, 0x78, 0xD7}, 4.498861, "4.49", ContrastLevel::AALarge},
        {kBlack, kWhite, 21.0, "21.00", ContrastLevel::AAA},
        {kWhite, kBlack, 21.0, "21.00", ContrastLevel::AAA},
        {{12, 200, 99}, {12, 200, 99}, 1.0, "1.00", ContrastLevel::None},
        {Gray(0x76), kWhite, 4.542225, "4.54", ContrastLevel::AA},
        {Gray(0x94), kWhite, 3.033470, "3.03", ContrastLevel::AALarge},
        {Gray(0x95), kWhite, 2.995346, "2.99", ContrastLevel::None},
        {Gray(0x59), kWhite, 7.004729, "7.00", ContrastLevel::AAA},
        {Gray(0x5A), kWhite, 6.896926, "6.89", ContrastLevel::AA},
        // 0.04045 lies between the bytes 10 and 11, as does the older 0.03928.
        {Gray(10), kBlack, 1.060705, "1.06", ContrastLevel::None},
        {Gray(11), kBlack, 1.066931, "1.06", ContrastLevel::None},
    };
    for (const Row& row : rows) {
        const Contrast contrast = ContrastOf(row.foreground, row.background);
        EXPECT_NEAR(contrast.ratio, row.ratio, 1e-6) << row.text;
        EXPECT_EQ(ContrastRatioText(contrast.ratio), row.text);
        EXPECT_EQ(contrast.level, row.level) << row.text;
    }
}

TEST(contrast_test, passes_are_decided_on_the_exact_ratio) {
    const Contrast fails = ContrastOf(Gray(0x77), kWhite);
    EXPECT_FALSE(fails.aa);
    EXPECT_TRUE(fails.aaLarge);
    EXPECT_FALSE(fails.aaa);
    EXPECT_FALSE(fails.aaaLarge);
    const Contrast passes = ContrastOf(Gray(0x59), kWhite);
    EXPECT_TRUE(passes.aa && passes.aaLarge && passes.aaa && passes.aaaLarge);
}

// Truncated, never rounded up: the double just below a threshold never shows as it.
TEST(contrast_test, ratio_text_truncates) {
    const std::pair<double, std::string> rows[] = {
        {4.5, "4.50"},
        {std::nextafter(4.5, 0.0), "4.49"},
        {std::nextafter(3.0, 0.0), "2.99"},
        {std::nextafter(7.0, 0.0), "6.99"},
        {7.0, "7.00"},
        {4.999, "4.99"},
        {1.0, "1.00"},
        {std::nextafter(21.0, 0.0), "20.99"},
        {1.01, "1.01"},
        {4.47, "4.46"},  // the double nearest 4.47 lies below it
    };
    for (const auto& [ratio, text] : rows) EXPECT_EQ(ContrastRatioText(ratio), text) << ratio;
}

}  // namespace
}  // namespace tintwright
