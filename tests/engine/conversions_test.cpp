// The conversions between RGB and the six other models, both ways.

#include "engine/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "engine/color_slots.h"
#include "engine/number_text.h"
#include "tests/engine/seven_digits.h"

namespace tintwright {
namespace {

constexpr float kMaxSingle = std::numeric_limits<float>::max();

void ExpectTriple(const ColorTriple& actual, std::string_view r, std::string_view g,
                  std::string_view b) {
    EXPECT_SEVEN_DIGITS(actual.r, r);
    EXPECT_SEVEN_DIGITS(actual.g, g);
    EXPECT_SEVEN_DIGITS(actual.b, b);
}

struct ForwardRow {
    ColorTriple rgb;
    std::string_view cmy[3];
    std::string_view hsv[3];
    std::string_view cmyk[4];
    std::string_view yiq[3];
    std::string_view uv[2];
    std::string_view html;
};

const ForwardRow kForward[] = {
    {{1.0f, 0.0f, 0.0f},
     {"0", "1", "1"},
     {"0", "1", "1"},
     {"0", "1", "1", "0"},
     {"0.299", "0.596", "0.212"},
     {"-0.299", "0.701"},
     "#FF0000"},
    {{0.2f, 0.4f, 0.6f},
     {"0.8", "0.6", "0.4"},
     {"210", "0.6666667", "0.6"},
     {"0.4", "0.2", "0", "0.4"},
     {"0.363", "-0.1834", "0.0178"},
     {"0.237", "-0.163"},
     "#336699"},
    {{1.0f, 0.5f, 0.0f},
     {"0", "0.5", "1"},
     {"30", "1", "1"},
     {"0", "0.5", "1", "0"},
     {"0.5925", "0.4585", "-0.052"},
     {"-0.5925", "0.4075"},
     "#FF8000"},
    {{1.0f, 0.0f, 0.5f},
     {"0", "1", "0.5"},
     {"330", "1", "1"},
     {"0", "1", "0.5", "0"},
     {"0.356", "0.4355", "0.3675"},
     {"0.144", "0.644"},
     "#FF0080"},
    {{0.5f, 0.5f, 0.5f},
     {"0.5", "0.5", "0.5"},
     {"-1", "0", "0.5"},
     {"0", "0", "0", "0.5"},
     {"0.5", "0", "-0.002500005"},
     {"0", "0"},
     "#808080"},
    {{1.0f, 1.0f, 1.0f},
     {"0", "0", "0"},
     {"-1", "0", "1"},
     {"0", "0", "0", "0"},
     {"1", "0", "-0.00500001"},
     {"0", "0"},
     "#FFFFFF"},
    {{0.0f, 0.0f, 0.0f},
     {"1", "1", "1"},
     {"-1", "0", "0"},
     {"0", "0", "0", "1"},
     {"0", "0", "0"},
     {"0", "0"},
     "#000000"},
    {{1.5f, 0.5f, 0.25f},
     {"-0.5", "0.5", "0.75"},
     {"12", "0.8333333", "1.5"},
     {"0", "1", "1.25", "-0.5"},
     {"0.7705", "0.67625", "0.13175"},
     {"-0.5205", "0.7295"},
     "#FF8040"},
};

TEST(forward_test, every_model_of_the_table) {
    for (const auto& row : kForward) {
        const ColorTriple& c = row.rgb;
        SCOPED_TRACE(::testing::Message() << "RGB " << c.r << ", " << c.g << ", " << c.b);
        const Cmy cmy = RgbToCmy(c);
        EXPECT_SEVEN_DIGITS(cmy.c, row.cmy[0]);
        EXPECT_SEVEN_DIGITS(cmy.m, row.cmy[1]);
        EXPECT_SEVEN_DIGITS(cmy.y, row.cmy[2]);
        const Hsv hsv = RgbToHsv(c);
        EXPECT_SEVEN_DIGITS(hsv.h, row.hsv[0]);
        EXPECT_SEVEN_DIGITS(hsv.s, row.hsv[1]);
        EXPECT_SEVEN_DIGITS(hsv.v, row.hsv[2]);
        if (row.hsv[0] == "-1") {
            EXPECT_EQ(hsv.h, -1.0f);  // exactly, as the undefined hue
        }
        const Cmyk cmyk = CmyToCmyk(cmy);
        EXPECT_SEVEN_DIGITS(cmyk.c, row.cmyk[0]);
        EXPECT_SEVEN_DIGITS(cmyk.m, row.cmyk[1]);
        EXPECT_SEVEN_DIGITS(cmyk.y, row.cmyk[2]);
        EXPECT_SEVEN_DIGITS(cmyk.k, row.cmyk[3]);
        const Yiq yiq = RgbToYiq(c);
        EXPECT_SEVEN_DIGITS(yiq.y, row.yiq[0]);
        EXPECT_SEVEN_DIGITS(yiq.i, row.yiq[1]);
        EXPECT_SEVEN_DIGITS(yiq.q, row.yiq[2]);
        const Yuv yuv = RgbToYuv(c.r, c.b, yiq.y);
        EXPECT_EQ(yuv.y, yiq.y);
        EXPECT_SEVEN_DIGITS(yuv.u, row.uv[0]);
        EXPECT_SEVEN_DIGITS(yuv.v, row.uv[1]);
        EXPECT_EQ(RgbToHtml(c), row.html);
    }
}

// The engine's part of one Translate in Decimal style: texts in, panel texts out.
TEST(forward_test, decimal_texts_through_the_refresh) {
    constexpr auto kDecimal = NumericStyle::Decimal;
    const ColorTriple rgb{ParseChannel("51", kDecimal), ParseChannel("102", kDecimal),
                          ParseChannel("153", kDecimal)};
    EXPECT_SEVEN_DIGITS(rgb.r, "0.2");
    EXPECT_SEVEN_DIGITS(rgb.g, "0.4");
    EXPECT_SEVEN_DIGITS(rgb.b, "0.6");
    const Hsv hsv = RgbToHsv(rgb);
    EXPECT_EQ(FormatPlain(hsv.h), "210.0");
    EXPECT_EQ(FormatChannel(hsv.s, kDecimal), "169.0");
    EXPECT_EQ(FormatChannel(hsv.v, kDecimal), "153.0");
    EXPECT_EQ(RgbToHtml(rgb), "#336699");
}

// The luma weights add up to just above 1 and 0.596 = 0.275 + 0.321 as singles.
TEST(forward_test, gray_has_luma_of_its_level_and_no_in_phase) {
    for (int n = 0; n <= 255; ++n) {
        const float level = ByteToUnit(static_cast<std::int16_t>(n));
        const Yiq yiq = RgbToYiq({level, level, level});
        EXPECT_EQ(yiq.y, level) << n;
        EXPECT_EQ(yiq.i, 0.0f) << n;
        const Hsv hsv = RgbToHsv({level, level, level});
        EXPECT_EQ(hsv.h, -1.0f);
        EXPECT_EQ(hsv.s, 0.0f);
        EXPECT_EQ(hsv.v, level);
    }
}

struct HsvRow {
    ColorTriple rgb;
    std::string_view h, s, v;
};

TEST(hsv_test, edge_cases) {
    const HsvRow rows[] = {
        {{1.0f, 0.0f, 0.0000001f}, "360", "1", "1"},  // a hue just below zero becomes 360
        {{-0.2f, -0.4f, -0.6f}, "30", "-2", "-0.2"},  // every channel negative
        {{0.0f, -0.5f, 0.0f}, "-1", "0", "0"},        // largest channel 0
        {{1.0f, 1.0f, 0.9999999f}, "60", "0.0000001192093", "1"},  // nearly gray keeps its hue
        {{1.0f, 1.0f, 0.0f}, "60", "1", "1"},                      // ties go to R, then G
        {{0.0f, 1.0f, 1.0f}, "180", "1", "1"},
        {{1.0f, 0.0f, 1.0f}, "300", "1", "1"},
        {{0.0f, 1.0f, 0.0f}, "120", "1", "1"},
        {{0.0f, 0.0f, 1.0f}, "240", "1", "1"},
    };
    for (const auto& row : rows) {
        const Hsv hsv = RgbToHsv(row.rgb);
        SCOPED_TRACE(::testing::Message() << row.rgb.r << ", " << row.rgb.g << ", " << row.rgb.b);
        EXPECT_SEVEN_DIGITS(hsv.h, row.h);
        EXPECT_SEVEN_DIGITS(hsv.s, row.s);
        EXPECT_SEVEN_DIGITS(hsv.v, row.v);
    }
    EXPECT_EQ(RgbToHsv({1.0f, 0.0f, 0.0000001f}).h, 360.0f);  // 360 itself
    EXPECT_EQ(RgbToHsv({0.0f, -0.5f, 0.0f}).h, -1.0f);
}

TEST(html_test, half_gives_128_and_channels_saturate) {
    EXPECT_EQ(RgbToHtml({0.5f, 0.5f, 0.5f}), "#808080");
    EXPECT_EQ(RgbToHtml({1e30f, -1e30f, 0.0019f}), "#FF0000");
    EXPECT_EQ(RgbToHtml({kMaxSingle, -kMaxSingle, 0.002f}), "#FF0001");
    EXPECT_EQ(RgbToHtml({15.0f / 255.0f, 16.0f / 255.0f, 0.0f}), "#0F1000");
}

struct HsvToRgbRow {
    Hsv hsv;
    std::string_view r, g, b;
};

TEST(hsv_test, to_rgb_table) {
    const HsvToRgbRow rows[] = {
        {{30.0f, 1.0f, 1.0f}, "1", "0.5", "0"},
        {{200.0f, 0.5f, 0.8f}, "0.4", "0.6666667", "0.8"},
        {{300.0f, 1.0f, 1.0f}, "1", "0", "1"},
        {{360.0f, 1.0f, 1.0f}, "1", "0", "0"},
        {{400.0f, 1.0f, 1.0f}, "1", "0.6666667", "0"},  // taken as 40 degrees
        {{720.0f, 1.0f, 1.0f}, "0", "0", "0"},
        {{-1.0f, 0.0f, 0.5f}, "0.5", "0.5", "0.5"},      // gray test
        {{-1.0f, 0.5f, 1.0f}, "1", "0.4916667", "0.5"},  // sector 0, fraction -1/60
        {{-30.0f, 1.0f, 1.0f}, "1", "-0.5", "0"},        // sector 0, fraction -0.5
        {{-60.0f, 1.0f, 1.0f}, "0", "0", "0"},
        {{100.0f, 0.0f, 0.3f}, "0.3", "0.3", "0.3"},     // s = 0 away from -1: gray too
        {{719.0f, 1.0f, 1.0f}, "1", "0", "0.01666689"},  // wrapped once to 359
        {{90.0f, 0.5f, 1.0f}, "0.75", "1", "0.5"},
        {{180.0f, 1.0f, 0.5f}, "0", "0.5", "0.5"},
        {{270.0f, 1.0f, 1.0f}, "0.5", "0", "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.hsv.h << ", " << row.hsv.s << ", " << row.hsv.v);
        ExpectTriple(HsvToRgb(row.hsv), row.r, row.g, row.b);
    }
    EXPECT_EQ(HsvToRgb({-1.0f, 0.0f, 0.5f}), (ColorTriple{0.5f, 0.5f, 0.5f}));
}

// A sector that does not fit 16 bits is outside 0-5 like any other: black, and no error.
TEST(hsv_test, sector_beyond_16_bits_gives_black) {
    const ColorTriple black{0.0f, 0.0f, 0.0f};
    for (float h :
         {1966440.0f, 1966439.875f, 2e6f, 1e30f, kMaxSingle, -1966140.0f, -2e6f, -kMaxSingle,
          -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(HsvToRgb({h, 1.0f, 1.0f}), black) << h;
        EXPECT_EQ(HsvToRgb({h, 0.0f, 1.0f}), black) << h;
    }
}

struct ReverseRow {
    const char* what;
    ColorTriple rgb;
    std::string_view r, g, b;
};

TEST(reverse_test, yiq_yuv_and_cmyk_table) {
    const ReverseRow rows[] = {
        {"YIQ 1, 0, 0", YiqToRgb({1.0f, 0.0f, 0.0f}), "1.003089", "0.996776", "1.008498"},
        {"YIQ 1, 0, -0.005", YiqToRgb({1.0f, 0.0f, -0.005f}), "0.9999996", "0.9999999", "1"},
        {"YUV 0.5, 0.25, -0.25", YuvToRgb({0.5f, 0.25f, -0.25f}), "0.25", "0.5787904", "0.75"},
        {"YUV 0.299, -0.299, 0.701", YuvToRgb({0.299f, -0.299f, 0.701f}), "1", "0", "0"},
        {"CMYK 0.2, 0.4, 0.6, 0.2", CmyToRgb(CmykToCmy({0.2f, 0.4f, 0.6f, 0.2f})), "0.6", "0.4",
         "0.2"},
        {"CMYK 0, 0, 0, 1", CmyToRgb(CmykToCmy({0.0f, 0.0f, 0.0f, 1.0f})), "0", "0", "0"},
        {"CMYK 0.5, 0, 0, 0.75", CmyToRgb(CmykToCmy({0.5f, 0.0f, 0.0f, 0.75f})), "-0.25", "0.25",
         "0.25"},
        {"CMY 0.8, 0.6, 0.4", CmyToRgb({0.8f, 0.6f, 0.4f}), "0.2", "0.4", "0.6"},
        {"CMY -0.5, 0.5, 1.5", CmyToRgb({-0.5f, 0.5f, 1.5f}), "1.5", "0.5", "-0.5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ExpectTriple(row.rgb, row.r, row.g, row.b);
    }
    const Cmy sums = CmykToCmy({0.2f, 0.4f, 0.6f, 0.2f});
    EXPECT_SEVEN_DIGITS(sums.c, "0.4");
    EXPECT_SEVEN_DIGITS(sums.m, "0.6");
    EXPECT_SEVEN_DIGITS(sums.y, "0.8");
    EXPECT_SEVEN_DIGITS(CmykToCmy({0.5f, 0.0f, 0.0f, 0.75f}).c, "1.25");  // not limited to 1
}

// Translating a panel that the refresh has just filled gives back (nearly) the same RGB.
TEST(reverse_test, round_trips_through_every_model) {
    for (int r = 0; r <= 255; r += 17) {
        for (int g = 0; g <= 255; g += 17) {
            for (int b = 0; b <= 255; b += 15) {
                const ColorTriple c{ByteToUnit(static_cast<std::int16_t>(r)),
                                    ByteToUnit(static_cast<std::int16_t>(g)),
                                    ByteToUnit(static_cast<std::int16_t>(b))};
                SCOPED_TRACE(::testing::Message() << r << ", " << g << ", " << b);
                const Cmy cmy = RgbToCmy(c);
                const ColorTriple via_cmy = CmyToRgb(cmy);
                const ColorTriple via_cmyk = CmyToRgb(CmykToCmy(CmyToCmyk(cmy)));
                const ColorTriple via_hsv = HsvToRgb(RgbToHsv(c));
                const Yiq yiq = RgbToYiq(c);
                const ColorTriple via_yiq = YiqToRgb(yiq);
                const ColorTriple via_yuv = YuvToRgb(RgbToYuv(c.r, c.b, yiq.y));
                for (const ColorTriple& back : {via_cmy, via_cmyk, via_hsv, via_yiq, via_yuv}) {
                    EXPECT_NEAR(back.r, c.r, 2e-6);
                    EXPECT_NEAR(back.g, c.g, 2e-6);
                    EXPECT_NEAR(back.b, c.b, 2e-6);
                    EXPECT_EQ(PackColor(back), PackColor(c));
                }
                const auto html = HtmlToRgb(RgbToHtml(c));
                ASSERT_TRUE(html.has_value());
                EXPECT_EQ(html->r, r);
                EXPECT_EQ(html->g, g);
                EXPECT_EQ(html->b, b);
            }
        }
    }
}

struct HtmlRow {
    std::string_view text;
    std::uint8_t r, g, b;
};

TEST(html_test, reads_three_hexadecimal_pairs) {
    const HtmlRow rows[] = {
        {"#FF8000", 255, 128, 0},
        {"ff8000", 255, 128, 0},
        {"#12345G", 18, 52, 5},
        {"GGGGGG", 0, 0, 0},
        {"5GG5zz", 5, 0, 0},     // reading stops at the first character that is not a digit
        {" F  80", 15, 0, 128},  // blanks are skipped
        {"#\tF\nF00", 15, 15, 0},
        {"#000000", 0, 0, 0},
        {"#ffffff", 255, 255, 255},
        {"#-1+1.1", 0, 0, 0},
        {"#1e+1.5", 30, 0, 0},
        {"#&h&h&h", 0, 0, 0},
        {"\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84", 0, 0, 0},  // six accented letters
        {"#\xC3\x84"
         "F\xE2\x82\xAC"
         "1A2",
         0, 0, 162},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto color = HtmlToRgb(row.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(color->r, row.r);
        EXPECT_EQ(color->g, row.g);
        EXPECT_EQ(color->b, row.b);
    }
}

// The unit values are the bytes divided by 255.0, not multiplied by the byte constant.
TEST(html_test, unit_values_divide_by_255) {
    const auto orange = HtmlToRgb("#FF8000");
    ASSERT_TRUE(orange.has_value());
    EXPECT_EQ(orange->unit.r, 1.0f);
    EXPECT_SEVEN_DIGITS(orange->unit.g, "0.5019608");
    EXPECT_EQ(orange->unit.b, 0.0f);
    for (int n = 0; n <= 255; ++n) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(n));
        const std::string pair = digits;
        const auto color = HtmlToRgb(pair + pair + pair);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(color->r, n);
        EXPECT_EQ(color->unit.g, static_cast<float>(n / 255.0));
    }
}

TEST(html_test, fails_unless_six_characters_remain) {
    for (std::string_view text : {"#FFF", "##FFFFFF", "#", "", "FFFFFF ", "#FFFFFFF", "FFFFF",
                                  "FFFFFFFF", "#FFFFF", "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84",
                                  "#\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
                                  "\xC3\x84\xC3\x84"}) {
        EXPECT_FALSE(HtmlToRgb(text).has_value()) << '"' << text << '"';
    }
}

// Malformed UTF-8 counts byte by byte, so a text of six stray bytes is read, not refused.
TEST(html_test, stray_bytes_count_as_characters) {
    EXPECT_TRUE(HtmlToRgb("\xFF\xFE\x80\xC3\xC0\xAF").has_value());
    EXPECT_FALSE(HtmlToRgb("\xFF\xFE\x80\xC3\xC0").has_value());
    EXPECT_TRUE(HtmlToRgb(std::string_view("\0\0\0\0\0\0", 6)).has_value());
}

template <typename F>
void ExpectOverflow(const char* what, F convert) {
    try {
        convert();
        ADD_FAILURE() << what << " did not overflow";
    } catch (const OverflowError&) {
        // the one error a conversion reports
    }
}

// A result beyond the single range is an overflow, never an infinity in a slot.
TEST(overflow_test, results_beyond_the_single_range) {
    const float big = kMaxSingle;
    ExpectOverflow("HSV", [&] { RgbToHsv({big, -big, 0.0f}); });
    ExpectOverflow("YIQ", [&] { RgbToYiq({big, -big, -big}); });
    ExpectOverflow("YUV", [&] { RgbToYuv(big, -big, big); });
    ExpectOverflow("CMYK", [&] { CmyToCmyk({big, -big, 0.0f}); });
    ExpectOverflow("CMYK to CMY", [&] { CmykToCmy({big, 0.0f, 0.0f, big}); });
    ExpectOverflow("HSV to RGB", [&] { HsvToRgb({30.0f, -big, big}); });
    // p, q and t are formed before the sector chooses: an overflow among them is reported even
    // where the sector gives black. Sector 10 (p and q too large), sector -1 (q too large).
    ExpectOverflow("HSV to RGB, sector 10", [&] { HsvToRgb({1000.0f, -3e38f, 16777217.0f}); });
    ExpectOverflow("HSV to RGB, sector -1", [&] { HsvToRgb({-60.001f, 0.4f, -3.4028234e38f}); });
    ExpectOverflow("YIQ to RGB", [&] { YiqToRgb({big, big, big}); });
    ExpectOverflow("YUV to RGB", [&] { YuvToRgb({big, big, big}); });
    // Near the limit, results that still fit are given as computed.
    EXPECT_EQ(RgbToCmy({-big, 0.0f, 0.0f}).c, big);
    EXPECT_EQ(RgbToYiq({big, big, big}).y, big);
}

}  // namespace
}  // namespace tintwright
